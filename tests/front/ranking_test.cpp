// The points registered after a win are on the leaderboard the title's
// ranking shows, also after a restart.
#include <gtest/gtest.h>

#include <string>

#include "run_reversi.h"

namespace reversi::front_test {
namespace {

using Ranking = ReversiRun;

TEST_F(Ranking, TheTitleShowsThePointsRegisteredAfterAWin) {
  // A two-person wipe-out: black (the first person) wins.
  std::string win = "wait-idle 30\n";
  for (const char* square : {"f5", "d6", "c5", "f4", "e3", "f6", "g5", "e6", "e7"})
    win += std::string("tap-square ") + square + "\nwait-idle 30\n";
  Outcome r = Play(win +
                       "wait-object ResultDialog 10\nseconds 1\ntap-object RegistButton\n"
                       "wait-object Leaderboard 5\nprint-state\nclose\n",
                   "--lang en --scene Game --mode 2p");
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(r.Logged({"Succeeded report score"}));
  const std::int64_t points = Files().LoadPointData();
  ASSERT_GT(points, 0);
  r = Play(std::string(kAcceptTerms) +
               "tap-object RankingButton\nwait-object HouseAd 5\nframes 30\ntap-object CloseAd\n"
               "wait-object Leaderboard 5\nexpect-text PlayerBest Your best: " +
               std::to_string(points) + "\nclose\n",
           "--lang en");
  EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
}  // namespace reversi::front_test
