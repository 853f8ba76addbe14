#pragma once
// The result dialog's parts for a match with help: the line saying that it
// earned no points, and the take-back button that reopens the match.
#include "platform/engine.h"

namespace reversi::game {

void AddResultComforts(platform::Engine& e, platform::GameObject* root);

}  // namespace reversi::game
