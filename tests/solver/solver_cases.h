#pragma once
// Random endgame positions for the solver's tests, as bitboards of the side
// to move.
#include <random>

#include "../ai/reference.h"
#include "rules/bitboard.h"

namespace reversi::solver::test {

using ai::test::Grid;
using bitboard::Bits;

struct Case {
  Grid grid;
  bool blackToMove;
  Bits own, opp;
};

inline Case CaseOf(const Grid& grid, bool blackToMove) {
  Case c{grid, blackToMove, 0, 0};
  const Stone mine = blackToMove ? Stone::BLACK : Stone::WHITE;
  for (int sq = 0; sq < 64; ++sq) {
    if (grid[sq] == mine) {
      c.own |= bitboard::Bit(sq);
    } else if (grid[sq] != Stone::NONE) {
      c.opp |= bitboard::Bit(sq);
    }
  }
  return c;
}

// A position of a seeded random game with `empties` empty squares whose side
// to move has a move.
inline Case RandomCase(std::mt19937_64& rng, int empties) {
  for (;;) {
    const ai::test::RandomGame g = ai::test::PlayRandom(rng, 60 - empties);
    if (g.finished) continue;
    const Case c = CaseOf(g.grid, g.blackToMove);
    if (64 - bitboard::Count(c.own | c.opp) == empties) return c;
  }
}

inline std::string Text(const Case& c) {
  return ai::test::GridText(c.grid) + (c.blackToMove ? " black" : " white") + " to move";
}

}  // namespace reversi::solver::test
