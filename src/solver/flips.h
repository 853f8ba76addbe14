#pragma once
// Flips by rays: for each square the squares of its eight rays, so the discs
// a move turns over are found with one lowest- or highest-bit step per
// direction instead of a fill.
#include <array>
#include <bit>

#include "rules/bitboard.h"

namespace reversi::solver {

using bitboard::Bits;

struct Rays {
  // Rays toward higher bits (right, down-left, down, down-right) and toward
  // lower bits (left, up-right, up, up-left), each without the square.
  std::array<std::array<Bits, 4>, 64> up{};
  std::array<std::array<Bits, 4>, 64> down{};
};

constexpr Rays MakeRays() {
  Rays r;
  constexpr int steps[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};  // (row, col) toward higher bits
  for (int sq = 0; sq < 64; ++sq) {
    for (int d = 0; d < 4; ++d) {
      for (int sign = 1; sign >= -1; sign -= 2) {
        Bits ray = 0;
        int row = sq / 8 + sign * steps[d][0], col = sq % 8 + sign * steps[d][1];
        for (; row >= 0 && row < 8 && col >= 0 && col < 8;
             row += sign * steps[d][0], col += sign * steps[d][1]) {
          ray |= Bits{1} << (row * 8 + col);
        }
        (sign > 0 ? r.up : r.down)[sq][d] = ray;
      }
    }
  }
  return r;
}

inline constexpr Rays RAYS = MakeRays();

// Discs of `opp` that `own` turns over by playing the empty `square`.
inline Bits FlipsOf(Bits own, Bits opp, int square) {
  Bits flips = 0;
  for (int d = 0; d < 4; ++d) {
    const Bits up = RAYS.up[square][d];
    const Bits upStop = up & ~opp;
    const Bits upFirst = upStop & (0 - upStop);
    flips |= ((upFirst - 1) & up) & (0 - static_cast<Bits>((upFirst & own) != 0));

    const Bits down = RAYS.down[square][d];
    // Bit 0 keeps the highest-bit step defined when the ray ends in opponent's
    // discs; it is no own disc of the ray then (a1 is on the ray as an
    // opponent's disc, or off it).
    const Bits downFirst = Bits{1} << (63 - std::countl_zero((down & ~opp) | 1));
    flips |=
        (down & ~((downFirst << 1) - 1)) & (0 - static_cast<Bits>((downFirst & own & down) != 0));
  }
  return flips;
}

}  // namespace reversi::solver
