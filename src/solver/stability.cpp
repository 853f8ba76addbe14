#include "solver/stability.h"

#include <array>

namespace reversi::solver {
namespace {

using bitboard::Bits;
using bitboard::NOT_COL_A;
using bitboard::NOT_COL_H;

// Squares whose horizontal, vertical and two diagonal lines are full.
struct FullLines {
  Bits horizontal, vertical, diagonal, antiDiagonal;
};

Bits FullHorizontal(Bits filled) {
  Bits f = filled;
  f &= f >> 1;
  f &= f >> 2;
  f &= f >> 4;
  f &= 0x0101010101010101ULL;
  return f * 0xffULL;
}

Bits FullVertical(Bits filled) {
  Bits f = filled;
  f &= f >> 8;
  f &= f >> 16;
  f &= f >> 32;
  f &= 0xffULL;
  return f * 0x0101010101010101ULL;
}

// The 15 lines of a diagonal direction: (row + 1, col + 1) for STEP 9,
// (row + 1, col - 1) for STEP 7, each from its top or side square.
template <int STEP>
constexpr std::array<Bits, 15> DiagonalLines() {
  std::array<Bits, 15> lines{};
  int n = 0;
  for (int start = 0; start < 64; ++start) {
    const int row = start / 8, col = start % 8;
    const int dc = STEP == 9 ? 1 : -1;
    if (row != 0 && col != (STEP == 9 ? 0 : 7)) continue;
    for (int r = row, c = col; r < 8 && c >= 0 && c < 8; ++r, c += dc) {
      lines[n] |= Bits{1} << (r * 8 + c);
    }
    ++n;
  }
  return lines;
}

template <int STEP>
Bits FullDiagonal(Bits filled) {
  static constexpr std::array<Bits, 15> LINES = DiagonalLines<STEP>();
  Bits full = 0;
  for (const Bits line : LINES) {
    if ((filled & line) == line) full |= line;
  }
  return full;
}

FullLines FullLinesOf(Bits filled) {
  return {FullHorizontal(filled), FullVertical(filled), FullDiagonal<9>(filled),
          FullDiagonal<7>(filled)};
}

constexpr Bits EDGES = 0xff818181818181ffULL;

}  // namespace

Bits StableDiscs(Bits own, Bits opp) {
  const FullLines full = FullLinesOf(own | opp);
  // Grown from nothing: the first round finds the corners and the discs
  // whose four lines are full or end at the edge.
  Bits stable = 0;
  for (;;) {
    const Bits horizontal =
        full.horizontal | ((stable << 1) & NOT_COL_A) | ((stable >> 1) & NOT_COL_H);
    const Bits vertical = full.vertical | (stable << 8) | (stable >> 8);
    const Bits diagonal = full.diagonal | ((stable << 9) & NOT_COL_A) | ((stable >> 9) & NOT_COL_H);
    const Bits anti = full.antiDiagonal | ((stable << 7) & NOT_COL_H) | ((stable >> 7) & NOT_COL_A);
    // Off-board neighbours hold an edge disc along the lines that leave the board.
    const Bits edgeH = 0x8181818181818181ULL, edgeV = 0xff000000000000ffULL;
    const Bits next = stable | (own & (horizontal | edgeH) & (vertical | edgeV) &
                                (diagonal | EDGES) & (anti | EDGES));
    if (next == stable) return stable;
    stable = next;
  }
}

}  // namespace reversi::solver
