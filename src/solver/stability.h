#pragma once
// Discs that can never be turned over: a lower bound on a side's final count,
// which bounds the value and cuts off hopeless windows.
#include "rules/bitboard.h"

namespace reversi::solver {

// Stable discs of `own` (the opponent's discs `opp`): grown from the edges
// and the full lines, a disc is stable when along each of the four lines
// through it the line is full or a neighbour on that line is a stable own disc.
bitboard::Bits StableDiscs(bitboard::Bits own, bitboard::Bits opp);

}  // namespace reversi::solver
