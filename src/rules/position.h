#pragma once
#include <compare>
#include <cstdint>

namespace reversi {

// One square: row 0 is the top row as shown, col 0 the left column
// (col a-h, row 1-8 in the usual notation, so (2, 3) is d3).
struct Position {
  std::int32_t row = 0;
  std::int32_t col = 0;

  constexpr Position() = default;
  constexpr Position(std::int32_t row, std::int32_t col) : row(row), col(col) {}

  constexpr bool IsOnBoard() const { return row >= 0 && row < 8 && col >= 0 && col < 8; }
  // Square number row * 8 + col, as used by the search and the tactics code.
  constexpr int Square() const { return row * 8 + col; }
  static constexpr Position FromSquare(int square) { return {square / 8, square % 8}; }

  friend constexpr auto operator<=>(const Position&, const Position&) = default;
};

}  // namespace reversi
