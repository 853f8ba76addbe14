#pragma once
// Slow, obviously correct references for the computer player's fast kernels:
// an eight-direction flip scan on a plain grid, line and pattern indices read
// square by square, and a plain minimax of the final disc difference.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ai/board.h"
#include "rules/stone.h"

namespace reversi::ai::test {

using Grid = std::array<Stone, 64>;

Grid StartGrid();
Stone Opponent(Stone s);
// Discs flipped by `s` playing `square` (empty), nearest first per direction.
std::vector<int> RefFlips(const Grid& g, int square, Stone s);
std::vector<int> RefMoves(const Grid& g, Stone s);  // row-major
void RefPlay(Grid& g, int square, Stone s);
// Digits of a list of squares as a base-3 number, first square most significant.
int RefIndex(const Grid& g, const std::vector<int>& squares);
std::vector<int> RowSquares(int row);
std::vector<int> ColSquares(int col);
std::vector<int> UpDiagSquares(int i);    // row + col = i + 2, increasing column
std::vector<int> DownDiagSquares(int i);  // col - row = i - 5, increasing column
// Edge-anchored black discs along the four edges (each corner counted once).
int RefFixCount(const Grid& g, Stone s);
// Perfect-play final disc difference for `forBlack`'s side, black to move when
// `blackToMove`; passes and the end as in the game; empties count for
// nobody and a wiped-out side scores -64 (+64 for the other side).
int RefExact(Grid g, bool blackToMove, bool forBlack);
// The same value by a plain minimax over the game board's bitboards (no
// pruning), for the deeper cases.
int RefExactBits(const Grid& g, bool blackToMove, bool forBlack);
// Exact value for the side to move by textbook alpha-beta over bitboards,
// with either scoring: empties for nobody (this game's search) or empties to
// the winner (the FForum files).
int RefSolve(const Grid& g, bool blackToMove, bool emptiesToWinner);

// A position reached by `moves` random legal moves from the start (fewer if
// the game ends), with the side to move.
struct RandomGame {
  Grid grid;
  bool blackToMove = true;
  bool finished = false;
  int played = 0;
};
RandomGame PlayRandom(std::mt19937_64& rng, int moves);
Grid GridOf(const Board& b);
// Board set up from "rows0..7 with / " in X/O/. form.
Grid ParseRows(const std::string& rows);
std::string GridText(const Grid& g);

}  // namespace reversi::ai::test
