/*
 * Sets the engine's time scale afresh every frame from the quick-pace preference; destruction puts
 * back 1.0, so later screens start unscaled.
 */
#include "game/pace_control.h"

#include "game/cut_in_skip.h"
#include "game/preferences_holder.h"
#include "platform/engine.h"

namespace reversi::game {

void PaceControl::Update() {
  const bool quick = Preferences().quickPace;
  engine().timeScale = quick ? QUICK : 1.0;
  if (quick && engine().input().pressedThisFrame()) cut_in_skip::Request();
}

void PaceControl::OnDestroy() { engine().timeScale = 1.0; }

}  // namespace reversi::game
