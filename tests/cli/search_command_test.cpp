#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_command.h"

namespace reversi::test {
namespace {

// Black a1 takes b1; white's one disc, b8, then has no line to close, so
// white passes and black moves again (a8 takes b8 and ends the game).
constexpr const char* PASS_AFTER_A1 =
    "--position \"-OX------------------------------------------------------OXXXXXX X\"";

TEST(SearchCommandTest, NamesTheSideItSearchesForAfterImpliedPasses) {
  struct Case {
    const char* moves;
    const char* color;
  };
  for (const Case c : {Case{"f5", "white"}, Case{"f5d6", "black"}}) {
    const auto r = RunCli(std::string("search --level 4 --json --moves ") + c.moves);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(nlohmann::json::parse(r.out)["color"], c.color) << c.moves;
  }
  const auto r = RunCli(std::string("search --level 4 --json --moves a1 ") + PASS_AFTER_A1);
  ASSERT_EQ(r.status, 0) << r.out;
  const auto out = nlohmann::json::parse(r.out);
  EXPECT_EQ(out["color"], "black");
  EXPECT_EQ(out["move"], "a8");
}

TEST(SearchCommandTest, RefusesAFinishedGameAndASideThatMustPass) {
  auto r = RunCli(std::string("search --moves a1a8 ") + PASS_AFTER_A1);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("the game is over"), std::string::npos) << r.out;
  // The position after a1, with white named to move.
  r = RunCli(
      "search --position \"XXX------------------------------------------------------OXXXXXX O\"");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("white to move has no legal move and must pass"), std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace reversi::test
