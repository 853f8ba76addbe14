#pragma once
// What a script sees of the program: the loaded scenes bottom to top and, on
// the game screen, the position, the moves so far, whose turn it is, the help
// window and the options in memory.
#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace reversi::game {

nlohmann::ordered_json StateProbe(const platform::Engine& e);

}  // namespace reversi::game
