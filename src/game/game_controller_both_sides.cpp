// Both sides played by the computer: two searches follow every move, and
// the one of the colour to move is the controller's search on its turn.
#include <utility>

#include "game/game_controller.h"

namespace reversi::game {

void GameController::PlayBothSides(int blackLevel, int whiteLevel, double waitSeconds) {
  bothSides_ = true;
  isAIMode_ = true;
  isPrevious_ = true;  // the "person's" side is black
  aiLevel_ = whiteLevel;
  otherLevel_ = blackLevel;
  cpuWaitSeconds_ = waitSeconds;
}

void GameController::SelectMoverSearch() {
  if (!bothSides_ || !aiSearch_ || aiSearch_->GetAITurnIsBlack() == match_->isBlackTurn) return;
  std::swap(aiSearch_, otherSearch_);
  std::swap(aiLevel_, otherLevel_);
}

}  // namespace reversi::game
