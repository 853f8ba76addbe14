/*
 * Moves whole boards with bit operations, where one byte is one row, and picks the least of the
 * eight images as the common form. Three basic moves, combined by the bits of k, give all eight.
 */
#include "learning/board_symmetry.h"

#include <tuple>

namespace reversi::learning {

std::uint64_t FlipRows(std::uint64_t b) { return __builtin_bswap64(b); }

std::uint64_t MirrorCols(std::uint64_t b) {
  constexpr std::uint64_t K1 = 0x5555555555555555ULL;
  constexpr std::uint64_t K2 = 0x3333333333333333ULL;
  constexpr std::uint64_t K4 = 0x0f0f0f0f0f0f0f0fULL;
  // Swaps neighbouring bits, then pairs, then halves of each byte: column 0 goes to 1, then 3,
  // then 7.
  b = ((b >> 1) & K1) | ((b & K1) << 1);
  b = ((b >> 2) & K2) | ((b & K2) << 2);
  return ((b >> 4) & K4) | ((b & K4) << 4);
}

std::uint64_t Transpose(std::uint64_t b) {
  // Three delta swaps: 4x4 blocks, then 2x2, then single squares.
  constexpr std::uint64_t K4 = 0x0f0f0f0f00000000ULL;
  constexpr std::uint64_t K2 = 0x3333000033330000ULL;
  constexpr std::uint64_t K1 = 0x5500550055005500ULL;
  // A shift of 28 is four rows less four columns; 14 and 7 do the same for two and one. In the
  // last swap (0, 1), bit 1, trades with (1, 0), bit 8.
  std::uint64_t t = K4 & (b ^ (b << 28));
  b ^= t ^ (t >> 28);
  t = K2 & (b ^ (b << 14));
  b ^= t ^ (t >> 14);
  t = K1 & (b ^ (b << 7));
  return b ^ t ^ (t >> 7);
}

namespace {

std::uint64_t Apply(std::uint64_t b, int k) {
  // The order is part of what k means: 5 takes (r, c) to (7 - r, c), then to (c, 7 - r), a quarter
  // turn.
  if (k & 1) b = FlipRows(b);
  if (k & 2) b = MirrorCols(b);
  if (k & 4) b = Transpose(b);
  return b;
}

}  // namespace

DiscBoards ApplySymmetry(const DiscBoards& d, int k) {
  return {Apply(d.black, k), Apply(d.white, k)};
}

DiscBoards Canonical(const DiscBoards& d) {
  DiscBoards best = d;
  for (int k = 1; k < 8; ++k) {
    const DiscBoards image = ApplySymmetry(d, k);
    if (std::tie(image.black, image.white) < std::tie(best.black, best.white)) best = image;
  }
  return best;
}

}  // namespace reversi::learning
