#pragma once
// The exact solver of the review, behind the interface of the fast endgame
// solver library (reversi::solver::Solver): Solve, SolveEveryMove and an
// abort callable from any thread. Until that library is linked here, this
// one runs the computer player's exact search, which is slow beyond about
// 16 empties.
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ai/search.h"
#include "ai/weights.h"
#include "rules/bitboard.h"

namespace reversi::review {

struct SolveResult {
  int value = 0;  // final disc difference for the side to move (own - opp)
  int best = -1;  // row * 8 + col; -1 when the side to move must pass or the game is over
  std::uint64_t nodes = 0;
  bool aborted = false;
};

class EndgameSolver {
 public:
  explicit EndgameSolver(const ai::WeightSource& weights);

  SolveResult Solve(bitboard::Bits own, bitboard::Bits opp);
  // (square, exact value) of each legal move, best first.
  std::vector<std::pair<int, int>> SolveEveryMove(bitboard::Bits own, bitboard::Bits opp);
  void RequestAbort() { abort_->store(true); }
  void ClearAbort() { abort_->store(false); }

 private:
  std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);
  ai::AISearch search_;
};

}  // namespace reversi::review
