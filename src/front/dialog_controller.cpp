/*
 * Puts a dialog control into its resting picture through the references that Awake collects. The
 * Init methods choose an animation and pass it to ShowLastFrame, so they need Awake to have run.
 */
#include "front/dialog_controller.h"

#include "screens/resting_picture.h"

namespace reversi::front {

void SS6DialogController::Awake() {
  root = object().GetComponentInChildren<platform::AnimationRoot>(true);
  button = object().GetComponent<screens::SS6Button>();
  toggle = object().GetComponent<screens::SS6Toggle>();
}

void SS6DialogController::Start() {
  if (isStartFrame && root) root->Hide(true);
  isStartFrame = false;
}

void SS6DialogController::ShowLastFrame(int animation) {
  // Cleared before the checks, so a later Start leaves the root alone even if no picture could be
  // shown.
  isStartFrame = false;
  if (!root || !root->data) return;
  root->Hide(false);
  screens::ShowLastFrame(*root, animation);
}

void SS6DialogController::InitButton() {
  // A control without a button component gets the small release picture.
  ShowLastFrame(button && button->IsLargeButton() ? screens::SS6Button::RELEASE_L
                                                  : screens::SS6Button::RELEASE_S);
}

void SS6DialogController::InitOnoff() {
  ShowLastFrame(toggle && toggle->isOn ? screens::SS6Toggle::ON_B : screens::SS6Toggle::OFF_B);
}

void SS6DialogController::InitToggle() {
  ShowLastFrame(toggle && toggle->isOn ? screens::SS6Toggle::ON_T : screens::SS6Toggle::OFF_T);
}

}  // namespace reversi::front
