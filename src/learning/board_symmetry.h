#pragma once
// The eight symmetries of the board on bitboards (bit row * 8 + col), and a
// canonical form of a position under them, so that a position and its
// rotations and mirror images are kept once.
#include <cstdint>

namespace reversi::learning {

struct DiscBoards {
  std::uint64_t black = 0;
  std::uint64_t white = 0;
  friend bool operator==(const DiscBoards&, const DiscBoards&) = default;
};

std::uint64_t FlipRows(std::uint64_t b);    // row r -> 7 - r
std::uint64_t MirrorCols(std::uint64_t b);  // col c -> 7 - c
std::uint64_t Transpose(std::uint64_t b);   // (r, c) -> (c, r)

// Symmetry k (0 ... 7; 0 is the identity) applied to both colours.
DiscBoards ApplySymmetry(const DiscBoards& d, int k);

// The least of the eight images, ordered by (black, white).
DiscBoards Canonical(const DiscBoards& d);

}  // namespace reversi::learning
