/*
 * Plays an arrow's animations and switches its touches on and off. The target's interactable flag
 * is itself the state that Disable and Enable compare with, so a repeated call does not restart
 * the animation.
 */
#include "screens/ss6_spin_button.h"

namespace reversi::screens {

void SS6SpinButton::Awake() {
  root = object().GetComponentInChildren<platform::AnimationRoot>(true);
  if (!button) button = object().GetComponent<platform::Button>();
}

void SS6SpinButton::Push(bool isLeft) {
  if (root) root->Play(isLeft ? PUSH_L : PUSH_R);
  if (turnPage) turnPage(isLeft);
}

void SS6SpinButton::Disable(bool isLeft) {
  if (!button || !button->interactable) return;
  button->interactable = false;
  if (root) root->Play(isLeft ? DISABLE_L : DISABLE_R);
}

void SS6SpinButton::Enable(bool isLeft) {
  if (!button || button->interactable) return;
  button->interactable = true;
  // The closing -1 runs the disable animation backwards, so enabling needs no animation of its
  // own.
  if (root) root->Play(isLeft ? DISABLE_L : DISABLE_R, 1, ENABLE_FROM_FRAME, -1);
}

}  // namespace reversi::screens
