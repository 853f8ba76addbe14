/*
 * Keeps one set-up in a function-local static from PrepareMatch until TakePreparedMatch, which
 * empties it; a second PrepareMatch before that replaces the first.
 */
#include "game/match_opening.h"

#include "game/game_scene.h"

namespace reversi::game {

namespace {

std::optional<MatchSetup>& Prepared() {
  static std::optional<MatchSetup> prepared;
  return prepared;
}

}  // namespace

void PrepareMatch(const MatchSetup& setup) {
  ApplyMatchOptions(
      {setup.isAIMode ? "ai" : "2p", setup.level, setup.personFirst ? "player" : "cpu"});
  Prepared() = setup;
}

std::optional<MatchSetup> TakePreparedMatch() { return std::exchange(Prepared(), std::nullopt); }

}  // namespace reversi::game
