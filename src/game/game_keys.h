#pragma once
// The game screen's keys: Ctrl+Z and Backspace take back.
#include "platform/object.h"

namespace reversi::game {

class GameKeys : public platform::Component {
 public:
  void Update() override;
};

}  // namespace reversi::game
