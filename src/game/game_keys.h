#pragma once
// The game screen's keys while no dialog is open: Ctrl+Z and Backspace take
// back, Escape opens the pause dialog, H asks for hints or removes them.
#include "platform/object.h"

namespace reversi::game {

class GameKeys : public platform::Component {
 public:
  void Update() override;
};

}  // namespace reversi::game
