#include "game/game_keys.h"

#include "game/game_controller.h"
#include "platform/engine.h"

namespace reversi::game {

void GameKeys::Update() {
  GameController* game = GameController::Instance();
  if (!game) return;
  for (const platform::KeyEvent& key : engine().input().keys()) {
    if (key.Is("ctrl+Z") || key.Is("Backspace")) game->TakeBack();
  }
}

}  // namespace reversi::game
