// The computer's moves: the square is chosen at once (level 1), by random
// playouts on the worker (levels 2-3) or by the search on the worker (levels
// 4-12), and played only once the board has been still for a second.
#include "ai/monte_carlo.h"
#include "game/game_controller.h"
#include "game/thread_manager_component.h"

namespace reversi::game {

using platform::Sequence;

Sequence GameController::RandomPut() { co_await PlayWhenStill(RandomMove()); }

Sequence GameController::MonteCarlo() {
  // The worker reads its own copy of the board; the match's board does not
  // change before the job has ended, but the copy keeps the job independent.
  const Reversi board = match_->reversi.Clone();
  const bool isBlack = match_->isBlackTurn;
  const int level = aiLevel_;
  Position square{0, -1};
  if (threadManager_) {
    const auto abort = threadManager_->AbortFlag();
    threadManager_->RequestWork([this, board, isBlack, level, abort] {
      return ai::MonteCarloSearch(board, isBlack, level, random_, abort.get());
    });
    co_await WaitForJob();
    if (threadManager_) square = threadManager_->GetPosition();
  } else {
    square = ai::MonteCarloSearch(board, isBlack, level, random_);
  }
  // A failed job leaves the previous result, an occupied square, which would
  // leave the computer stuck: choose at random instead.
  if (!IsLegal(square)) square = RandomMove();
  co_await PlayWhenStill(square);
}

Sequence GameController::AIMove() {
  ai::AISearch* search = aiSearch_.get();
  Position square{0, -1};
  if (threadManager_) {
    threadManager_->RequestWork([search] { return search->Search(); });
    co_await WaitForJob();
    if (threadManager_) square = threadManager_->GetPosition();
  } else {
    square = search->Search();
  }
  if (!IsLegal(square)) {
    square = ai::MonteCarloSearch(match_->reversi, match_->isBlackTurn, aiLevel_, random_);
  }
  co_await PlayWhenStill(square);
}

Sequence GameController::WaitForJob() {
  co_await platform::NextFrame{};
  while (threadManager_ && threadManager_->JobCount() != 0) co_await platform::NextFrame{};
}

Sequence GameController::PlayWhenStill(Position square) {
  while (state_ != State::ACTIVE || DialogOpen() || timer_ < cpuWaitSeconds_ - 1e-9)
    co_await platform::NextFrame{};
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

}  // namespace reversi::game
