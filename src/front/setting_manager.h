// SettingManager: the setting dialog of a match against the computer: the
// twelve levels (the chosen one cannot be switched off), the move-order
// pair (neither chosen: a random order) and the chosen level's record, each
// count shown up to 99.
#pragma once

#include <vector>

#include "front/dialog_controller.h"
#include "front/front_layout.h"
#include "platform/ui.h"
#include "screens/ss6_record_selecter.h"
#include "services/singleton.h"

namespace reversi::front {

class SettingManager : public services::SingletonComponent<SettingManager> {
 public:
  enum class State { NONE = 0, INIT = 1, ACTIVE = 2 };

  std::vector<SS6ControllerSetting*> button;
  std::vector<SS6ControllerSetting*> toggle;
  std::vector<platform::Toggle*> levelButton;  // index = level - 1
  std::vector<platform::Toggle*> turnButton;   // 0 move first, 1 move second
  screens::SS6RecordSelecter* selecter = nullptr;
  Objects jpObjects;
  Objects enObjects;
  State state = State::NONE;

  // level 1 to 12
  void ChangeLevel(int level);
  void ChangeTurn(bool onPrevious);
  void DisplayRecord(int level);

  void Awake() override { state = State::INIT; }
  void Update() override;

 private:
  void SetUp();
  // The move-order toggles and their pictures as holders::SettingHolder now has them.
  void ShowTurn();
};

// Shows the Japanese objects exactly when the language option is Japanese
// and the English ones otherwise.
void ShowLanguage(const Objects& jpObjects, const Objects& enObjects);

}  // namespace reversi::front
