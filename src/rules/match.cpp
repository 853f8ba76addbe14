/*
 * Keeps the board, the disc counters, the colour to move and whose turn it is in step through a
 * match. A touch checks the flips, applies them and then decides the next turn, in that order,
 * because mobility must be judged on the changed board.
 */
#include "rules/match.h"

namespace reversi {

Match::Match(MatchMode mode) : mode_(mode) {
  turn = (mode_.isAIMode && !mode_.isPrevious) ? Turn::CPU : Turn::Player;
}

Match::Match(MatchMode mode, const Reversi& board, bool isBlackTurn) : Match(mode) {
  reversi = board;
  this->isBlackTurn = isBlackTurn;
  // Counted from the board, since the default counters of 2 fit only the starting position.
  countBlack = board.Count(Stone::BLACK);
  countWhite = board.Count(Stone::WHITE);
}

MoveOutcome Match::OnBoardTouch(int row, int col) {
  const OptionalPositions flips = AcceptableFlips(row, col);
  if (!flips) return MoveOutcome::IGNORED;
  ApplyMove(row, col, *flips);
  return DecideNextTurn();
}

OptionalPositions Match::AcceptableFlips(int row, int col) const {
  if (isFinished || reversi.GetStone(row, col) != Stone::NONE) return std::nullopt;
  return reversi.GetFlipPositions(row, col, isBlackTurn);
}

void Match::ApplyMove(int row, int col, const PositionList& flips) {
  const int flipped = static_cast<int>(flips.size());
  int& mover = isBlackTurn ? countBlack : countWhite;
  int& other = isBlackTurn ? countWhite : countBlack;
  // From 2-2, a black move flipping one disc gives 4 black and 1 white, so GetTurnCount returns 1.
  mover += 1 + flipped;
  other -= flipped;
  reversi.PutStone(row, col, isBlackTurn);
}

MoveOutcome Match::DecideNextTurn() {
  isBlackTurn = !isBlackTurn;
  if (reversi.GetMobilityPositions(isBlackTurn)) {
    ChangeTurn();
    return MoveOutcome::NEXT_TURN;
  }
  // The opponent cannot move, so the colour goes back to the mover; `turn` was not changed yet and
  // still matches. If the mover is stuck too, the match ends.
  isBlackTurn = !isBlackTurn;
  if (reversi.GetMobilityPositions(isBlackTurn)) return MoveOutcome::PASS;
  isFinished = true;
  return MoveOutcome::FINISHED;
}

void Match::ChangeTurn() {
  if (turn == Turn::Player) {
    turn = mode_.isAIMode ? Turn::CPU : Turn::Player2;
  } else {
    turn = Turn::Player;
  }
}

FinalCounts Match::GetFinalCounts() const {
  // Only a person playing second against the computer is white; between two people, black's counts
  // come first.
  const bool mineIsBlack = !mode_.isAIMode || mode_.isPrevious;
  return mineIsBlack ? FinalCountsFor(countBlack, countWhite, true)
                     : FinalCountsFor(countWhite, countBlack, false);
}

FinalCounts FinalCountsFor(int mine, int other, bool mineIsBlack) {
  // A wipe-out of 20 to 0 is reported as 64 to 0, with the same winner.
  if (other == 0) {
    mine = 64;
  } else if (mine == 0) {
    other = 64;
  }
  const Outcome outcome = mine > other   ? Outcome::WIN
                          : mine < other ? Outcome::LOSE
                                         : Outcome::DRAW;
  return {mine, other, outcome, mineIsBlack};
}

}  // namespace reversi
