// Valuing moves: the middle game by the computer player's search, whose
// values are from the side it plays; the end by the exact solver, whose
// results are kept, so that the position after the move played, valued as
// the next move's position first (the review goes backwards), is not solved
// twice.
#include "review/move_ranker.h"

#include <algorithm>
#include <memory>

namespace reversi::review {

namespace {

// Depths with no exact stage: the solver takes over at the position.
ai::LevelDepths MiddleOnly(int depth) { return {std::max(depth, 0), 0}; }

// A value of the side to move of `after` seen from the side that moved.
template <typename V>
V FromMover(const Node& before, const Node& after, V value) {
  return after.blackToMove == before.blackToMove ? value : -value;
}

// The shipped evaluation orders the solver's moves far from the end.
solver::Settings SolverSettings(const ai::WeightSource& weights) {
  solver::Settings settings;
  settings.weights = std::make_shared<const ai::WeightSource>(weights);
  return settings;
}

}  // namespace

std::optional<solver::Result> SolvedPositions::Find(const Node& node) const {
  const std::lock_guard lock(mutex_);
  if (const auto known = results_.find(node); known != results_.end()) return known->second;
  return std::nullopt;
}

void SolvedPositions::Store(const Node& node, const solver::Result& result) {
  const std::lock_guard lock(mutex_);
  results_.emplace(node, result);
}

MoveRanker::MoveRanker(const ai::WeightSource& weights, SearchDepths depths,
                       SolvedPositions* solved)
    : depths_(depths),
      root_(weights, MiddleOnly(depths.middle)),
      child_(weights, MiddleOnly(depths.middle - 1)),
      solver_(solver::SolverOptions{}, SolverSettings(weights)),
      solved_(solved ? *solved : ownSolved_) {
  root_.SetAbortFlag(abort_);
  child_.SetAbortFlag(abort_);
}

void MoveRanker::RequestAbort() {
  abort_->store(true);
  solver_.RequestAbort();
}

void MoveRanker::ClearAbort() {
  abort_->store(false);
  solver_.ClearAbort();
}

solver::Result MoveRanker::Solve(const Node& node) {
  if (const auto known = solved_.Find(node)) return *known;
  const solver::Result result = solver_.Solve(node.own, node.opp);
  if (result.aborted) throw AnalysisAborted();
  solved_.Store(node, result);
  return result;
}

ValuedMove MoveRanker::Search(ai::AISearch& search, const Node& node, bool forBlack) {
  if (abort_->load()) throw AnalysisAborted();
  search.SetPosition(SquaresOf(node), node.blackToMove);
  search.SetAITurn(forBlack);
  try {
    const Position move = search.Search();
    return {move.Square(), search.GetEvaluateValue(), false};
  } catch (const ai::SearchAborted&) {
    throw AnalysisAborted();
  }
}

ValuedMove MoveRanker::Best(const Node& node) {
  if (IsExact(node)) {
    const solver::Result solved = Solve(node);
    return {solved.best, static_cast<double>(solved.value), true};
  }
  return Search(root_, node, node.blackToMove);
}

ValuedMove MoveRanker::ValueOfMove(const Node& node, int square) {
  const Node after = *After(node, square);
  if (IsOver(after))
    return {square, static_cast<double>(FromMover(node, after, FinalValue(after))), true};
  if (IsExact(node)) {
    return {square, static_cast<double>(FromMover(node, after, Solve(after).value)), true};
  }
  return {square, Search(child_, after, node.blackToMove).value, false};
}

std::vector<ValuedMove> MoveRanker::Rank(const Node& node, std::size_t n) {
  if (n == 1) return {Best(node)};
  std::vector<ValuedMove> moves;
  if (IsExact(node)) {
    const auto every = solver_.SolveEveryMove(node.own, node.opp);
    if (abort_->load()) throw AnalysisAborted();
    for (const auto& [square, value] : every)
      moves.push_back({square, static_cast<double>(value), true});
  } else {
    for (Bits legal = bitboard::Mobility(node.own, node.opp); legal; legal &= legal - 1) {
      moves.push_back(ValueOfMove(node, std::countr_zero(legal)));
    }
  }
  std::sort(moves.begin(), moves.end(), [](const ValuedMove& a, const ValuedMove& b) {
    return a.value != b.value ? a.value > b.value : a.square < b.square;
  });
  if (moves.size() > n) moves.resize(n);
  return moves;
}

}  // namespace reversi::review
