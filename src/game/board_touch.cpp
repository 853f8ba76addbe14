/*
 * Turns pointer events on one square into a flip guide and then a move, and puts up or takes down
 * the square's legal-move mark. isGuideFlipStone_ links press and release: it is set only when the
 * controller accepts the guide, and without it a release or an exit does nothing.
 */
#include "game/board_touch.h"

#include "game/game_controller.h"
#include "game/holders.h"
#include "platform/input.h"

namespace reversi::game {

void BoardTouch::Awake() { gameController = GameController::Instance(); }

void BoardTouch::MobilityEffectOn(bool isOn) {
  platform::GameObject* square = object().parent();
  if (!square) return;
  if (isOn && !isEffectOn_ && !Option().IsHintOff() && isMobility_ && mobilityEffect) {
    platform::GameObject* mark =
        engine().Instantiate(mobilityEffect, square, object().localPosition);
    mark->SetName(MARK_NAME);
    isEffectOn_ = true;
  } else if (!isOn && isEffectOn_) {
    // The mark hangs under the square, not under this object, and is found by name. The hint
    // option is not asked here, so a mark goes even after hints were switched off.
    if (platform::GameObject* mark = square->FindChild(MARK_NAME)) mark->Destroy();
    isEffectOn_ = false;
  }
}

void BoardTouch::OnPointerOver(const platform::PointerEvent& e) {
  GameController* controller = gameController.get();
  if (!controller) return;
  if (!isGuideFlipStone_ && e.down) {
    controller->ClearFlipGuide();  // the mouse's hover guide gives way to the press's
    isGuideFlipStone_ = controller->SetFlipGuide(row, col);
    if (!isGuideFlipStone_) return;
  }
  if (isGuideFlipStone_ && e.released) {
    isGuideFlipStone_ = false;
    controller->ClearFlipGuide();
    // A release reaches the match only while a person may move.
    if (controller->AcceptsPersonMove()) controller->OnBoardTouch(row, col);
  }
}

void BoardTouch::OnPointerExit(const platform::PointerEvent&) {
  if (!isGuideFlipStone_) return;
  if (GameController* controller = gameController.get()) controller->ClearFlipGuide();
  isGuideFlipStone_ = false;
}

}  // namespace reversi::game
