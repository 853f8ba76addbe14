/*
 * Counts leaves by playing and undoing each move in place on the one board, recursing until the
 * depth runs out or the game ends.
 */
#include "ai/perft.h"

namespace reversi::ai {

std::uint64_t SearchBoardPerft(Board& board, int depth) {
  if (depth == 0 || board.IsFinished()) return 1;
  SquareList moves;
  const int n = board.GetMobilityInto(moves);
  // Stopping here keeps depth at 2 or more below, so depth - 2 cannot go negative.
  if (depth == 1) return static_cast<std::uint64_t>(n);
  const bool mover = board.IsBlackTurn();
  std::uint64_t leaves = 0;
  for (int sq : moves) {
    board.PutSquare(sq);
    if (board.IsFinished()) {
      leaves += 1;
    } else if (board.IsBlackTurn() == mover) {
      // The opponent passes: the pass is the next ply.
      leaves += SearchBoardPerft(board, depth - 2);
    } else {
      leaves += SearchBoardPerft(board, depth - 1);
    }
    board.Undo();
  }
  return leaves;
}

}  // namespace reversi::ai
