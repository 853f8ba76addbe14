#pragma once
// The exact value of every move, for the NBoard engine's "100%" hints and its
// endgame moves, by the analysis solver.
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ai/weights.h"
#include "rules/reversi.h"
#include "solver/solver.h"

namespace reversi::cli {

struct ExactMoves {
  // (square row * 8 + col, final disc difference for the side to move), best
  // first; empty when the side to move has no move.
  std::vector<std::pair<int, int>> moves;
  std::uint64_t nodes = 0;
};

class ExactSolve {
 public:
  // EveryMove and Best throw ai::SearchAborted once `abort` has risen; who
  // raises it calls RequestAbort too, so that a solve in progress stops at
  // once, and ClearAbort before lowering it.
  ExactSolve(const ai::WeightSource& weights, std::shared_ptr<const std::atomic<bool>> abort);

  ExactMoves EveryMove(const Reversi& board, bool isBlackToMove);
  // Only the best move and its value: far cheaper than every move.
  ExactMoves Best(const Reversi& board, bool isBlackToMove);

  void RequestAbort() { solver_.RequestAbort(); }
  void ClearAbort() { solver_.ClearAbort(); }

 private:
  solver::Result Solve(bitboard::Bits own, bitboard::Bits opp);

  std::shared_ptr<const std::atomic<bool>> abort_;
  solver::Solver solver_;
};

// The final value of a finished game for one side, counted as the exact
// search counts it: the disc difference, 64 for a wipe-out.
int FinalValue(const Reversi& board, bool forBlack);

}  // namespace reversi::cli
