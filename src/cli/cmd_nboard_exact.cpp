#include "cli/cmd_nboard_exact.h"

#include <algorithm>
#include <cmath>

#include "ai/computer_player.h"

namespace reversi::cli {
namespace {

bool HasMove(const Reversi& board, bool isBlack) {
  return board.GetMobilityPositions(isBlack).has_value();
}

}  // namespace

int FinalValue(const Reversi& board, bool forBlack) {
  const int own = board.Count(OwnStone(forBlack));
  const int other = board.Count(OwnStone(!forBlack));
  if (own == 0) return -64;
  if (other == 0) return 64;
  return own - other;
}

ExactSolve::ExactSolve(const ai::WeightSource& weights,
                       std::shared_ptr<const std::atomic<bool>> abort)
    : search_(weights, ai::LevelDepths{1, ai::AISearch::ALL_TURN}) {
  search_.SetAbortFlag(std::move(abort));
}

int ExactSolve::Value(const Reversi& board, bool isBlackToMove, bool forBlack,
                      std::uint64_t& nodes) {
  bool side = isBlackToMove;
  if (!HasMove(board, side)) {
    if (!HasMove(board, !side)) return FinalValue(board, forBlack);
    side = !side;
  }
  if (board.Count(Stone::NONE) == 1) {
    // The search leaves the last square to the caller: play it here.
    const auto last = board.GetMobilityPositions(side);
    Reversi after = board;
    after.PutStone((*last)[0].row, (*last)[0].col, side);
    return FinalValue(after, forBlack);
  }
  search_.SetPosition(ai::ComputerPlayer::Squares(board), side);
  search_.SetAITurn(forBlack);
  search_.Search();
  nodes += search_.Nodes();
  return static_cast<int>(std::lround(search_.GetEvaluateValue()));
}

std::optional<std::pair<int, int>> ExactSolve::RootBest(const Reversi& board, bool isBlackToMove,
                                                        std::uint64_t& nodes) {
  const auto legal = board.GetMobilityPositions(isBlackToMove);
  if (!legal || board.Count(Stone::NONE) == 1) return std::nullopt;
  search_.SetPosition(ai::ComputerPlayer::Squares(board), isBlackToMove);
  search_.SetAITurn(isBlackToMove);
  const Position best = search_.Search();
  nodes += search_.Nodes();
  if (std::find(legal->begin(), legal->end(), best) == legal->end()) return std::nullopt;
  return std::pair{best.Square(), static_cast<int>(std::lround(search_.GetEvaluateValue()))};
}

ExactMoves ExactSolve::Best(const Reversi& board, bool isBlackToMove) {
  ExactMoves result;
  if (const auto best = RootBest(board, isBlackToMove, result.nodes)) {
    result.moves.push_back(*best);
    return result;
  }
  return EveryMove(board, isBlackToMove);
}

ExactMoves ExactSolve::EveryMove(const Reversi& board, bool isBlackToMove) {
  ExactMoves result;
  const auto legal = board.GetMobilityPositions(isBlackToMove);
  if (!legal) return result;
  // The root search's own choice and value lead, so that the best line agrees
  // with the computer player's exact search of the same position.
  const auto best = RootBest(board, isBlackToMove, result.nodes);
  if (best) result.moves.push_back(*best);
  std::vector<std::pair<int, int>> others;
  for (const Position& m : *legal) {
    if (best && m.Square() == best->first) continue;
    Reversi after = board;
    after.PutStone(m.row, m.col, isBlackToMove);
    others.emplace_back(m.Square(), Value(after, !isBlackToMove, isBlackToMove, result.nodes));
  }
  std::stable_sort(others.begin(), others.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  result.moves.insert(result.moves.end(), others.begin(), others.end());
  return result;
}

}  // namespace reversi::cli
