// The exact solve through the computer player's search: every position is
// in its exact stage, and the cases it does not value itself (a pass at the
// root, one empty square, the end) are valued here.
#include "review/endgame_solver.h"

#include <algorithm>
#include <cmath>

#include "review/node.h"

namespace reversi::review {

namespace {

// Exact from the first move: the search's exact stage starts at
// ALL_TURN - depthEndgame played discs.
constexpr ai::LevelDepths EXACT_EVERYWHERE{0, ai::AISearch::ALL_TURN};

}  // namespace

EndgameSolver::EndgameSolver(const ai::WeightSource& weights) : search_(weights, EXACT_EVERYWHERE) {
  search_.SetAbortFlag(abort_);
}

SolveResult EndgameSolver::Solve(bitboard::Bits own, bitboard::Bits opp) {
  const Node node{own, opp, true};
  if (IsOver(node)) return {FinalValue(node), -1, 0, false};
  if (!bitboard::Mobility(own, opp)) {
    SolveResult passed = Solve(opp, own);
    passed.value = -passed.value;
    passed.best = -1;
    return passed;
  }
  if (Empties(node) == 1) {
    const int square = std::countr_zero(~(own | opp));
    const Node after = *After(node, square);
    const int value =
        after.blackToMove == node.blackToMove ? FinalValue(after) : -FinalValue(after);
    return {value, square, 1, false};
  }
  if (abort_->load()) return {0, -1, 0, true};
  search_.SetPosition(SquaresOf(node), true);
  search_.SetAiTurnToCurrent();
  try {
    const Position best = search_.Search();
    return {static_cast<int>(std::lround(search_.GetEvaluateValue())), best.Square(),
            search_.Nodes(), false};
  } catch (const ai::SearchAborted&) {
    return {0, -1, search_.Nodes(), true};
  }
}

std::vector<std::pair<int, int>> EndgameSolver::SolveEveryMove(bitboard::Bits own,
                                                               bitboard::Bits opp) {
  std::vector<std::pair<int, int>> values;
  const Node node{own, opp, true};
  for (Bits moves = bitboard::Mobility(own, opp); moves; moves &= moves - 1) {
    const int square = std::countr_zero(moves);
    const Node after = *After(node, square);
    const SolveResult child = Solve(after.own, after.opp);
    if (child.aborted) return {};
    values.emplace_back(square, after.blackToMove == node.blackToMove ? child.value : -child.value);
  }
  std::stable_sort(values.begin(), values.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return values;
}

}  // namespace reversi::review
