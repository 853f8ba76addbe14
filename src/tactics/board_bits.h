#pragma once
// Square sets of the game board as 64-bit masks (bit row * 8 + col), for the
// detector's region, group and neighbour questions.
#include <bit>

#include "rules/bitboard.h"
#include "rules/position_list.h"
#include "rules/reversi.h"

namespace reversi::tactics::board_bits {

using bitboard::Bit;
using bitboard::Bits;

inline Bits BitOf(Position p) { return Bit(p.Square()); }
inline Bits BitOf(int row, int col) { return Bit(row * 8 + col); }

inline Bits Occupied(const Reversi& board) { return board.Own(true) | board.Opponent(true); }
inline Bits Empty(const Reversi& board) { return ~Occupied(board); }

// Every square next to one of `b` in the four straight directions, or in all eight.
inline Bits Neighbours4(Bits b) {
  using namespace bitboard;
  return Shift(b, UP) | Shift(b, DOWN) | Shift(b, LEFT) | Shift(b, RIGHT);
}
inline Bits Neighbours8(Bits b) {
  using namespace bitboard;
  return Neighbours4(b) | Shift(b, UP_LEFT) | Shift(b, UP_RIGHT) | Shift(b, DOWN_RIGHT) |
         Shift(b, DOWN_LEFT);
}

// The part of `within` connected to `seed` through four or eight directions.
inline Bits Flood4(Bits seed, Bits within) {
  Bits region = seed & within;
  for (Bits grown = region;; region = grown) {
    grown = (region | Neighbours4(region)) & within;
    if (grown == region) return region;
  }
}
inline Bits Flood8(Bits seed, Bits within) {
  Bits region = seed & within;
  for (Bits grown = region;; region = grown) {
    grown = (region | Neighbours8(region)) & within;
    if (grown == region) return region;
  }
}

inline int LowestSquare(Bits b) { return std::countr_zero(b); }
inline int Count(Bits b) { return std::popcount(b); }

// The squares of a mask in row-major order.
inline PositionList Positions(Bits b) {
  PositionList list;
  for (; b; b &= b - 1) list.push_back(Position::FromSquare(std::countr_zero(b)));
  return list;
}

template <typename Range>
Bits MaskOf(const Range& positions) {
  Bits b = 0;
  for (const Position& p : positions) b |= BitOf(p);
  return b;
}

}  // namespace reversi::tactics::board_bits
