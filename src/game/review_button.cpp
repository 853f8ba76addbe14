/*
 * Copies a match into the one shared ReviewSubject, taking the level and IsPrevious from the
 * current settings, and clears what an earlier subject left in black and white.
 */
#include "game/review_button.h"

#include "game/game_controller.h"
#include "game/holders.h"
#include "holders/review_subject.h"

namespace reversi::game {

void SetReviewSubject(const GameController& game) {
  holders::ReviewSubject& subject = *holders::ReviewSubject::Instance();
  subject.start = {};
  subject.moves = *ParseMoveList(game.moves()).value;
  subject.facts =
      games::MatchFacts{game.IsAIMode(), Setting().AILevel(), Setting().IsPrevious(), 0};
  subject.black.clear();
  subject.white.clear();
  subject.fromGamesList = false;
}

}  // namespace reversi::game
