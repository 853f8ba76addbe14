#pragma once
// Text forms of squares, move lists and positions: "d3" is (row 2, col 3);
// a position is 64 characters from a1 to h8 (X black, O white, - or . empty)
// and the side to move, as in .obf files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/position.h"
#include "rules/reversi.h"

namespace reversi {

std::string SquareName(Position p);
std::optional<Position> ParseSquare(std::string_view text);  // case-insensitive

// A parse result: a value, or a message saying what was wrong.
template <typename T>
struct Parsed {
  std::optional<T> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

// "f5d6c3" -> squares; the error names the move number and the text.
Parsed<std::vector<Position>> ParseMoveList(std::string_view text);

struct BoardSetup {
  Reversi board;
  bool isBlackToMove = true;
  int Discs() const { return 64 - board.Count(Stone::NONE); }
};

// "BOARD SIDE"; '/' and spaces inside the board are ignored, so rows may be
// written "XXXXXXXX/.OXXXXXX/...".
Parsed<BoardSetup> ParseBoardSetup(std::string_view text);
std::string BoardSetupText(const BoardSetup& setup);

}  // namespace reversi
