#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "nboard_session.h"

namespace reversi::test {
namespace {

// Exact hints in 20 endgames agree with the computer player's own exact
// search at level 12, and list every legal move best first.
TEST(NboardCommandTest, ExactHintsAgreeWithTheSearchAtLevel12) {
  std::mt19937 random(20);
  for (int game = 0; game < 20; ++game) {
    const int empties = 10 + game % 4;
    records::LineReplay replay = RandomLine(random, [empties](const records::LineReplay& r) {
      return Empties(r) <= empties && r.HasMove(r.Current().isBlackToMove);
    });
    if (replay.IsFinished()) continue;
    const BoardSetup& p = replay.Current();
    const CommandResult s =
        RunCli("search --level 12 --json --weights " + std::string(SYNTHETIC_WEIGHTS) +
               " --position \"" + BoardSetupText(p) + "\"");
    ASSERT_EQ(s.status, 0) << s.out;
    const auto searched = nlohmann::json::parse(s.out);
    const CommandResult r = RunCli(NBOARD + " --level 12", SetGame(replay) + "hint 60\n");
    const auto hints = LinesStartingWith(r.out, "search ");
    ASSERT_EQ(hints.size(), p.board.GetMobilityPositions(p.isBlackToMove)->size()) << r.out;
    // Equal best moves may come in another order: the value must agree, and
    // the search's move must be one of those with it.
    const std::string value = std::to_string(searched["value"].get<int>());
    EXPECT_EQ(hints[0].substr(hints[0].find(' ', 7)), " " + value + " 0 100%") << BoardSetupText(p);
    const std::string searchedLine =
        "search " + searched["move"].get<std::string>() + " " + value + " 0 100%";
    EXPECT_NE(std::find(hints.begin(), hints.end(), searchedLine), hints.end())
        << BoardSetupText(p) << "\n"
        << r.out;
    int last = 64;
    for (const std::string& h : hints) {
      std::istringstream in(h.substr(7));
      std::string move, zero, depth;
      int value = 0;
      in >> move >> value >> zero >> depth;
      EXPECT_EQ(depth, "100%") << h;
      EXPECT_LE(value, last) << r.out;
      last = value;
    }
  }
}

}  // namespace
}  // namespace reversi::test
