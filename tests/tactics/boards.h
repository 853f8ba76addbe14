#pragma once
// Positions for the tactics tests, drawn as eight rows from row 0 (rank 1)
// down: X black, O white, . empty.
#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "rules/position_list.h"
#include "rules/reversi.h"

namespace reversi::testing {

inline constexpr std::string_view E = "........";  // an empty row

// After d4 black's c4-g4 wall faces the empty third row; every white reply
// flips a disc of it.
inline constexpr std::array<std::string_view, 8> WALL_BOARD = {E,          E, E, "OXO.XXXO",
                                                               "OOOOOOOO", E, E, E};

inline Reversi BoardOf(const std::array<std::string_view, 8>& rows) {
  Reversi board;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const char ch = rows[r][c];
      board.SetStone(r, c, ch == 'X' ? Stone::BLACK : ch == 'O' ? Stone::WHITE : Stone::NONE);
    }
  }
  return board;
}

inline std::vector<Position> Squares(const OptionalPositions& list) {
  if (!list) return {};
  return {list->begin(), list->end()};
}

inline std::vector<Position> Squares(std::initializer_list<Position> list) { return list; }

// A position reached by random legal moves from the start; `plies` moves
// at most (fewer when the game ends).
inline Reversi RandomGame(std::mt19937_64& rng, int plies, bool* blackToMove = nullptr) {
  Reversi board;
  bool black = true;
  for (int i = 0; i < plies; ++i) {
    auto moves = board.GetMobilityPositions(black);
    if (!moves) {
      black = !black;
      moves = board.GetMobilityPositions(black);
      if (!moves) break;
    }
    const Position p = (*moves)[rng() % moves->size()];
    board.PutStone(p.row, p.col, black);
    black = !black;
  }
  if (blackToMove) *blackToMove = black;
  return board;
}

}  // namespace reversi::testing
