#pragma once
// The game screen's parts for take-back, keyboard, marks and hints, added
// to the screen once its own layout stands.
#include "platform/engine.h"

namespace reversi::game {

void AddComfortParts(platform::Engine& e, platform::GameObject* ui, float half,
                     platform::GameObject* controller);

}  // namespace reversi::game
