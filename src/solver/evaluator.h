#pragma once
// The game's static evaluation (the shipped pattern weights) on the solver's
// bitboards, for ordering moves far from the end, where the opponent's
// mobility alone orders poorly.
#include <memory>

#include "ai/board.h"
#include "ai/evaluate.h"
#include "ai/weights.h"
#include "rules/bitboard.h"

namespace reversi::solver {

class Evaluator {
 public:
  explicit Evaluator(const ai::WeightSource& weights);
  Evaluator(const Evaluator&) = delete;
  Evaluator& operator=(const Evaluator&) = delete;

  // The evaluation for the side to move, which owns `own`: higher is better.
  float Evaluate(bitboard::Bits own, bitboard::Bits opp);

 private:
  ai::Board board_;
  ai::EvaluateFunction evaluate_;
};

}  // namespace reversi::solver
