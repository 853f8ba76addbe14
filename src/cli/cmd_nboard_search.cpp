/*
 * Chooses between the exact solver and the heuristic search and gives both results the same form.
 * Value is the core: it resolves passes and finished games, then solves exactly or searches by the
 * number of empties. Best and EveryMove first let PassOrEnd deal with a side that cannot move,
 * then build on Value or ExactMoves. Nodes from both kinds of search add up in nodes_ until
 * TakeNodes collects them.
 */
#include "cli/cmd_nboard_search.h"

#include <algorithm>

#include "ai/computer_player.h"

namespace reversi::cli {
namespace {

bool HasMove(const BoardSetup& p, bool isBlack) {
  return p.board.GetMobilityPositions(isBlack).has_value();
}

// The turn goes to the opponent even if it has no move; Value sorts out the pass.
BoardSetup After(const BoardSetup& p, const Position& m) {
  BoardSetup next = p;
  next.board.PutStone(m.row, m.col, p.isBlackToMove);
  next.isBlackToMove = !p.isBlackToMove;
  return next;
}

}  // namespace

// Depth 9 takes level 12; depth 10 gives 10 plies and 16 empties; 16 and anything above give 16
// and 22.
ai::LevelDepths NboardDepths(int depth) {
  depth = std::clamp(depth, 1, 60);
  if (depth <= 9) return ai::DepthsOfLevel(depth + 3);
  return {std::min(depth, 16), std::min(depth + 6, 22)};
}

NboardSearch::NboardSearch(const ai::WeightSource& weights,
                           std::shared_ptr<const std::atomic<bool>> abort)
    : weights_(weights), abort_(abort), exact_(weights, abort) {}

std::uint64_t NboardSearch::TakeNodes() { return std::exchange(nodes_, 0); }

// The lower bound of 1 means a position with a single empty square is solved even if depthEndgame
// is 0.
bool NboardSearch::IsExact(const BoardSetup& position, ai::LevelDepths depths) {
  return position.board.Count(Stone::NONE) <= std::max(depths.depthEndgame, 1);
}

ai::AISearch& NboardSearch::SearchOf(ai::LevelDepths depths) {
  // Each search holds its own 12 MB of weights: keep those of the depths in
  // use (a hint needs two), not of every depth a front end ever set.
  const std::pair<int, int> key{depths.depth, depths.depthEndgame};
  // A fifth pair of depths drops all four kept searches. A reference returned earlier is then
  // dangling, so callers must not hold one across another call.
  if (searches_.size() >= 4 && !searches_.contains(key)) searches_.clear();
  auto& search = searches_[key];
  if (!search) {
    search = std::make_unique<ai::AISearch>(weights_, depths);
    search->SetAbortFlag(abort_);
  }
  return *search;
}

std::vector<MoveValue> NboardSearch::ExactMoves(const BoardSetup& position, bool onlyBest) {
  // The cli:: is needed because inside the class the plain name means this method.
  const cli::ExactMoves solved = onlyBest
                                     ? exact_.Best(position.board, position.isBlackToMove)
                                     : exact_.EveryMove(position.board, position.isBlackToMove);
  nodes_ += solved.nodes;
  std::vector<MoveValue> moves;
  for (const auto& [square, value] : solved.moves) {
    moves.push_back({Position::FromSquare(square), static_cast<float>(value), true});
  }
  return moves;
}

std::optional<MoveValue> NboardSearch::PassOrEnd(const BoardSetup& position,
                                                 ai::LevelDepths depths) {
  if (HasMove(position, position.isBlackToMove)) return std::nullopt;
  BoardSetup passed = position;
  passed.isBlackToMove = !position.isBlackToMove;
  // Valued for the side that passes. Value may name the opponent's reply as the move, so it is
  // cleared to mark the pass.
  MoveValue pass = Value(passed, position.isBlackToMove, depths);
  pass.move.reset();
  return pass;
}

MoveValue NboardSearch::Value(const BoardSetup& position, bool forBlack, ai::LevelDepths depths) {
  const bool side = position.isBlackToMove;
  if (!HasMove(position, side)) {
    if (!HasMove(position, !side)) {
      return {std::nullopt, static_cast<float>(FinalValue(position.board, forBlack)), true};
    }
    BoardSetup passed = position;
    passed.isBlackToMove = !side;
    // This recurses once at most, since the other side is known to have a move.
    return Value(passed, forBlack, depths);
  }
  if (IsExact(position, depths)) {
    MoveValue best = ExactMoves(position, true).front();
    // The solver's value is for the side to move. The heuristic search below gets forBlack through
    // SetAITurn instead, so its value is not negated here.
    if (side != forBlack) best.value = -best.value;
    return best;
  }
  ai::AISearch& search = SearchOf(depths);
  search.SetPosition(ai::ComputerPlayer::Squares(position.board), side);
  search.SetAITurn(forBlack);
  const Position p = search.Search();
  nodes_ += search.Nodes();
  return {p, search.GetEvaluateValue(), false};
}

MoveValue NboardSearch::Best(const BoardSetup& position, ai::LevelDepths depths) {
  if (auto pass = PassOrEnd(position, depths)) return *pass;
  MoveValue best = Value(position, position.isBlackToMove, depths);
  const auto legal = position.board.GetMobilityPositions(position.isBlackToMove);
  // Position(0, -1) lies off the board and matches no legal move, so a missing move also leads to
  // the fallback.
  if (std::find(legal->begin(), legal->end(), best.move.value_or(Position(0, -1))) ==
      legal->end()) {
    return EveryMove(position, depths).front();  // the search named no legal move
  }
  return best;
}

std::vector<MoveValue> NboardSearch::EveryMove(const BoardSetup& position, ai::LevelDepths depths) {
  if (auto pass = PassOrEnd(position, depths)) return {*pass};
  if (IsExact(position, depths)) return ExactMoves(position, false);
  // The move itself uses one ply, so the replies get one less. The endgame limit stays: with a
  // limit of 14 and 15 empties, the position is not exact but its moves are, each leaving 14.
  const ai::LevelDepths below{std::max(depths.depth - 1, 0), depths.depthEndgame};
  std::vector<MoveValue> moves;
  const auto legal = position.board.GetMobilityPositions(position.isBlackToMove);
  for (const Position& m : *legal) {
    MoveValue v = Value(After(position, m), position.isBlackToMove, below);
    moves.push_back({m, v.value, v.exact});
  }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const MoveValue& a, const MoveValue& b) { return a.value > b.value; });
  return moves;
}

}  // namespace reversi::cli
