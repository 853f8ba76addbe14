// ReviewSubject: the game the review screen shows next, a one-instance data
// holder set by the screen that opens the review (the result dialog, the
// games list).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/kept_game.h"
#include "rules/notation.h"
#include "services/singleton.h"

namespace reversi::holders {

class ReviewSubject : public services::SingletonData<ReviewSubject> {
 public:
  BoardSetup start;
  std::vector<Position> moves;             // passes left out
  std::optional<games::MatchFacts> facts;  // none: a game from elsewhere
  std::string black, white;                // the players' names as recorded
  bool fromGamesList = false;              // BACK returns to the GAMES page

  // The person's side when only one side is a person.
  std::optional<bool> PersonIsBlack() const {
    if (facts && facts->vsComputer) return facts->personIsBlack;
    return std::nullopt;
  }
};

}  // namespace reversi::holders
