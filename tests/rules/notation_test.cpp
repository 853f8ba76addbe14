/*
 * Checks the text forms of squares, move lists and positions, and then GameReplay, which plays
 * such moves one by one. Parsers and replay alike return a result that is either a value or an
 * error text, so the tests look at both halves. A replay keeps the side to move between calls, and
 * its tests depend on the order of the Play calls.
 */
#include "rules/notation.h"

#include <gtest/gtest.h>

#include "rules/replay.h"

namespace reversi {
namespace {

TEST(NotationTest, SquareNames) {
  EXPECT_EQ(SquareName({2, 3}), "d3");
  EXPECT_EQ(SquareName({0, 0}), "a1");
  EXPECT_EQ(SquareName({7, 7}), "h8");
  // Capitals are accepted, and the letter gives the column: F5 is row 4, column 5.
  EXPECT_EQ(ParseSquare("F5"), Position(4, 5));
  for (const char* bad : {"", "i1", "a0", "a9", "d", "d33", "3d"}) {
    EXPECT_FALSE(ParseSquare(bad)) << bad;
  }
}

TEST(NotationTest, MoveListErrorsNameTheMove) {
  EXPECT_EQ(ParseMoveList("f5 d6C3").value->size(), 3u);
  // Moves are numbered from 1 in the error, so the bad z3 is move 3.
  const auto bad = ParseMoveList("f5d6z3");
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error.find("move 3"), std::string::npos) << bad.error;
  EXPECT_FALSE(ParseMoveList("f5d"));
}

TEST(NotationTest, BoardSetupRoundTripAndErrors) {
  const std::string start = "---------------------------OX------XO--------------------------- X";
  const auto parsed = ParseBoardSetup(start);
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ(parsed.value->board.GetStone(3, 3), Stone::WHITE);
  EXPECT_EQ(parsed.value->Discs(), 4);
  EXPECT_EQ(BoardSetupText(*parsed.value), start);
  // Rows may also be split by slashes, with dots for empty squares.
  EXPECT_TRUE(
      ParseBoardSetup("XXXXXXXX/.OXXXXXX/OOXOXXXX/.OOXXXXX/XOXXXXXX/OOXOXXXX/O.XOOXXX/.X.O.... O"));
  EXPECT_FALSE(ParseBoardSetup("XO"));
  EXPECT_FALSE(ParseBoardSetup(start.substr(0, 64) + " Z"));
  // 63 dashes and the Q make 64 squares, so the letter is at fault and not the length.
  EXPECT_FALSE(ParseBoardSetup(std::string(63, '-') + "Q X"));
}

TEST(ReplayTest, ReportsFlipsCountsAndErrors) {
  GameReplay replay;
  const auto first = replay.Play({4, 5});  // f5
  ASSERT_TRUE(first);
  EXPECT_EQ(first.value->ply, 1);
  EXPECT_TRUE(first.value->isBlack);
  EXPECT_EQ(first.value->flips, PositionList({{4, 4}}));
  EXPECT_EQ(first.value->black, 4);
  EXPECT_EQ(first.value->white, 1);
  const auto occupied = replay.Play({4, 5});
  ASSERT_FALSE(occupied);
  EXPECT_NE(occupied.error.find("occupied"), std::string::npos);
  // The refused move before this one did not pass the turn: it is still white's.
  const auto nothing = replay.Play({0, 0});
  ASSERT_FALSE(nothing);
  EXPECT_NE(nothing.error.find("flips nothing for white"), std::string::npos);
}

TEST(ReplayTest, ImpliedPassFromAGivenPosition) {
  // White to move has no move; black plays c1 as the record implies.
  const auto setup =
      ParseBoardSetup("XO--------------XO---------------------------------------------- O");
  ASSERT_TRUE(setup);
  GameReplay replay(*setup.value);
  const auto move = replay.Play({0, 2});
  ASSERT_TRUE(move) << move.error;
  EXPECT_TRUE(move.value->isBlack);
  EXPECT_TRUE(move.value->opponentPasses);
}

}  // namespace
}  // namespace reversi
