// Ranking the moves of a game position and naming their tactics.
#include "review/best_moves.h"

#include "rules/replay.h"

namespace reversi::review {

// Replays the opening moves of a game to reach a position, then ranks the moves there and names
// their tactics.
Node NodeAfter(const BoardSetup& start, std::span<const Position> played) {
  GameReplay replay(start);
  for (const Position& p : played) replay.Play(p);
  return NodeOf(replay.State().reversi, replay.State().isBlackTurn);
}

std::vector<RankedMove> BestMoves(MoveRanker& ranker, const BoardSetup& start,
                                  std::span<const Position> played, std::size_t n) {
  std::vector<RankedMove> best;
  for (const ValuedMove& m : ranker.Rank(NodeAfter(start, played), n)) {
    // Takes the game so far rather than the node, and keeps the ranker's order, best first.
    best.push_back({m, TacticOfMove(start, played, Position::FromSquare(m.square))});
  }
  return best;
}

}  // namespace reversi::review
