#pragma once
// The best moves of a position in a game, each with its value and the tactic
// it would be recognised as: what a hint shows and what the review compares
// the move played with.
#include <cstddef>
#include <span>
#include <vector>

#include "review/move_ranker.h"
#include "review/move_tactics.h"

namespace reversi::review {

struct RankedMove {
  ValuedMove move;
  Tactic tactic;
};

// The `n` best moves for the side to move after `played` from `start` (the
// game not over), best first.
std::vector<RankedMove> BestMoves(MoveRanker& ranker, const BoardSetup& start,
                                  std::span<const Position> played, std::size_t n);

// The node reached by `played` (all legal) from `start`.
Node NodeAfter(const BoardSetup& start, std::span<const Position> played);

}  // namespace reversi::review
