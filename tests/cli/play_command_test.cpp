/*
 * Scripts whole matches through the program's seed and standard input, then looks for phrases in
 * its merged output and checks its exit status.
 */
#include <gtest/gtest.h>

#include "run_command.h"

namespace reversi::test {
namespace {

TEST(PlayCommandTest, RandomPlayersFinishAMatch) {
  const auto r = RunCli("play --black random --white random --seed 3");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("game over: black "), std::string::npos) << r.out;
  // The same seed plays the same match.
  EXPECT_EQ(RunCli("play --black random --white random --seed 3").out, r.out);
}

// All four lines go to black: z9, a1 and d4 are refused without passing the turn, so d3 is still
// black's move, and then the input runs out.
TEST(PlayCommandTest, BadInputIsExplainedAndTheSamePlayerAskedAgain) {
  const auto r = RunCli("play --black human --white random", "z9\na1\nd4\nd3\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"z9\" is not a square"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("a1 flips no disc"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("d4 is already taken"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("black plays d3"), std::string::npos) << r.out;
  // End of input ends the program cleanly.
  EXPECT_NE(r.out.find("end of input"), std::string::npos) << r.out;
}

TEST(PlayCommandTest, UnknownPlayerKind) {
  // Status 2 marks a bad argument, unlike bad moves typed during a game, which leave the status at
  // 0.
  const auto r = RunCli("play --black wizard");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("unknown player \"wizard\""), std::string::npos) << r.out;
}

}  // namespace
}  // namespace reversi::test
