/*
 * Shows and hides ready-made animation labels; no text is written here. Update picks the language
 * variant every frame, while the badges are set in Start for the two sides and by SetTextAI or
 * SetTextPlayer for the result's label.
 */
#include "game/name_labels.h"

#include "game/holders.h"

namespace reversi::game {

namespace {

void ShowLabel(const Root& root, bool on) {
  if (platform::AnimationRoot* r = root.get()) r->Hide(!on);
}

bool Japanese() { return Option().IsLanguageJapanese(); }
bool AIMode() { return Setting().IsAIMode(); }

}  // namespace

void SS6TextPlayer::Start() { ShowLabel(number, !AIMode()); }

void SS6TextPlayer::Update() {
  ShowLabel(playerJp, Japanese());
  ShowLabel(playerEn, !Japanese());
}

void SS6TextAI::Start() {
  ShowLabel(number, !AIMode());
  // The setting counts levels from 1 and the badges from 0: level 3 shows level[2]. Between two
  // people no badge matches.
  const int aiLevel = Setting().AILevel();
  for (size_t i = 0; i < level.size(); ++i)
    ShowLabel(level[i], AIMode() && aiLevel == static_cast<int>(i) + 1);
}

void SS6TextAI::Update() {
  const bool ai = AIMode();
  ShowLabel(aiJp, ai && Japanese());
  ShowLabel(aiEn, ai && !Japanese());
  ShowLabel(playerJp, !ai && Japanese());
  ShowLabel(playerEn, !ai && !Japanese());
}

void SS6TextName::Start() {
  // Both setters clear this flag, so a Start that runs after one of them does not wipe the name
  // already chosen.
  if (!isStartFrame_) return;
  isStartFrame_ = false;
  for (auto& badge : level) ShowLabel(badge, false);
  for (auto& badge : number) ShowLabel(badge, false);
  // With both flags set, Update shows no name at all until a setter is called.
  isAiForceHide_ = true;
  isPlayerForceHide_ = true;
}

void SS6TextName::Update() {
  ShowLabel(aiJp, !isAiForceHide_ && Japanese());
  ShowLabel(aiEn, !isAiForceHide_ && !Japanese());
  const bool first = !isPlayerForceHide_ && !isRival_;
  const bool second = !isPlayerForceHide_ && isRival_;
  ShowLabel(playerJp, first && Japanese());
  ShowLabel(playerEn, first && !Japanese());
  ShowLabel(rivalJp, second && Japanese());
  ShowLabel(rivalEn, second && !Japanese());
}

void SS6TextName::SetTextAI(int aiLevel) {
  isStartFrame_ = false;
  for (size_t i = 0; i < level.size(); ++i) ShowLabel(level[i], static_cast<int>(i) == aiLevel);
  for (auto& badge : number) ShowLabel(badge, false);
  isAiForceHide_ = false;
  isPlayerForceHide_ = true;
  Update();
}

void SS6TextName::SetTextPlayer(int playerNo) {
  isStartFrame_ = false;
  for (auto& badge : level) ShowLabel(badge, false);
  for (size_t i = 0; i < number.size(); ++i) ShowLabel(number[i], static_cast<int>(i) == playerNo);
  isAiForceHide_ = true;
  isPlayerForceHide_ = false;
  // Only 1 selects the rival's labels; 0 and -1 both use the first person's.
  isRival_ = playerNo == 1;
  // Applies the flags at once, so the old name is not left up until the next frame.
  Update();
}

}  // namespace reversi::game
