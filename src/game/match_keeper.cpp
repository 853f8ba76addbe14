// The match in progress kept in "storage/match.dat" after every move, so
// that closing the window or killing the process loses at most the move
// being animated: written on the worker in the order of the moves (before
// the computer's search of the same move), removed when the match ends or
// another begins.
#include "data/match_file.h"
#include "game/game_controller.h"
#include "game/holders.h"
#include "game/match_opening.h"
#include "game/thread_manager_component.h"

namespace reversi::game {

void GameController::TakePreparedOpening() {
  if (std::optional<MatchSetup> setup = TakePreparedMatch()) OpenAt(setup->moves, setup->assisted);
}

void GameController::KeepMatch(bool now) {
  if (bothSides_ || !match_) return;
  const data::MatchFile file(holders::SaveHolder::Require().files().StoragePath());
  const bool keep = !match_->isFinished && !moves_.empty();
  const MatchSetup setup{isAIMode_, aiLevel_, isPrevious_, moves_, match_->assisted};
  auto write = [file, keep, setup] {
    if (keep) {
      file.Save(setup);
    } else {
      file.Remove();
    }
    return Position{0, -1};
  };
  // Between two people the worker has nothing else to do: it writes too.
  ThreadManagerComponent* worker = threadManager_.get();
  if (platform::GameObject* o = worker ? nullptr : engine().Find(THREAD_MANAGER))
    worker = o->GetComponent<ThreadManagerComponent>();
  if (worker && !now) return worker->RequestWork(write);
  // At once: after a write still queued, never before it.
  if (worker) worker->Stop();
  write();
}

}  // namespace reversi::game
