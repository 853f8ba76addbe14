/*
 * Plays a button's press and release animations and its sounds, with isPushing as the state
 * between the two. PushSmall sets it and Release clears it; AcceptRelease and CancelRelease report
 * whether a press came before, which a derived handler tests before it acts.
 */
#include "screens/ss6_button.h"

#include "services/sound_manager.h"

namespace reversi::screens {

namespace {
void PlaySE(int number, const platform::GameObject& at) {
  // Without a sound manager the button works on silently.
  if (services::SoundManager* s = services::SoundManager::Instance())
    s->PlaySE(number, at.position());
}
}  // namespace

void SS6Button::Awake() {
  button = object().GetComponentInChildren<platform::AnimationRoot>(true);
  // A touch target assigned before Awake is kept.
  if (!receiver) receiver = object().GetComponent<platform::Button>();
}

void SS6Button::PushSmall() {
  isPushing = true;
  if (button) button->Play(PushAnimation());
}

void SS6Button::Release() {
  if (!isPushing) return;
  isPushing = false;
  if (button) button->Play(ReleaseAnimation());
}

void SS6Button::Push() {
  if (button) button->Play(PUSH);
}

void SS6Button::PlayAcceptSE() { PlaySE(services::SoundManager::ACCEPT, object()); }
void SS6Button::PlayCancelSE() { PlaySE(services::SoundManager::CANCEL, object()); }

void SS6Button::SetInteractable(bool on) {
  if (receiver) receiver->interactable = on;
}

bool SS6Button::AcceptRelease() {
  // Tested here as well as in Release, which clears the flag and returns nothing to tell the two
  // cases apart.
  if (!isPushing) return false;
  Release();
  PlayAcceptSE();
  return true;
}

bool SS6Button::CancelRelease() {
  if (!isPushing) return false;
  Release();
  PlayCancelSE();
  return true;
}

}  // namespace reversi::screens
