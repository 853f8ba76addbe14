// SS6SpinButton: the previous and next arrows of the tactics help window.
// Disable and Enable change whether the touch target takes touches and play
// the disable animation forward or backward, each only on a real change.
#pragma once

#include <functional>

#include "platform/anim2d.h"
#include "platform/ui.h"

namespace reversi::screens {

class SS6SpinButton : public platform::Component {
 public:
  static constexpr int PUSH_L = 0;
  static constexpr int DISABLE_L = 1;
  static constexpr int PUSH_R = 2;
  static constexpr int DISABLE_R = 3;
  // Enable plays the disable animation backwards from this frame.
  static constexpr int ENABLE_FROM_FRAME = 13;

  platform::Button* button = nullptr;       // the touch target
  platform::AnimationRoot* root = nullptr;  // the first animation root among its children
  // The help window's page turn: previous tactic for the left arrow, next for the right.
  std::function<void(bool isLeft)> turnPage;

  void Push(bool isLeft);
  void Disable(bool isLeft);
  void Enable(bool isLeft);

  void Awake() override;
};

}  // namespace reversi::screens
