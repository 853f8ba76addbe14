// RecordManager: the record dialog: the wins, losses and draws against each
// of the twelve levels, shown unlimited, redrawn after they are cleared.
#pragma once

#include <vector>

#include "front/dialog_controller.h"
#include "front/front_layout.h"
#include "screens/ss6_record_selecter.h"
#include "services/singleton.h"

namespace reversi::front {

class RecordManager : public services::SingletonComponent<RecordManager> {
 public:
  enum class State { NONE = 0, INIT = 1, ACTIVE = 2 };

  std::vector<screens::SS6Record*> record;  // index = level - 1
  std::vector<SS6ControllerRecord*> button;
  Objects jpObjects;
  Objects enObjects;
  State state = State::NONE;
  // The question before the records of every level are cleared.
  platform::Handle<platform::GameObject> confirm;
  std::vector<SS6ControllerRecord*> confirmButton;

  void DisplayRecord();
  void ShowConfirm(bool show);

  void Awake() override { state = State::INIT; }
  void Update() override;
};

}  // namespace reversi::front
