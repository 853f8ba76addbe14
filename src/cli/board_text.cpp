/*
 * Draws a board as plain text, filling a grid of characters first so that marks can replace cells
 * before the lines are joined.
 */
#include "cli/board_text.h"

namespace reversi::cli {

std::string DrawBoard(const Reversi& board, const OptionalPositions& marks) {
  char cells[8][8];
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const Stone s = board.GetStone(r, c);
      cells[r][c] = s == Stone::BLACK ? 'X' : s == Stone::WHITE ? 'O' : '.';
    }
  }
  if (marks) {
    // Marks hide a stone on the same square; rows and columns must be 0 to 7.
    for (const Position& p : *marks) cells[p.row][p.col] = '*';
  }
  std::string text = "  a b c d e f g h\n";
  for (int r = 0; r < 8; ++r) {
    text += static_cast<char>('1' + r);
    for (int c = 0; c < 8; ++c) {
      text += ' ';
      text += cells[r][c];
    }
    text += '\n';
  }
  return text;
}

}  // namespace reversi::cli
