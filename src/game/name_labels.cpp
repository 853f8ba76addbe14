#include "game/name_labels.h"

#include "game/holders.h"

namespace reversi::game {

namespace {

void Show(const Root& root, bool on) {
  if (platform::AnimationRoot* r = root.get()) r->Hide(!on);
}

bool Japanese() { return Option().IsLanguageJapanese(); }
bool AIMode() { return Setting().IsAIMode(); }

}  // namespace

void SS6TextPlayer::Start() { Show(number, !AIMode()); }

void SS6TextPlayer::Update() {
  Show(playerJp, Japanese());
  Show(playerEn, !Japanese());
}

void SS6TextAI::Start() {
  Show(number, !AIMode());
  const int aiLevel = Setting().AILevel();
  for (size_t i = 0; i < level.size(); ++i) Show(level[i], AIMode() && aiLevel == static_cast<int>(i) + 1);
}

void SS6TextAI::Update() {
  const bool ai = AIMode();
  Show(aiJp, ai && Japanese());
  Show(aiEn, ai && !Japanese());
  Show(playerJp, !ai && Japanese());
  Show(playerEn, !ai && !Japanese());
}

void SS6TextName::Start() {
  if (!isStartFrame_) return;
  isStartFrame_ = false;
  for (auto& badge : level) Show(badge, false);
  for (auto& badge : number) Show(badge, false);
  isAiForceHide_ = true;
  isPlayerForceHide_ = true;
}

void SS6TextName::Update() {
  Show(aiJp, !isAiForceHide_ && Japanese());
  Show(aiEn, !isAiForceHide_ && !Japanese());
  const bool first = !isPlayerForceHide_ && !isRival_;
  const bool second = !isPlayerForceHide_ && isRival_;
  Show(playerJp, first && Japanese());
  Show(playerEn, first && !Japanese());
  Show(rivalJp, second && Japanese());
  Show(rivalEn, second && !Japanese());
}

void SS6TextName::SetTextAI(int aiLevel) {
  isStartFrame_ = false;
  for (size_t i = 0; i < level.size(); ++i) Show(level[i], static_cast<int>(i) == aiLevel);
  for (auto& badge : number) Show(badge, false);
  isAiForceHide_ = false;
  isPlayerForceHide_ = true;
  Update();
}

void SS6TextName::SetTextPlayer(int playerNo) {
  isStartFrame_ = false;
  for (auto& badge : level) Show(badge, false);
  for (size_t i = 0; i < number.size(); ++i) Show(number[i], static_cast<int>(i) == playerNo);
  isAiForceHide_ = true;
  isPlayerForceHide_ = false;
  isRival_ = playerNo == 1;
  Update();
}

}  // namespace reversi::game
