#pragma once
// A plain minimax over the game board, slow and obviously right, to check
// the review's exact values against; and the game positions of the tests.
#include <string>
#include <vector>

#include "ai/weights.h"
#include "rules/notation.h"
#include "rules/replay.h"

namespace reversi::review::test {

// The exact final disc difference for `blackToMove` (64 for a side left
// alone), both sides playing perfectly; passes as the rules make them.
int ExactValue(const Reversi& board, bool blackToMove);

// The setup reached by the first `count` moves of `moves` from the start.
BoardSetup SetupAfter(const std::vector<Position>& moves, std::size_t count);

// The moves of game `game` (from 1) of a shared WTHOR file.
std::vector<Position> WthorMoves(const std::string& file, std::size_t game);

ai::WeightSource TestWeights();

}  // namespace reversi::review::test
