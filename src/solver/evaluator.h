#pragma once
// The game's static evaluation (the shipped pattern weights) on the solver's
// bitboards, for ordering moves far from the end, where the opponent's
// mobility alone orders poorly. The pattern indices are read straight from
// the bitboards; the sums are those of the game's evaluation, term by term.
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
  float Evaluate(bitboard::Bits own, bitboard::Bits opp) const;

 private:
  ai::Board board_;  // only for the weights' loader, which reads no square of it
  ai::EvaluateFunction weights_;
};

}  // namespace reversi::solver
