/*
 * Replays the moves through a Match, noting before each whether a person is to move, then looks
 * back for the latest such position.
 */
#include "game/take_back.h"

namespace reversi::game {

std::optional<std::size_t> TakeBackLength(const MatchMode& mode,
                                          const std::vector<Position>& moves) {
  Match match(mode);
  std::vector<bool> personToMove{match.turn != Turn::CPU};
  for (Position p : moves) {
    const OptionalPositions flips = match.AcceptableFlips(p.row, p.col);
    if (!flips) return std::nullopt;
    match.ApplyMove(p.row, p.col, *flips);
    match.DecideNextTurn();
    personToMove.push_back(match.turn != Turn::CPU);
  }
  // The position after the last move is not considered, so at least one move goes.
  for (std::size_t k = moves.size(); k-- > 0;) {
    if (personToMove[k]) return k;
  }
  return std::nullopt;
}

}  // namespace reversi::game
