/*
 * Checks replay and perft against known results: a short opening, three illegal sequences, stored
 * tournament scores and node counts. The JSON tests filter the output through JsonLines and take
 * the last line as the end of the game.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "json_lines.h"
#include "rules/wthor.h"
#include "run_command.h"

namespace reversi::test {
namespace {

TEST(ReplayCommandTest, JsonLinesPerMoveAndAtTheEnd) {
  const auto r = RunCli("replay f5d6c3d3c4 --json");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto lines = JsonLines(r.out);
  // Five moves give one line each, and the end line makes six.
  ASSERT_EQ(lines.size(), 6u);
  // dump() sorts the keys, so this text compare does not depend on the order the program wrote
  // them in. From 2-2, f5 adds a disc and turns e5, which gives 4-1.
  EXPECT_EQ(
      lines[0].dump(),
      R"({"black":4,"color":"black","flips":["e5"],"move":"f5","pass":false,"ply":1,"white":1})");
  EXPECT_EQ(lines[1]["color"], "white");
  EXPECT_EQ(lines[4]["move"], "c4");
  EXPECT_EQ(lines[5]["end"], false);
}

TEST(ReplayCommandTest, IllegalMovesExitWithStatusTwo) {
  struct Case {
    const char* moves;
    const char* message;
  };
  for (const Case c : {Case{"f5f5", "move 2 (f5): f5 is occupied"},
                       Case{"f5a1", "move 2 (a1): a1 flips nothing for white"},
                       Case{"f5x9", "move 2 (\"x9\"): not a square"}}) {
    const auto r = RunCli(std::string("replay ") + c.moves);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
  EXPECT_EQ(RunCli("replay f5 --position XO").status, 2);
}

// Replays real tournament games and checks the end line against byte 6
// (black's discs with the empties credited to the winner).
TEST(ReplayCommandTest, RealGamesEndWithTheirStoredCounts) {
  const auto db = wthor::ReadFile(std::string(REVERSI_SHARED_DIR) + "/data/wthor/WTH_2004.wtb");
  ASSERT_TRUE(db) << db.error;
  for (std::size_t g : {0u, 1u, 500u, 4000u, 9112u}) {
    std::string moves;
    const auto squares = wthor::Moves(db.value->games[g]);
    for (const Position& p : *squares.value) moves += SquareName(p);
    const auto r = RunCli("replay --json " + moves);
    ASSERT_EQ(r.status, 0) << r.out;
    const auto end = JsonLines(r.out).back();
    ASSERT_EQ(end["end"], true) << g;
    const int black = end["black"], white = end["white"];
    const int empty = 64 - black - white;
    // A 40-20 win for black with 4 empties is stored as 44. The same win for white leaves black at
    // 20, and equal counts are stored as 32.
    const int stored = black > white ? black + empty : black < white ? black : 32;
    EXPECT_EQ(db.value->games[g].blackScore, stored) << "game " << g;
  }
}

TEST(PerftCommandTest, CountsFromTheStartAndFromAPosition) {
  const auto r = RunCli("perft 6");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("perft(6) = 8200"), std::string::npos) << r.out;
  // This is the start position with white to move; by symmetry it has as many three-ply lines as
  // with black to move.
  const auto p = RunCli(
      "perft 3 --position '---------------------------OX------XO--------------------------- O'");
  EXPECT_NE(p.out.find("perft(3) = 56"), std::string::npos) << p.out;
}

}  // namespace
}  // namespace reversi::test
