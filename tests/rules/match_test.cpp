/*
 * Plays matches through OnBoardTouch and compares each returned outcome with the turn, disc counts
 * and finished flag left in the Match. A match starts from a mode alone, with the four opening
 * discs, or from a position text that MatchFrom parses. countBlack and countWhite follow the
 * board, while GetFinalCounts turns them into the result as one side sees it and gives the empties
 * of a wipe-out to the winner.
 */
#include "rules/match.h"

#include <gtest/gtest.h>

#include "rules/notation.h"

namespace reversi {
namespace {

// The text must parse: EXPECT_TRUE records a failure without leaving the function, and the value
// is read right after it.
Match MatchFrom(const char* setupText, MatchMode mode = {}) {
  const auto setup = ParseBoardSetup(setupText);
  EXPECT_TRUE(setup) << setup.error;
  return Match(mode, setup.value->board, setup.value->isBlackToMove);
}

TEST(MatchTest, StartOfAMatch) {
  struct Case {
    MatchMode mode;
    Turn turn;
  };
  // Black opens in each case, so the computer starts just in the last one, where the person has
  // white.
  for (const Case c : {Case{{false, true}, Turn::Player}, Case{{false, false}, Turn::Player},
                       Case{{true, true}, Turn::Player}, Case{{true, false}, Turn::CPU}}) {
    const Match m(c.mode);
    EXPECT_EQ(m.turn, c.turn);
    EXPECT_TRUE(m.isBlackTurn);
    EXPECT_FALSE(m.isFinished);
    EXPECT_EQ(m.countBlack, 2);
    EXPECT_EQ(m.countWhite, 2);
    EXPECT_EQ(m.GetTurnCount(), 0);
  }
}

TEST(MatchTest, OpeningMoveCountsAndTurn) {
  Match m;
  // Black's d3 flips d4: 2 + 1 placed + 1 flipped makes 4 black, and white drops from 2 to 1.
  EXPECT_EQ(m.OnBoardTouch(2, 3), MoveOutcome::NEXT_TURN);
  EXPECT_EQ(m.countBlack, 4);
  EXPECT_EQ(m.countWhite, 1);
  EXPECT_EQ(m.GetTurnCount(), 1);
  EXPECT_FALSE(m.isBlackTurn);
  EXPECT_EQ(m.turn, Turn::Player2);
  EXPECT_EQ(m.OnBoardTouch(2, 2), MoveOutcome::NEXT_TURN);
  EXPECT_EQ(m.turn, Turn::Player);
}

TEST(MatchTest, RejectedTouchesChangeNothing) {
  Match m(MatchMode{true, true});
  // An occupied square, an empty one that flips nothing, and e3, which is a move for white but not
  // for black.
  for (const Position p : {Position(3, 3), Position(0, 0), Position(2, 4)}) {
    EXPECT_EQ(m.OnBoardTouch(p.row, p.col), MoveOutcome::IGNORED);
  }
  EXPECT_EQ(m.countBlack, 2);
  EXPECT_EQ(m.countWhite, 2);
  EXPECT_TRUE(m.isBlackTurn);
  EXPECT_EQ(m.turn, Turn::Player);
  EXPECT_EQ(m.reversi.Count(Stone::NONE), 60);
}

TEST(MatchTest, ChangeTurnAgainstTheComputer) {
  Match m(MatchMode{true, true});
  m.ChangeTurn();
  EXPECT_EQ(m.turn, Turn::CPU);
  m.ChangeTurn();
  EXPECT_EQ(m.turn, Turn::Player);
}

TEST(MatchTest, PassThenWipeOut) {
  // Black c1 takes b1; white keeps b3 but has no move, so black moves again
  // and c3 wipes white out.
  Match m = MatchFrom(
      "XO------"
      "--------"
      "XO------"
      "--------"
      "--------"
      "--------"
      "--------"
      "-------- X",
      MatchMode{true, true});
  EXPECT_EQ(m.OnBoardTouch(0, 2), MoveOutcome::PASS);
  EXPECT_TRUE(m.isBlackTurn);
  EXPECT_EQ(m.turn, Turn::Player);
  EXPECT_FALSE(m.isFinished);
  EXPECT_EQ(m.OnBoardTouch(2, 2), MoveOutcome::FINISHED);
  EXPECT_TRUE(m.isFinished);
  EXPECT_TRUE(m.isBlackTurn);
  EXPECT_EQ(m.turn, Turn::Player);
  EXPECT_EQ(m.countBlack, 6);
  EXPECT_EQ(m.countWhite, 0);
  // Six black discs plus 58 empties: the wipe-out credit shows here while countBlack stays 6.
  EXPECT_EQ(m.GetFinalCounts().mine, 64);
  // After the end no move is taken.
  EXPECT_EQ(m.OnBoardTouch(5, 5), MoveOutcome::IGNORED);
}

TEST(MatchTest, FinalCountsWithTheWipeOutRule) {
  struct Case {
    int black, white;
    MatchMode mode;
    FinalCounts expected;
  };
  const Case cases[] = {
      // 40 white, 0 black, 24 empty; the person plays white: a win 64 to 0.
      {0, 40, {true, false}, {64, 0, Outcome::WIN, false}},
      // The same game with the person playing black: a loss 0 to 64.
      {0, 40, {true, true}, {0, 64, Outcome::LOSE, true}},
      // Two people: black's view.
      {0, 40, {false, true}, {0, 64, Outcome::LOSE, true}},
      {32, 32, {false, true}, {32, 32, Outcome::DRAW, true}},
      {33, 31, {true, true}, {33, 31, Outcome::WIN, true}},
      {33, 31, {true, false}, {31, 33, Outcome::LOSE, false}},
      // Empties at the end without a wipe-out count for nobody.
      {30, 20, {false, true}, {30, 20, Outcome::WIN, true}},
  };
  for (const Case& c : cases) {
    // The counts are written into a fresh match whose board still shows the opening, so the result
    // has to come from the counts and the mode, not from the stones.
    Match m(c.mode);
    m.countBlack = c.black;
    m.countWhite = c.white;
    const FinalCounts f = m.GetFinalCounts();
    EXPECT_EQ(f.mine, c.expected.mine) << c.black << "-" << c.white;
    EXPECT_EQ(f.other, c.expected.other) << c.black << "-" << c.white;
    EXPECT_EQ(f.outcome, c.expected.outcome) << c.black << "-" << c.white;
    EXPECT_EQ(f.mineIsBlack, c.expected.mineIsBlack);
  }
}

TEST(MatchTest, FullBoardEndsTheGame) {
  // One empty square left; black fills it and neither side can move.
  Match m = MatchFrom(
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "OOOOOOOO"
      "OOOOOOOO"
      "OOOOOOOO"
      "OOOOOOX- O");
  // The setup ends in O, so white is to move: h8 flips g8, which takes white from 30 to 32 and
  // black from 33 to 32.
  EXPECT_EQ(m.OnBoardTouch(7, 7), MoveOutcome::FINISHED);
  EXPECT_EQ(m.countBlack + m.countWhite, 64);
  EXPECT_EQ(m.countWhite, 32);
  EXPECT_EQ(m.GetFinalCounts().outcome, Outcome::DRAW);
}

}  // namespace
}  // namespace reversi
