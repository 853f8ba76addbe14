#include "solver/evaluator.h"

#include <array>

namespace reversi::solver {

Evaluator::Evaluator(const ai::WeightSource& weights) : evaluate_(weights, board_) {}

float Evaluator::Evaluate(bitboard::Bits own, bitboard::Bits opp) {
  // The side to move plays black: the pattern weights are black's view.
  std::array<Stone, 64> squares;
  for (int sq = 0; sq < 64; ++sq) {
    const bitboard::Bits bit = bitboard::Bit(sq);
    squares[sq] = (own & bit) ? Stone::BLACK : (opp & bit) ? Stone::WHITE : Stone::NONE;
  }
  board_.SetPosition(squares, true);
  return evaluate_.EvaluateByPuttern() + evaluate_.EvaluateByMobility(true) +
         evaluate_.EvaluateByFix(true);
}

}  // namespace reversi::solver
