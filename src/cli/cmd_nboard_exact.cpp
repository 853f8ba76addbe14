/*
 * Solves positions to the end of the game and reports values as disc differences for the side to
 * move. Best asks the solver once for the position itself, while EveryMove solves the position
 * after each legal move and negates the result. Both go through Solve, which turns an abort into
 * ai::SearchAborted, so a half-finished value never reaches the caller.
 */
#include "cli/cmd_nboard_exact.h"

#include <algorithm>
#include <bit>

#include "ai/search.h"

namespace reversi::cli {
namespace {

// An analysis engine may solve deep: the solver's largest default table.
constexpr std::size_t TABLE_MEGABYTES = 256;

solver::Settings SolverSettings(const ai::WeightSource& weights) {
  solver::Settings settings;
  settings.weights = std::make_shared<const ai::WeightSource>(weights);
  return settings;
}

}  // namespace

// A wiped-out side loses by 64 even with squares left empty: 13 to 0 counts 64, while 40 to 20
// counts 20.
int FinalValue(const Reversi& board, bool forBlack) {
  const int own = board.Count(OwnStone(forBlack));
  const int other = board.Count(OwnStone(!forBlack));
  if (own == 0) return -64;
  if (other == 0) return 64;
  return own - other;
}

ExactSolve::ExactSolve(const ai::WeightSource& weights,
                       std::shared_ptr<const std::atomic<bool>> abort)
    : abort_(std::move(abort)),
      solver_(solver::SolverOptions{1, TABLE_MEGABYTES}, SolverSettings(weights)) {}

solver::Result ExactSolve::Solve(bitboard::Bits own, bitboard::Bits opp) {
  // The flag is tested before the solve to stop between two moves of EveryMove, and after it to
  // discard a result that came in while the flag rose.
  if (abort_->load()) throw ai::SearchAborted();
  const solver::Result result = solver_.Solve(own, opp);
  if (result.aborted || abort_->load()) throw ai::SearchAborted();
  return result;
}

ExactMoves ExactSolve::Best(const Reversi& board, bool isBlackToMove) {
  const bitboard::Bits own = board.Own(isBlackToMove), opp = board.Own(!isBlackToMove);
  if (!bitboard::Mobility(own, opp)) return {};
  const solver::Result result = Solve(own, opp);
  return {{{result.best, result.value}}, result.nodes};
}

ExactMoves ExactSolve::EveryMove(const Reversi& board, bool isBlackToMove) {
  ExactMoves result;
  const bitboard::Bits own = board.Own(isBlackToMove), opp = board.Own(!isBlackToMove);
  // moves & (moves - 1) clears the lowest set bit, so the squares come in ascending order, which
  // the stable sort keeps among equal values.
  for (bitboard::Bits moves = bitboard::Mobility(own, opp); moves; moves &= moves - 1) {
    const int square = std::countr_zero(moves);
    const bitboard::Bits flips = bitboard::Flips(own, opp, square);
    // The opponent moves next: its value, negated, is the mover's.
    const solver::Result child = Solve(opp & ~flips, own | flips | bitboard::Bit(square));
    result.moves.emplace_back(square, -child.value);
    result.nodes += child.nodes;
  }
  std::stable_sort(result.moves.begin(), result.moves.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return result;
}

}  // namespace reversi::cli
