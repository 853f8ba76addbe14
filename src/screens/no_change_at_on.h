// NoChangeAtOn: on a toggle of a group where one choice is always on, the
// chosen entry cannot be switched off by touching it again.
#pragma once

#include "platform/ui.h"

namespace reversi::screens {

class NoChangeAtOn : public platform::Component {
 public:
  platform::Toggle* toggle = nullptr;  // on the same object

  void Awake() override { toggle = object().GetComponent<platform::Toggle>(); }
  // The toggle takes touches exactly when it is off.
  void TurnOnOff() {
    if (toggle) toggle->interactable = !toggle->isOn();
  }
  void TurnOffInteractable() {
    if (toggle) toggle->interactable = false;
  }
  // One frame later the toggle takes touches again.
  void Interactable() { StartSequence(InteractableNextFrame()); }

 private:
  platform::Sequence InteractableNextFrame() {
    co_await platform::NextFrame{};
    if (toggle) toggle->interactable = true;
  }
};

}  // namespace reversi::screens
