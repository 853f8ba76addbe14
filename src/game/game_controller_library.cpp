// The match controller's part of the games library: the match as a GGF game,
// written once when the match ends or is left.
#include <ctime>

#include "game/game_controller.h"
#include "game/holders.h"
#include "game/thread_manager_component.h"
#include "games/game_library.h"
#include "platform/log.h"

namespace reversi::game {

struct GameController::LibraryWrite {
  LibraryWrite(games::GameLibrary l, records::GgfGame g)
      : library(std::move(l)), game(std::move(g)) {}
  games::GameLibrary library;
  records::GgfGame game;
  std::atomic<bool> written{false};

  void Write() {
    if (written.exchange(true)) return;
    const std::string error = library.Add(game);
    if (!error.empty()) platform::Log::Error("games library: the match was not kept: " + error);
  }
};

void GameController::KeepInLibrary() {
  if (libraryWrite_ || bothSides_ || !match_ || moves_.empty()) return;
  data::SaveManager& files = holders::SaveHolder::Require().files();
  if (files.IsSavingDisabled()) return;  // another program holds the data folder
  const games::MatchFacts facts{isAIMode_, aiLevel_, isPrevious_, std::time(nullptr)};
  Parsed<records::GgfGame> game = games::GgfOfMatch(facts, *ParseMoveList(moves_).value);
  if (!game) {
    platform::Log::Error("games library: the match was not kept: " + game.error);
    return;
  }
  libraryWrite_ = std::make_shared<LibraryWrite>(
      games::GameLibrary(files.StoragePath() + games::GAMES_FOLDER), std::move(*game.value));
  ThreadManagerComponent* worker = threadManager_.get();
  // Once the match is over the worker is idle, and the durable write would
  // cost the frame of the last move tens of milliseconds; a match being left
  // may still have the computer's search on the worker.
  if (!worker || !match_->isFinished) {
    libraryWrite_->Write();
    return;
  }
  worker->RequestWork([write = libraryWrite_] {
    write->Write();
    return Position{0, -1};
  });
}

void GameController::FinishKeeping() {
  if (libraryWrite_) libraryWrite_->Write();
}

}  // namespace reversi::game
