#pragma once
// Bit-parallel move generation for the game board: bit (row * 8 + col) is one
// square, so a1 is bit 0 and h8 bit 63.
#include <bit>
#include <cstdint>

namespace reversi::bitboard {

using Bits = std::uint64_t;

constexpr Bits NOT_COL_A = 0xfefefefefefefefeULL;  // clears column a (col 0)
constexpr Bits NOT_COL_H = 0x7f7f7f7f7f7f7f7fULL;  // clears column h (col 7)

constexpr Bits Bit(int square) { return Bits{1} << square; }
inline int Count(Bits b) { return std::popcount(b); }

// Shifts every square one step in a direction; squares leaving the board vanish.
// The eight directions in the order the game board lists flips.
enum Dir { UP, DOWN, LEFT, RIGHT, UP_LEFT, UP_RIGHT, DOWN_RIGHT, DOWN_LEFT };

constexpr Bits Shift(Bits b, Dir d) {
  switch (d) {
    case UP: return b >> 8;
    case DOWN: return b << 8;
    case LEFT: return (b >> 1) & NOT_COL_H;
    case RIGHT: return (b << 1) & NOT_COL_A;
    case UP_LEFT: return (b >> 9) & NOT_COL_H;
    case UP_RIGHT: return (b >> 7) & NOT_COL_A;
    case DOWN_RIGHT: return (b << 9) & NOT_COL_A;
    case DOWN_LEFT: return (b << 7) & NOT_COL_H;
  }
  return 0;
}

// Legal moves of `own` against `opp`: empty squares from which a line of
// opponent discs runs to an own disc.
inline Bits Mobility(Bits own, Bits opp) {
  const Bits empty = ~(own | opp);
  const Bits inner = opp & NOT_COL_A & NOT_COL_H;  // guards the horizontal wrap
  Bits moves = 0;
  auto spread = [&](int shift, Bits mask) {
    Bits l = mask & (own << shift);
    Bits r = mask & (own >> shift);
    for (int i = 0; i < 5; ++i) {
      l |= mask & (l << shift);
      r |= mask & (r >> shift);
    }
    moves |= (l << shift) | (r >> shift);
  };
  spread(1, inner);
  spread(8, opp);
  spread(7, inner);
  spread(9, inner);
  return moves & empty;
}

// Discs of `opp` flipped by `own` playing `square` (an empty square).
inline Bits Flips(Bits own, Bits opp, int square) {
  const Bits start = Bit(square);
  Bits flips = 0;
  for (int d = UP; d <= DOWN_LEFT; ++d) {
    Bits line = 0;
    Bits x = Shift(start, static_cast<Dir>(d));
    while (x & opp) {
      line |= x;
      x = Shift(x, static_cast<Dir>(d));
    }
    if (x & own) flips |= line;
  }
  return flips;
}

}  // namespace reversi::bitboard
