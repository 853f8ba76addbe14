#pragma once
#include <string>

#include "rules/notation.h"

namespace reversi::cli {

constexpr const char* POSITION_HELP =
    "start from a position: 64 characters X (black), O (white), - (empty) from a1 to h8, "
    "a space and the side to move X or O";

// The start position, or the one given with --position; a bad one ends the command.
BoardSetup StartSetup(const std::string& positionText);

}  // namespace reversi::cli
