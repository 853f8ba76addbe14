#pragma once
#include <stdexcept>

#include "rules/bitboard.h"
#include "rules/position_list.h"
#include "rules/stone.h"

namespace reversi {

// A rule operation called with a square outside the board.
class OutOfBoardError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// PutStone without flips or FlipStone without a list: a caller error.
class MissingListError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The game board: the 8x8 position of a match and the rule questions about it.
// It knows nothing of turns; callers take moves from GetMobilityPositions or
// test GetFlipPositions first.
class Reversi {
 public:
  static constexpr int SIZE = 8;

  Reversi();  // the starting position

  void PutStone(int row, int col, bool isBlack);
  void RemoveStone(int row, int col);
  void FlipStone(const OptionalPositions& flipPositions, bool isBlack);
  // Flips in direction order (up, down, left, right, up-left, up-right,
  // down-right, down-left), nearest disc first; none when nothing flips.
  OptionalPositions GetFlipPositions(int row, int col, bool isBlack) const;
  // Legal moves in row-major order; none when there is no move.
  OptionalPositions GetMobilityPositions(bool isBlack) const;
  Stone GetStone(int row, int col) const;
  void SetStone(int row, int col, Stone stone);
  Reversi Clone() const { return *this; }

  // Bit views for fast callers (perft, playouts, counting).
  bitboard::Bits Own(bool isBlack) const { return isBlack ? black_ : white_; }
  // Every non-empty square that is not the mover's counts as the opponent's.
  bitboard::Bits Opponent(bool isBlack) const { return (isBlack ? white_ : black_) | other_; }
  int Count(Stone stone) const;

 private:
  static int CheckedSquare(int row, int col);

  bitboard::Bits black_ = 0;
  bitboard::Bits white_ = 0;
  bitboard::Bits other_ = 0;  // squares holding Stone::COUNT, written only by SetStone
};

}  // namespace reversi
