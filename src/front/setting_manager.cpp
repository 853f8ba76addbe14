/*
 * Keeps the setting dialog in step with the shared SettingHolder. The first update after Awake
 * copies the stored level and move order into the toggles; from then on toggle events write to the
 * holder through ChangeLevel and ChangeTurn, which redraw the part they affect. The move-order
 * pair is redrawn from the holder, so the stored choice and not the touched toggle decides what is
 * shown.
 */
#include "front/setting_manager.h"

#include "holders/option_holder.h"
#include "holders/setting_holder.h"

namespace reversi::front {

void ShowLanguage(const Objects& jpObjects, const Objects& enObjects) {
  const bool japanese = holders::OptionHolder::Instance()->IsLanguageJapanese();
  for (const auto& o : jpObjects)
    if (o) o->SetActive(japanese);
  for (const auto& o : enObjects)
    if (o) o->SetActive(!japanese);
}

void SettingManager::Update() {
  ShowLanguage(jpObjects, enObjects);
  if (state != State::INIT) return;
  SetUp();
  state = State::ACTIVE;
}

void SettingManager::SetUp() {
  const data::SettingData& setting = *holders::SettingHolder::Instance();
  const int index = setting.AILevel() - 1;
  // Level 3 is looked up at index 2; a stored level with no toggle leaves all of them as they
  // were.
  if (index >= 0 && index < static_cast<int>(levelButton.size())) {
    if (platform::Toggle* chosen = levelButton[static_cast<size_t>(index)]) {
      chosen->SetIsOn(true);
      chosen->interactable = false;
    }
  }
  DisplayRecord(setting.AILevel());
  ShowTurn();
  for (platform::Toggle* t : turnButton)
    if (t) t->interactable = true;
  for (SS6ControllerSetting* b : button)
    if (b) b->InitButton();
  for (SS6ControllerSetting* t : toggle)
    if (t) t->InitToggle();
}

void SettingManager::ChangeLevel(int level) {
  holders::SettingHolder::Instance()->SetAILevel(level);
  DisplayRecord(level);
}

void SettingManager::ChangeTurn(bool onPrevious) {
  data::SettingData& setting = *holders::SettingHolder::Instance();
  onPrevious ? setting.ChangePrevious() : setting.ChangeLater();
  ShowTurn();
}

void SettingManager::ShowTurn() {
  const data::SettingData& setting = *holders::SettingHolder::Instance();
  const bool chosen[] = {setting.SelectPrevious(), setting.SelectLater()};
  for (size_t i = 0; i < turnButton.size() && i < 2; ++i) {
    platform::Toggle* t = turnButton[i];
    if (!t) continue;
    // Set without notifying, because the toggles' listeners call ChangeTurn: a notification here
    // would change the stored order again and come back into ShowTurn.
    t->SetIsOnWithoutNotify(chosen[i]);
    // Change takes no target value, so it is called only when the picture and the stored choice
    // differ.
    if (auto* picture = t->object().GetComponent<screens::SS6Toggle>();
        picture && picture->isOn != chosen[i])
      picture->Change();
  }
}

void SettingManager::DisplayRecord(int level) {
  // The selecter counts from 0: level 12 is passed as 11.
  if (selecter) selecter->DisplayRecord(level - 1);
}

}  // namespace reversi::front
