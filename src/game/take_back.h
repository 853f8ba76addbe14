#pragma once
// How far a take-back goes: back to the latest earlier position where a
// person is to move, so that against the computer its reply goes with the
// person's move and between two people one move goes.
#include <cstddef>
#include <optional>
#include <vector>

#include "rules/match.h"

namespace reversi::game {

// The number of moves left after a take-back from `moves` (played from the
// start); none when no person has moved yet or the list is not playable.
std::optional<std::size_t> TakeBackLength(const MatchMode& mode,
                                          const std::vector<Position>& moves);

}  // namespace reversi::game
