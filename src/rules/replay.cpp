/*
 * Replays a recorded game move by move on a Match. Play works out whose turn it is, refuses
 * squares that cannot be played, then applies the move and reports the flips, counts and what
 * follows.
 */
#include "rules/replay.h"

namespace reversi {

GameReplay::GameReplay(const BoardSetup& start)
    : match_(MatchMode{}, start.board, start.isBlackToMove) {}

bool GameReplay::IsFinished() const {
  return !match_.reversi.GetMobilityPositions(true) && !match_.reversi.GetMobilityPositions(false);
}

Parsed<PlayedMove> GameReplay::Play(Position square) {
  if (IsFinished()) return {std::nullopt, "the game is already over"};
  // IsFinished has ruled out that both sides are stuck, so the other side can move. The turn stays
  // changed even if the square is refused below.
  if (!match_.reversi.GetMobilityPositions(match_.isBlackTurn)) {
    match_.isBlackTurn = !match_.isBlackTurn;
  }
  const bool isBlack = match_.isBlackTurn;
  const char* mover = isBlack ? "black" : "white";
  if (match_.reversi.GetStone(square.row, square.col) != Stone::NONE) {
    return {std::nullopt, SquareName(square) + " is occupied"};
  }
  const OptionalPositions flips = match_.AcceptableFlips(square.row, square.col);
  if (!flips) return {std::nullopt, SquareName(square) + " flips nothing for " + mover};
  match_.ApplyMove(square.row, square.col, *flips);
  const MoveOutcome outcome = match_.DecideNextTurn();
  PlayedMove played;
  // Reached only by accepted moves, so refused squares and implied passes take no number.
  played.ply = ++ply_;
  played.isBlack = isBlack;
  played.square = square;
  played.flips = *flips;
  played.black = match_.countBlack;
  played.white = match_.countWhite;
  played.opponentPasses = outcome == MoveOutcome::PASS;
  played.finished = outcome == MoveOutcome::FINISHED;
  return {played, ""};
}

FinalCounts GameReplay::Final() const {
  return FinalCountsFor(match_.countBlack, match_.countWhite, true);
}

}  // namespace reversi
