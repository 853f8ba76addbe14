/*
 * Solves positions by searching to the end of the game and supplies boards and moves from recorded
 * games. ExactValue starts AlphaBeta with a full window, AlphaBeta calls itself with sides and
 * signs swapped, and Final scores the board when neither side can move.
 */
#include "reference.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/wthor.h"

namespace reversi::review::test {

namespace {

// Empties count only when one side has no discs left: then the score is 64 or -64. Otherwise it is
// the plain difference, so 40 against 20 is 20 although 4 squares are empty.
int Final(const Reversi& board, bool blackToMove) {
  const int own = board.Count(OwnStone(blackToMove)), opp = board.Count(OwnStone(!blackToMove));
  if (opp == 0) return 64;
  if (own == 0) return -64;
  return own - opp;
}

// `passed` says that the other side has just passed, so a second pass in a row ends the game. The
// window is negated and swapped for the opponent, because its gain is this side's loss.
int AlphaBeta(const Reversi& board, bool blackToMove, int alpha, int beta, bool passed) {
  const OptionalPositions moves = board.GetMobilityPositions(blackToMove);
  if (!moves) {
    if (passed) return Final(board, blackToMove);
    return -AlphaBeta(board, !blackToMove, -beta, -alpha, true);
  }
  // Lower than any possible score, so the first move always replaces it.
  int best = -65;
  for (const Position& m : *moves) {
    Reversi next = board.Clone();
    const OptionalPositions flips = next.GetFlipPositions(m.row, m.col, blackToMove);
    next.PutStone(m.row, m.col, blackToMove);
    next.FlipStone(flips, blackToMove);
    best = std::max(best, -AlphaBeta(next, !blackToMove, -beta, -std::max(alpha, best), false));
    if (best >= beta) break;
  }
  return best;
}

}  // namespace

int ExactValue(const Reversi& board, bool blackToMove) {
  return AlphaBeta(board, blackToMove, -65, 65, false);
}

// `count` must not exceed the number of moves, and the moves must be legal, as the result of Play
// is not looked at.
BoardSetup SetupAfter(const std::vector<Position>& moves, std::size_t count) {
  GameReplay replay;
  for (std::size_t i = 0; i < count; ++i) replay.Play(moves[i]);
  return {replay.State().reversi, replay.State().isBlackTurn};
}

std::vector<Position> WthorMoves(const std::string& file, std::size_t game) {
  const auto db = wthor::ReadFile(std::string(REVERSI_SHARED_DIR) + "/data/wthor/" + file);
  EXPECT_TRUE(db) << db.error;
  // Games are numbered from 1 and the vector from 0. A number out of range throws from at().
  const auto moves = wthor::Moves(db.value->games.at(game - 1));
  EXPECT_TRUE(moves) << moves.error;
  return *moves.value;
}

ai::WeightSource TestWeights() { return {"synthetic weights", ai::SyntheticWeightBytes()}; }

}  // namespace reversi::review::test
