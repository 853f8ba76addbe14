#pragma once
// What a script sees of the program: the loaded scenes bottom to top and, on
// the game screen, the position, the moves so far, whose turn it is, the help
// window and the options in memory.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine.h"

namespace reversi::game {

nlohmann::ordered_json StateProbe(const platform::Engine& e);

// A layer above the game adds a section of its own under `key`; a section
// that returns null is left out.
using StateSection = std::function<nlohmann::ordered_json(const platform::Engine&)>;
void AddStateSection(const std::string& key, StateSection section);

}  // namespace reversi::game
