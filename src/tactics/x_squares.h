#pragma once
// The four X-squares, each diagonally next to its corner.
#include <array>

#include "rules/position.h"

namespace reversi::tactics {

struct XSquare {
  Position x;
  Position corner;
};

constexpr std::array<XSquare, 4> X_SQUARES = {
    {{{1, 1}, {0, 0}}, {{1, 6}, {0, 7}}, {{6, 1}, {7, 0}}, {{6, 6}, {7, 7}}}};

// The X-square at (row, col), or null.
constexpr const XSquare* XSquareAt(int row, int col) {
  for (const XSquare& x : X_SQUARES) {
    if (x.x == Position(row, col)) return &x;
  }
  return nullptr;
}

}  // namespace reversi::tactics
