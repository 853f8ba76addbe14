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
    case UP:
      return b >> 8;
    case DOWN:
      return b << 8;
    case LEFT:
      return (b >> 1) & NOT_COL_H;
    case RIGHT:
      return (b << 1) & NOT_COL_A;
    case UP_LEFT:
      return (b >> 9) & NOT_COL_H;
    case UP_RIGHT:
      return (b >> 7) & NOT_COL_A;
    case DOWN_RIGHT:
      return (b << 9) & NOT_COL_A;
    case DOWN_LEFT:
      return (b << 7) & NOT_COL_H;
  }
  return 0;
}

// Squares reachable from `gen` by repeated steps of `shift` bits through the
// squares of `pro` (Kogge-Stone occluded fill); positive shifts go left.
template <int SHIFT>
constexpr Bits Fill(Bits gen, Bits pro) {
  if constexpr (SHIFT > 0) {
    gen |= pro & (gen << SHIFT);
    pro &= pro << SHIFT;
    gen |= pro & (gen << (2 * SHIFT));
    pro &= pro << (2 * SHIFT);
    gen |= pro & (gen << (4 * SHIFT));
  } else {
    gen |= pro & (gen >> -SHIFT);
    pro &= pro >> -SHIFT;
    gen |= pro & (gen >> (-2 * SHIFT));
    pro &= pro >> (-2 * SHIFT);
    gen |= pro & (gen >> (-4 * SHIFT));
  }
  return gen;
}

template <int SHIFT>
constexpr Bits Step(Bits b) {
  if constexpr (SHIFT > 0) {
    return b << SHIFT;
  } else {
    return b >> -SHIFT;
  }
}

// Legal moves of `own` against `opp`: empty squares from which a line of
// opponent discs runs to an own disc.
inline Bits Mobility(Bits own, Bits opp) {
  const Bits inner = opp & NOT_COL_A & NOT_COL_H;  // guards the horizontal wrap
  auto dir = [&]<int S>(Bits pro) { return Step<S>(Fill<S>(own, pro) & pro); };
  const Bits moves = dir.operator()<1>(inner) | dir.operator()<-1>(inner) | dir.operator()<8>(opp) |
                     dir.operator()<-8>(opp) | dir.operator()<7>(inner) |
                     dir.operator()<-7>(inner) | dir.operator()<9>(inner) |
                     dir.operator()<-9>(inner);
  return moves & ~(own | opp);
}

// Discs of `opp` flipped by `own` playing `square` (an empty square): in
// each direction the run of opponent discs from the square, kept when an own
// disc closes it.
inline Bits Flips(Bits own, Bits opp, int square) {
  const Bits move = Bit(square);
  const Bits inner = opp & NOT_COL_A & NOT_COL_H;
  auto dir = [&]<int S>(Bits pro) -> Bits {
    const Bits run = Fill<S>(move, pro) & pro;
    return (Step<S>(run | move) & own) ? run : 0;
  };
  return dir.operator()<1>(inner) | dir.operator()<-1>(inner) | dir.operator()<8>(opp) |
         dir.operator()<-8>(opp) | dir.operator()<7>(inner) | dir.operator()<-7>(inner) |
         dir.operator()<9>(inner) | dir.operator()<-9>(inner);
}

}  // namespace reversi::bitboard
