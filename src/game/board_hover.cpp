/*
 * Hit-tests the pointer each frame and asks for a guide when the target changes. Only an object
 * whose guide was accepted is remembered, so a refused square is asked again every frame.
 */
#include "game/board_hover.h"

#include "game/board_touch.h"
#include "game/game_controller.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace reversi::game {

void BoardHover::Update() {
  GameController* game = GameController::Instance();
  const platform::Input& input = engine().input();
  if (!game || input.isDown() || input.releasedThisFrame()) {
    over_.reset();  // a press shows its own guide
    return;
  }
  const platform::Vec2 at = input.position();
  platform::GameObject* over = at.x < 0 ? nullptr : platform::Input::HitTest(engine(), at);
  if (over == over_.get()) return;
  // Clears only when this component's own guide is up.
  if (over_) game->ClearFlipGuide();
  over_.reset();
  BoardTouch* touch = over ? over->GetComponent<BoardTouch>() : nullptr;
  if (touch && game->SetFlipGuide(touch->row, touch->col)) over_ = over;
}

}  // namespace reversi::game
