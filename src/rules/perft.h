#pragma once
#include <cstdint>

#include "rules/bitboard.h"

namespace reversi {

// Leaf positions `depth` plies ahead. A forced pass counts as a ply; a
// finished game is one leaf at every greater depth.
std::uint64_t Perft(bitboard::Bits own, bitboard::Bits opp, int depth);

}  // namespace reversi
