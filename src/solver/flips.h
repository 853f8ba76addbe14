#pragma once
// Flips by rays: for each square the squares of its eight rays, so the discs
// a move turns over are found with one lowest- or highest-bit step per
// direction instead of a fill.
#include <array>
#include <bit>
#include <cstdint>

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

// On a board whose only empty square is the move's, the discs a move turns
// over depend on the mover's discs alone: counted line by line from a byte
// per line, every 0 bit being the other side's disc (or off the board, at
// the ends of a diagonal, where nothing is ever bracketed).
struct LastFlips {
  std::array<std::array<std::uint8_t, 256>, 8> count{};  // [position in line][mover's line bits]
  struct Lines {
    Bits diagonal, antiDiagonal;  // through the square: row - col and row + col constant
  };
  std::array<Lines, 64> lines{};
};

constexpr LastFlips MakeLastFlips() {
  LastFlips t;
  for (int pos = 0; pos < 8; ++pos) {
    for (int b = 0; b < 256; ++b) {
      int total = 0;
      for (int dir = -1; dir <= 1; dir += 2) {
        int run = 0, k = pos + dir;
        for (; k >= 0 && k < 8 && !((b >> k) & 1); k += dir) ++run;
        if (k >= 0 && k < 8) total += run;
      }
      t.count[pos][b] = static_cast<std::uint8_t>(total);
    }
  }
  for (int sq = 0; sq < 64; ++sq) {
    for (int other = 0; other < 64; ++other) {
      const int dr = other / 8 - sq / 8, dc = other % 8 - sq % 8;
      if (dr == dc) t.lines[sq].diagonal |= Bits{1} << other;
      if (dr == -dc) t.lines[sq].antiDiagonal |= Bits{1} << other;
    }
  }
  return t;
}

inline constexpr LastFlips LAST_FLIPS = MakeLastFlips();

// How many discs `mover` turns over by playing `square`, the only empty one.
inline int LastFlipCount(Bits mover, int square) {
  const int row = square / 8, col = square % 8;
  const auto& count = LAST_FLIPS.count;
  const LastFlips::Lines& l = LAST_FLIPS.lines[square];
  const unsigned rowBits = (mover >> (8 * row)) & 0xff;
  const unsigned colBits = (((mover >> col) & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56;
  // A diagonal's squares gathered by column: one per column, so no carries.
  const unsigned diagBits = ((mover & l.diagonal) * 0x0101010101010101ULL) >> 56;
  const unsigned antiBits = ((mover & l.antiDiagonal) * 0x0101010101010101ULL) >> 56;
  return count[col][rowBits] + count[row][colBits] + count[col][diagBits] + count[col][antiBits];
}

}  // namespace reversi::solver
