#pragma once
// The one entry to open the game screen at a set-up (a continued match, a
// position to play on from a review): the settings are made as the title
// would make them, and the screen's controller takes the set-up when it
// starts, replaying its moves at once. The caller loads "Game" its own way.
#include <optional>

#include "rules/match_setup.h"

namespace reversi::game {

void PrepareMatch(const MatchSetup& setup);
// The set-up prepared for the next game screen, once.
std::optional<MatchSetup> TakePreparedMatch();

}  // namespace reversi::game
