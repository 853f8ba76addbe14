// SS6Toggle: an on/off control drawn by the 2D animation player over a
// touch-target toggle, with two pairs of "turn on" and "turn off"
// animations. SS6Switch flips its state without an animation. Dialogs show
// the resting picture by playing the matching animation from its last frame
// (ShowResting).
#pragma once

#include "platform/anim2d.h"
#include "platform/ui.h"

namespace reversi::screens {

class SS6Toggle : public platform::Component {
 public:
  static constexpr int ON_B = 4;
  static constexpr int OFF_B = 5;
  static constexpr int ON_T = 9;
  static constexpr int OFF_T = 8;

  platform::AnimationRoot* root = nullptr;  // the first animation root among its children
  platform::Toggle* receiver = nullptr;
  bool isOn = false;
  bool isChoice = false;  // plays ON_T/OFF_T when its toggle changes, else ON_B/OFF_B

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on) { isOn = on; }

  // OFF_B when on, else ON_B; then the state flips.
  void Switch();
  // OFF_T when on, else ON_T; then the state flips.
  virtual void Change();
  // Flips the touch-target toggle, which notifies its listeners.
  void ChangeToggleIsOn();
  // The resting picture: the last frame of ON_B/OFF_B (an on/off pair) or
  // of ON_T/OFF_T (a choice) for the current state.
  void ShowResting(bool isChoice);

  void Awake() override;

 protected:
  void PlayOnce(int animation);
};

class SS6Switch : public SS6Toggle {
 public:
  void Change() override { isOn = !isOn; }
};

}  // namespace reversi::screens
