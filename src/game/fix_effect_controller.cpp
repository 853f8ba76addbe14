/*
 * Shows a square's stable-disc marks from its two colour flags, and hides both while effects are
 * off.
 */
#include "game/fix_effect_controller.h"

#include "game/holders.h"

namespace reversi::game {

void FixEffectController::FixStoneOn() {
  const bool effects = !Option().IsEffectOff();
  if (renderBlack) renderBlack->SetActive(effects && IsFixBlack);
  if (renderWhite) renderWhite->SetActive(effects && IsFixWhite);
}

}  // namespace reversi::game
