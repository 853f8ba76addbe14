#pragma once
// The mouse over a legal square, no button held, shows the flip guide that
// a press shows; it goes when the pointer leaves the square or presses.
#include "platform/object.h"

namespace reversi::game {

class BoardHover : public platform::Component {
 public:
  void Update() override;

 private:
  platform::Handle<platform::GameObject> over_;
};

}  // namespace reversi::game
