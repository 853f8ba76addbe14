/*
 * Keeps an on/off state of its own beside the touch target's. Switch and Change choose the
 * animation by the state being left and then flip it, while ChangeToggleIsOn acts on the target
 * alone.
 */
#include "screens/ss6_toggle.h"

#include "screens/resting_picture.h"

namespace reversi::screens {

void SS6Toggle::Awake() {
  root = object().GetComponentInChildren<platform::AnimationRoot>(true);
  if (!receiver) receiver = object().GetComponent<platform::Toggle>();
}

void SS6Toggle::PlayOnce(int animation) {
  if (root) root->Play(animation);
}

void SS6Toggle::Switch() {
  PlayOnce(isOn ? OFF_B : ON_B);
  isOn = !isOn;
}

void SS6Toggle::Change() {
  PlayOnce(isOn ? OFF_T : ON_T);
  isOn = !isOn;
}

void SS6Toggle::ChangeToggleIsOn() {
  if (receiver) receiver->SetIsOn(!receiver->isOn());
}

void SS6Toggle::ShowResting(bool isChoice) {
  // Here isChoice is the parameter, which hides the field of the same name.
  if (root) ShowLastFrame(*root, isChoice ? (isOn ? ON_T : OFF_T) : (isOn ? ON_B : OFF_B));
}

}  // namespace reversi::screens
