/*
 * Counts leaf positions by recursion on plain bit sets, swapping own and opp at each ply so that
 * the side to move comes first.
 */
#include "rules/perft.h"

#include <bit>

namespace reversi {

using bitboard::Bits;

std::uint64_t Perft(Bits own, Bits opp, int depth) {
  if (depth == 0) return 1;
  Bits moves = bitboard::Mobility(own, opp);
  if (moves == 0) {
    if (bitboard::Mobility(opp, own) == 0) return 1;
    return Perft(opp, own, depth - 1);
  }
  // Bulk count: each move's child is a leaf.
  if (depth == 1) return static_cast<std::uint64_t>(bitboard::Count(moves));
  std::uint64_t leaves = 0;
  // Clears the lowest set bit, which is the square just played.
  for (; moves; moves &= moves - 1) {
    const int square = std::countr_zero(moves);
    const Bits flips = bitboard::Flips(own, opp, square);
    leaves += Perft(opp ^ flips, own | flips | bitboard::Bit(square), depth - 1);
  }
  return leaves;
}

}  // namespace reversi
