/*
 * Keeps the board as three bit sets, one bit per square at row * 8 + col, and answers the rule
 * questions from them. A square is in at most one set, and in none when empty, so each write
 * clears the sets it does not fill. Public calls that take a row and col go through CheckedSquare,
 * which throws before a bad shift can happen.
 */
#include "rules/reversi.h"

#include <string>

namespace reversi {

using bitboard::Bit;
using bitboard::Bits;

// Black starts on e4 and d5, white on d4 and e5.
Reversi::Reversi()
    : black_(Bit(3 * 8 + 4) | Bit(4 * 8 + 3)), white_(Bit(3 * 8 + 3) | Bit(4 * 8 + 4)) {}

int Reversi::CheckedSquare(int row, int col) {
  if (!Position(row, col).IsOnBoard()) {
    throw OutOfBoardError("square (" + std::to_string(row) + ", " + std::to_string(col) +
                          ") is outside the board");
  }
  return row * 8 + col;
}

void Reversi::PutStone(int row, int col, bool isBlack) {
  const int square = CheckedSquare(row, col);
  const Bits flips = bitboard::Flips(Own(isBlack), Opponent(isBlack), square);
  if (flips == 0) throw MissingListError("PutStone on a square that flips nothing");
  // The new disc and the flipped ones change together: added to the mover's set and cleared from
  // the other two.
  const Bits changed = flips | Bit(square);
  if (isBlack) {
    black_ |= changed;
    white_ &= ~changed;
  } else {
    white_ |= changed;
    black_ &= ~changed;
  }
  other_ &= ~changed;
}

void Reversi::RemoveStone(int row, int col) { SetStone(row, col, Stone::NONE); }

void Reversi::FlipStone(const OptionalPositions& flipPositions, bool isBlack) {
  if (!flipPositions) throw MissingListError("FlipStone without a list");
  // All squares are checked before the first is written, so a bad one throws with the board
  // unchanged.
  for (const Position& p : *flipPositions) CheckedSquare(p.row, p.col);
  for (const Position& p : *flipPositions) SetStone(p.row, p.col, OwnStone(isBlack));
}

OptionalPositions Reversi::GetFlipPositions(int row, int col, bool isBlack) const {
  const int square = CheckedSquare(row, col);
  const Bits own = Own(isBlack);
  const Bits opp = Opponent(isBlack);
  PositionList flips;
  for (int d = bitboard::UP; d <= bitboard::DOWN_LEFT; ++d) {
    const auto dir = static_cast<bitboard::Dir>(d);
    Bits x = bitboard::Shift(Bit(square), dir);
    Bits line = 0;
    // Collects the unbroken run of opposing discs next to the square. It flips only if the square
    // after the run holds the mover's own disc.
    while (x & opp) {
      line |= x;
      x = bitboard::Shift(x, dir);
    }
    if (!(x & own)) continue;
    // Walk again to list the run nearest first.
    for (Bits y = bitboard::Shift(Bit(square), dir); y & line; y = bitboard::Shift(y, dir)) {
      flips.push_back(Position::FromSquare(std::countr_zero(y)));
    }
  }
  if (flips.empty()) return std::nullopt;
  return flips;
}

OptionalPositions Reversi::GetMobilityPositions(bool isBlack) const {
  // Built in place and returned by name, so the list is never copied.
  OptionalPositions result(std::in_place);
  result->AppendSquares(bitboard::Mobility(Own(isBlack), Opponent(isBlack)));
  if (result->empty()) result.reset();
  return result;
}

Stone Reversi::GetStone(int row, int col) const {
  const Bits b = Bit(CheckedSquare(row, col));
  if (black_ & b) return Stone::BLACK;
  if (white_ & b) return Stone::WHITE;
  if (other_ & b) return Stone::COUNT;
  return Stone::NONE;
}

void Reversi::SetStone(int row, int col, Stone stone) {
  const Bits b = Bit(CheckedSquare(row, col));
  black_ &= ~b;
  white_ &= ~b;
  other_ &= ~b;
  switch (stone) {
    case Stone::NONE:
      break;
    case Stone::BLACK:
      black_ |= b;
      break;
    case Stone::WHITE:
      white_ |= b;
      break;
    // Stone::COUNT lands here. Such squares count as the opponent's for both colours, through
    // Opponent.
    default:
      other_ |= b;
      break;
  }
}

int Reversi::Count(Stone stone) const {
  switch (stone) {
    case Stone::BLACK:
      return bitboard::Count(black_);
    case Stone::WHITE:
      return bitboard::Count(white_);
    case Stone::NONE:
      // Empty squares have no set of their own, so they are what the three sets leave over.
      return 64 - bitboard::Count(black_ | white_ | other_);
    default:
      return bitboard::Count(other_);
  }
}

}  // namespace reversi
