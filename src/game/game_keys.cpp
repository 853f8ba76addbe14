/*
 * Polls the frame's key events and passes them to the running match, doing nothing without a
 * controller or while a dialog is open; Escape and H act through the screen's own buttons.
 */
#include "game/game_keys.h"

#include "game/dialog_focus.h"
#include "game/game_controller.h"
#include "game/key_press.h"
#include "platform/engine.h"

namespace reversi::game {

void GameKeys::Update() {
  GameController* game = GameController::Instance();
  if (!game) return;
  if (DialogFocus::AnyOpen()) return;  // the dialog's own keys
  for (const platform::KeyEvent& key : engine().input().keys()) {
    if (key.Is("ctrl+Z") || key.Is("Backspace")) game->TakeBack();
    if (key.Is("Escape")) PressByKey(game->stopButton.get());
    if (key.Is("H")) PressByKey(engine().Find("HintButton"));
  }
}

}  // namespace reversi::game
