#pragma once
// Perft through the search board's PutStone/Undo, counted as the game board's
// perft counts: a forced pass is a ply, a finished game one leaf at every
// greater depth.
#include <cstdint>

#include "ai/board.h"

namespace reversi::ai {

// Leaves `depth` plies ahead of `board` (whose side to move has a move, or
// the game is finished). The board is left as it was.
std::uint64_t SearchBoardPerft(Board& board, int depth);

}  // namespace reversi::ai
