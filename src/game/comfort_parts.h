#pragma once
// The game screen's parts for take-back, keyboard, marks and hints, added
// to the screen once its own layout stands.
#include "layout/layout.h"
#include "platform/engine.h"

namespace reversi::game {

// `onCanvas` builds on the screen's canvas.
void AddComfortParts(platform::Engine& e, const layout::BuildOptions& onCanvas,
                     platform::GameObject* controller);

}  // namespace reversi::game
