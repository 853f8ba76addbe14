/*
 * Converts squares, move lists and whole positions between text and the rule types. ParseMoveList
 * hands each pair of characters to ParseSquare, while ParseBoardSetup reads the board and then the
 * side to move with one index running through both loops. Bad input comes back as a message in
 * Parsed, not as an exception.
 */
#include "rules/notation.h"

#include <cctype>

namespace reversi {

std::string SquareName(Position p) {
  return {static_cast<char>('a' + p.col), static_cast<char>('1' + p.row)};
}

std::optional<Position> ParseSquare(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  // The cast matters because tolower is undefined for negative char values. Characters out of
  // range need no test here: "i3" gives col 8, which IsOnBoard refuses.
  const int col = std::tolower(static_cast<unsigned char>(text[0])) - 'a';
  const int row = text[1] - '1';
  const Position p(row, col);
  if (!p.IsOnBoard()) return std::nullopt;
  return p;
}

Parsed<std::vector<Position>> ParseMoveList(std::string_view text) {
  std::vector<Position> moves;
  std::string compact;
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
  }
  // An odd length leaves one character over: with 5 characters, two moves are complete and move 5
  // / 2 + 1 = 3 is reported.
  if (compact.size() % 2 != 0) {
    return {std::nullopt, "move " + std::to_string(compact.size() / 2 + 1) + " (\"" +
                              compact.substr(compact.size() - 1) + "\"): incomplete square name"};
  }
  for (std::size_t i = 0; i < compact.size(); i += 2) {
    const std::string name = compact.substr(i, 2);
    const auto square = ParseSquare(name);
    if (!square) {
      return {std::nullopt, "move " + std::to_string(i / 2 + 1) + " (\"" + name +
                                "\"): not a square (columns a-h, rows 1-8)"};
    }
    moves.push_back(*square);
  }
  return {moves, ""};
}

Parsed<BoardSetup> ParseBoardSetup(std::string_view text) {
  BoardSetup setup;
  // Squares filled so far, in row-major order: number 10 goes to row 1, col 2. Skipped characters
  // do not advance it.
  int square = 0;
  std::size_t i = 0;
  for (; i < text.size() && square < 64; ++i) {
    const char c = text[i];
    if (c == '/' || std::isspace(static_cast<unsigned char>(c))) continue;
    Stone stone;
    switch (c) {
      case 'X':
      case 'x':
      case '*':
        stone = Stone::BLACK;
        break;
      case 'O':
      case 'o':
        stone = Stone::WHITE;
        break;
      case '-':
      case '.':
        stone = Stone::NONE;
        break;
      default:
        return {std::nullopt,
                std::string("position: unexpected character '") + c + "' (use X, O, - or .)"};
    }
    setup.board.SetStone(square / 8, square % 8, stone);
    ++square;
  }
  if (square < 64) {
    return {std::nullopt, "position: " + std::to_string(square) + " squares given, 64 needed"};
  }
  std::string side;
  // Continues right after the 64th square. Only white space is skipped now, so a '/' here lands in
  // side and is refused.
  for (; i < text.size(); ++i) {
    if (!std::isspace(static_cast<unsigned char>(text[i]))) side += text[i];
  }
  if (side == "X" || side == "x" || side == "*") {
    setup.isBlackToMove = true;
  } else if (side == "O" || side == "o") {
    setup.isBlackToMove = false;
  } else {
    return {std::nullopt,
            "position: side to move must be X or O after the 64 squares, got \"" + side + "\""};
  }
  return {setup, ""};
}

std::string BoardSetupText(const BoardSetup& setup) {
  std::string text;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const Stone s = setup.board.GetStone(r, c);
      text += s == Stone::BLACK ? 'X' : s == Stone::WHITE ? 'O' : '-';
    }
  }
  text += setup.isBlackToMove ? " X" : " O";
  return text;
}

}  // namespace reversi
