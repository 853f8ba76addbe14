#pragma once
// The move choices of the low levels, on the game board: a uniformly drawn
// legal move (level 1) and random playouts per legal move (levels 2-3, and
// the fallback when a search result is unusable).
#include <atomic>
#include <random>

#include "rules/position.h"
#include "rules/reversi.h"

namespace reversi::ai {

// The engine's uniform random integers.
using PlayoutRandom = std::mt19937;

// N random games per legal move: 100 at level 2, 10000 at every other level.
constexpr int MonteCarloGames(int level) { return level == 2 ? 100 : 10000; }

// Level 1: a legal move of `isBlackTurn` drawn uniformly (the side has one).
Position RandomPut(const Reversi& reversi, bool isBlackTurn, PlayoutRandom& random);

// One random game to its end on `rev`, `isBlack` having just moved: each
// turn the other colour moves if it can, else the same colour, else the game
// is over. +1, -1 or 0 as the discs of `isBlackTurn` (the computer's colour)
// outnumber the other colour's, are fewer, or equal.
int PlayOut(Reversi& rev, bool isBlack, bool isBlackTurn, PlayoutRandom& random);

// For each legal move in list order, the sum of N playouts each from its own
// copy of the position after the move; the first move whose sum is strictly
// greater than every earlier one. A raised `abort` ends it with
// SearchAborted.
Position MonteCarloSearch(const Reversi& reversi, bool isBlackTurn, int level,
                          PlayoutRandom& random, const std::atomic<bool>* abort = nullptr);

}  // namespace reversi::ai
