/*
 * Chooses moves by chance alone: one uniform draw, or the best total over many random games per
 * move. Each candidate is played once on a clone, and every game then runs on a further clone,
 * because PlayOut changes the board it is given.
 */
#include "ai/monte_carlo.h"

#include <climits>

#include "ai/search.h"

namespace reversi::ai {
namespace {

int Draw(PlayoutRandom& random, int count) {
  // Both bounds are inclusive, hence count - 1; count must be at least 1.
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}

}  // namespace

Position RandomPut(const Reversi& reversi, bool isBlackTurn, PlayoutRandom& random) {
  const OptionalPositions moves = reversi.GetMobilityPositions(isBlackTurn);
  return (*moves)[Draw(random, static_cast<int>(moves->size()))];
}

int PlayOut(Reversi& rev, bool isBlack, bool isBlackTurn, PlayoutRandom& random) {
  bool last = isBlack;
  for (;;) {
    bool mover = !last;
    OptionalPositions moves = rev.GetMobilityPositions(mover);
    if (!moves) {
      // The other colour must pass, so the last mover tries again; if it is stuck too, the game
      // ends.
      mover = last;
      moves = rev.GetMobilityPositions(mover);
      if (!moves) break;
    }
    const Position p = (*moves)[Draw(random, static_cast<int>(moves->size()))];
    rev.PutStone(p.row, p.col, mover);
    last = mover;
  }
  const int sum = rev.Count(OwnStone(isBlackTurn)) - rev.Count(OwnStone(!isBlackTurn));
  return sum > 0 ? 1 : sum < 0 ? -1 : 0;
}

Position MonteCarloSearch(const Reversi& reversi, bool isBlackTurn, int level,
                          PlayoutRandom& random, const std::atomic<bool>* abort) {
  const OptionalPositions moves = reversi.GetMobilityPositions(isBlackTurn);
  const int games = MonteCarloGames(level);
  Position best;
  // Below any possible total, so the first move is always taken and best is set even when every
  // game is lost.
  int bestTotal = INT_MIN;
  for (const Position& move : *moves) {
    Reversi after = reversi.Clone();
    after.PutStone(move.row, move.col, isBlackTurn);
    int total = 0;
    for (int i = 0; i < games; ++i) {
      // Tested before each game, so a raised flag waits for at most one playout.
      if (abort && abort->load(std::memory_order_relaxed)) throw SearchAborted();
      Reversi game = after.Clone();
      total += PlayOut(game, isBlackTurn, isBlackTurn, random);
    }
    if (total > bestTotal) {
      bestTotal = total;
      best = move;
    }
  }
  return best;
}

}  // namespace reversi::ai
