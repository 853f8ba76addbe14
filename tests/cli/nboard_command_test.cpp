#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "nboard_session.h"

namespace reversi::test {
namespace {

TEST(NboardCommandTest, AnswersTheProtocolsLinesAndIgnoresTheRest) {
  struct Case {
    const char* input;
    const char* output;
  };
  const Case cases[] = {
      {"nboard 1\n", "set myname reversi\n"},
      {"nboard 2\nping 3\nlearn\nfoo bar\n\nset contempt 100\nset frobnicate 1\nping 4\n",
       "set myname reversi\npong 3\nlearned\npong 4\n"},
      {"ping 1\r\nquit\nping 2\n", "pong 1\n"},
  };
  for (const Case& c : cases) {
    const CommandResult r = RunCli(NBOARD, c.input);
    EXPECT_EQ(r.status, 0) << c.input;
    EXPECT_EQ(r.out, c.output) << c.input;
  }
}

TEST(NboardCommandTest, ReportsBadInputOnStandardErrorAndKeepsThePosition) {
  const CommandResult r = RunCli(NBOARD,
                                 "move f5\nmove a1\nmove zz\nset game (;GM[Othello]B[f5]W[f5];)\n"
                                 "set game (;GM[Othello]\nset depth 99\nanalyze\n");
  EXPECT_EQ(r.status, 0);
  for (const char* message :
       {"nboard: move a1: ply 2 (a1): illegal for white", "nboard: move zz: not a square or PA",
        "set game: ply 2 (f5): the square is occupied", "set game: game 1",
        "set depth wants 1-60, got \"99\""}) {
    EXPECT_NE(r.out.find(message), std::string::npos) << message << "\n" << r.out;
  }
  // Only f5 was played: two positions to analyse.
  EXPECT_EQ(LinesStartingWith(r.out, "analysis ").size(), 2u) << r.out;
}

TEST(NboardCommandTest, MovesComeInEveryFormAndAnalyzeCoversEveryPosition) {
  const CommandResult r =
      RunCli(NBOARD, "set depth 2\nmove f5\nmove D6\nmove c3/1.50/2.1\nmove PA\nanalyze\n");
  EXPECT_NE(r.out.find("move PA: ply 4 (PA): white passes but has a legal move"), std::string::npos)
      << r.out;
  const auto lines = LinesStartingWith(r.out, "analysis ");
  ASSERT_EQ(lines.size(), 4u) << r.out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].rfind("analysis " + std::to_string(i) + " ", 0), 0u) << lines[i];
  }
  EXPECT_EQ(LinesStartingWith(r.out, "nodestats ").size(), 1u);
}

// A position late in a game where the side to move has no move but the other
// side has: set game ending in a pass, and hint and go when the side must pass.
TEST(NboardCommandTest, PassesInTheRecordAndAtTheBoard) {
  std::mt19937 random(18);
  records::LineReplay replay;
  for (int tries = 0; tries < 500; ++tries) {
    replay = RandomLine(random, [](const records::LineReplay& r) {
      const BoardSetup& p = r.Current();
      return Empties(r) <= 12 && !r.HasMove(p.isBlackToMove) && r.HasMove(!p.isBlackToMove);
    });
    if (!replay.IsFinished()) break;
  }
  ASSERT_FALSE(replay.IsFinished());
  const bool mover = replay.Current().isBlackToMove;
  const std::string ggf = records::WriteGgf(records::GgfFromReplay(replay));

  // The side to move must pass: PA, valued as the position after it.
  CommandResult r = RunCli(NBOARD, "set game " + ggf + "\nhint 5\ngo\n");
  const auto hints = LinesStartingWith(r.out, "search ");
  ASSERT_EQ(hints.size(), 1u) << r.out;
  EXPECT_EQ(hints[0].rfind("search PA ", 0), 0u) << hints[0];
  EXPECT_EQ(hints[0].substr(hints[0].size() - 7), " 0 100%") << hints[0];
  ASSERT_EQ(LinesStartingWith(r.out, "=== PA/").size(), 1u) << r.out;

  BoardSetup passed = replay.Current();
  passed.isBlackToMove = !mover;
  const CommandResult s =
      RunCli("search --level 12 --json --weights " + std::string(SYNTHETIC_WEIGHTS) +
             " --position \"" + BoardSetupText(passed) + "\"");
  ASSERT_EQ(s.status, 0) << s.out;
  const int after = nlohmann::json::parse(s.out)["value"].get<int>();
  EXPECT_EQ(hints[0], "search PA " + std::to_string(-after) + " 0 100%");

  // The same record with the pass written: the other side is to move.
  records::LineReplay withPass = replay;
  ASSERT_EQ(withPass.Play(records::RecordMove{}), "");
  const std::string passGgf = records::WriteGgf(records::GgfFromReplay(withPass));
  ASSERT_NE(passGgf.find(mover ? "B[PA];)" : "W[PA];)"), std::string::npos) << passGgf;
  r = RunCli(NBOARD, "set game " + passGgf + "\nhint 1\n");
  const auto best = LinesStartingWith(r.out, "search ");
  ASSERT_EQ(best.size(), 1u) << r.out;
  const std::string tail = std::to_string(after) + " 0 100%";
  EXPECT_EQ(best[0].substr(best[0].find(' ', 7) + 1), tail) << best[0];
}

TEST(NboardCommandTest, HintAndGoAtTheEndOfTheGamePass) {
  std::mt19937 random(7);
  const records::LineReplay over = RandomLine(random, [](const auto&) { return false; });
  ASSERT_TRUE(over.IsFinished());
  const CommandResult r = RunCli(NBOARD, SetGame(over) + "hint 2\ngo\n");
  const auto hints = LinesStartingWith(r.out, "search ");
  ASSERT_EQ(hints.size(), 1u) << r.out;
  EXPECT_EQ(hints[0].rfind("search PA ", 0), 0u);
  EXPECT_EQ(LinesStartingWith(r.out, "=== PA/").size(), 1u) << r.out;
}

// "ping" stops a search that would run for a minute, and the ones queued
// behind it, and is answered at once; their answers never come.
TEST(NboardCommandTest, PingStopsALongSearch) {
  for (const char* search : {"go", "hint 3", "analyze", "hint 3\ngo\nanalyze"}) {
    const CommandResult r =
        RunCli(NBOARD, std::string("set depth 16\nmove f5\n") + search + "\nping 7\nping 8\n");
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_GE(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[lines.size() - 2], "pong 7") << r.out;
    EXPECT_EQ(lines.back(), "pong 8") << r.out;
    for (const char* answer : {"=== ", "search ", "analysis ", "nodestats "}) {
      EXPECT_TRUE(LinesStartingWith(r.out, answer).empty()) << search << "\n" << r.out;
    }
  }
}

// Searches asked for while another runs queue behind it: the answers come
// in order, and the end of the input waits for them all.
TEST(NboardCommandTest, SearchesAskedTogetherAnswerInOrder) {
  const CommandResult r = RunCli(NBOARD, "set depth 4\nhint 1\ngo\nhint 2\nping 1\nhint 1\n");
  std::string kinds;
  for (const std::string& line : Lines(r.out)) {
    if (line.rfind("search ", 0) == 0) kinds += 's';
    if (line.rfind("=== ", 0) == 0) kinds += 'g';
    if (line.rfind("pong ", 0) == 0) kinds += 'p';
  }
  // The ping drops what has not answered yet, never reorders it; the last
  // hint comes after the pong.
  EXPECT_TRUE(kinds == "sgssps" || kinds == "sgps" || kinds == "sps" || kinds == "ps") << r.out;
  EXPECT_EQ(kinds.substr(kinds.size() - 2), "ps") << r.out;
}

}  // namespace
}  // namespace reversi::test
