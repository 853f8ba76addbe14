// The computer's moves: the square is chosen at once (level 1), by random
// playouts on the worker (levels 2-3) or by the search on the worker (levels
// 4-12), and played only once the board has been still for a second.
#include <climits>

#include "game/game_controller.h"
#include "game/thread_manager.h"

namespace reversi::game {

using platform::Sequence;

Sequence GameController::RandomPut() {
  co_await PlayWhenStill(RandomMove());
}

Sequence GameController::MonteCarlo() {
  const Reversi board = match_->reversi.Clone();
  const bool isBlack = match_->isBlackTurn;
  const int level = aiLevel_;
  Position square{0, -1};
  if (threadManager_) {
    threadManager_->RequestWork([this, board, isBlack, level] { return MonteCarloSearch(board, isBlack, level); });
    co_await WaitForJob();
    square = threadManager_->GetPosition();
  } else {
    square = MonteCarloSearch(board, isBlack, level);
  }
  // A result that is not a legal move (a failed job leaves the previous
  // square) would leave the computer stuck: choose at random instead.
  if (!IsLegal(square)) square = RandomMove();
  co_await PlayWhenStill(square);
}

Sequence GameController::AIMove() {
  ai::AISearch* search = aiSearch_.get();
  Position square{0, -1};
  if (threadManager_) {
    threadManager_->RequestWork([search] { return search->Search(); });
    co_await WaitForJob();
    square = threadManager_->GetPosition();
  } else {
    square = search->Search();
  }
  if (!IsLegal(square)) square = MonteCarloSearch(match_->reversi, match_->isBlackTurn, aiLevel_);
  co_await PlayWhenStill(square);
}

Sequence GameController::WaitForJob() {
  co_await platform::NextFrame{};
  while (threadManager_ && threadManager_->JobCount() != 0) co_await platform::NextFrame{};
}

Sequence GameController::PlayWhenStill(Position square) {
  while (state_ != State::ACTIVE || timer_ < CPU_WAIT_SECONDS - 1e-9) co_await platform::NextFrame{};
  OnBoardTouch(square.row, square.col);
}

bool GameController::IsLegal(Position square) const {
  if (!square.IsOnBoard()) return false;
  const OptionalPositions moves = match_->reversi.GetMobilityPositions(match_->isBlackTurn);
  if (!moves) return false;
  for (Position p : *moves) {
    if (p == square) return true;
  }
  return false;
}

Position GameController::RandomMove() {
  const OptionalPositions moves = match_->reversi.GetMobilityPositions(match_->isBlackTurn);
  if (!moves) return {0, -1};
  return (*moves)[static_cast<size_t>(engine().random().Range(0, static_cast<int>(moves->size())))];
}

Position GameController::MonteCarloSearch(const Reversi& reversi, bool isBlackTurn, int level) {
  const OptionalPositions moves = reversi.GetMobilityPositions(isBlackTurn);
  if (!moves) return {0, -1};
  const int playouts = level == 2 ? 100 : 10000;
  const auto abort = threadManager_ ? threadManager_->AbortFlag() : nullptr;
  Position best = (*moves)[0];
  int bestTotal = INT_MIN;
  for (Position move : *moves) {
    Reversi after = reversi.Clone();
    after.PutStone(move.row, move.col, isBlackTurn);
    int total = 0;
    for (int i = 0; i < playouts; ++i) {
      if (abort && abort->load(std::memory_order_relaxed)) return best;
      Reversi game = after.Clone();
      total += PlayOut(game, isBlackTurn, isBlackTurn);
    }
    if (total > bestTotal) {
      bestTotal = total;
      best = move;
    }
  }
  return best;
}

int GameController::PlayOut(Reversi& rev, bool isBlack, bool computerIsBlack) {
  bool last = isBlack;
  for (;;) {
    bool mover = !last;
    OptionalPositions moves = rev.GetMobilityPositions(mover);
    if (!moves) {
      mover = last;
      moves = rev.GetMobilityPositions(mover);
      if (!moves) break;
    }
    std::uniform_int_distribution<int> pick(0, static_cast<int>(moves->size()) - 1);
    const Position p = (*moves)[static_cast<size_t>(pick(random_))];
    rev.PutStone(p.row, p.col, mover);
    last = mover;
  }
  const int sum = rev.Count(OwnStone(computerIsBlack)) - rev.Count(OwnStone(!computerIsBlack));
  return sum > 0 ? 1 : sum < 0 ? -1 : 0;
}

}  // namespace reversi::game
