/*
 * Picks a move by level and accepts a search result only if the rules board also lists it as
 * legal. The position is copied square by square into the search before it runs. Random moves and
 * playouts draw from one generator, so their results depend on earlier draws.
 */
#include "ai/computer_player.h"

namespace reversi::ai {

ComputerPlayer::ComputerPlayer(const WeightSource& weights, int level, std::uint32_t seed)
    : level_(level), search_(weights, level), random_(seed) {}

void ComputerPlayer::SetAbortFlag(std::shared_ptr<const std::atomic<bool>> flag) {
  // Copied here because the next line moves the parameter away; playouts and search then watch the
  // same flag.
  abort_ = flag;
  search_.SetAbortFlag(std::move(flag));
}

std::array<Stone, 64> ComputerPlayer::Squares(const Reversi& board) {
  std::array<Stone, 64> squares{};
  for (int sq = 0; sq < 64; ++sq) squares[sq] = board.GetStone(sq / 8, sq % 8);
  return squares;
}

Position ComputerPlayer::ChooseMove(const Reversi& board, bool isBlackTurn) {
  lastFromSearch_ = false;
  const std::atomic<bool>* abort = abort_.get();
  if (level_ == 1) return RandomPut(board, isBlackTurn, random_);
  if (level_ == 2 || level_ == 3) {
    return MonteCarloSearch(board, isBlackTurn, level_, random_, abort);
  }
  search_.SetPosition(Squares(board), isBlackTurn);
  search_.SetAITurn(isBlackTurn);
  const Position p = search_.Search();
  const OptionalPositions legal = board.GetMobilityPositions(isBlackTurn);
  for (const Position& m : *legal) {
    if (m == p) {
      lastFromSearch_ = true;
      return p;
    }
  }
  return MonteCarloSearch(board, isBlackTurn, level_, random_, abort);
}

}  // namespace reversi::ai
