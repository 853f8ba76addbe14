#pragma once
#include <string>

#include "rules/reversi.h"

namespace reversi::cli {

// The board as the terminal shows it: X black, O white, * a legal move of
// the side to move (none marked when `marks` is empty).
std::string DrawBoard(const Reversi& board, const OptionalPositions& marks);

}  // namespace reversi::cli
