#pragma once
// The result dialog's REVIEW button (beside BOARD) and the review of the
// match it opens.
#include <vector>

#include "platform/engine.h"

namespace reversi::game {

class GameController;

void ReviewButton(platform::Engine& e, platform::GameObject* root,
                  std::vector<platform::Handle<platform::GameObject>>& jps,
                  std::vector<platform::Handle<platform::GameObject>>& ens);

// Makes the match the game the review screen shows next.
void SetReviewSubject(const GameController& game);

}  // namespace reversi::game
