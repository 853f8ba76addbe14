/*
 * Runs the title's entrance as a state machine stepped by Update. INIT starts the fade, the sound
 * and the logos; LOGO waits for the logo animation; BUTTON waits until the buttons have grown;
 * ACTIVE has nothing left to do. BACK is the short way out of LOGO after a touch. The language is
 * applied anew every frame, ahead of the state step.
 */
#include "front/title_manager.h"

#include "front/ss6_button_title.h"
#include "holders/flg_retry.h"
#include "holders/option_holder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "screens/scene_fade.h"
#include "services/sound_manager.h"

namespace reversi::front {

void TitleManager::Awake() {
  state = State::INIT;
  flgSkip = false;
  wasSkipped = false;
  // Read at creation: the setting dialog added with the title after a retry
  // clears the flag on its own first frame.
  if (holders::FlgRetry::Instance()->flgRetry) {
    flgSkip = true;
    // Counts the skip as already used, so after a retry Update never takes the BACK path and the
    // logo plays to its end.
    wasSkipped = true;
    coverAtStart_ = true;
  }
}

void TitleManager::Start() {
  // After a retry the setting dialog is shown over the title at once: cover
  // the title as the button that opens it does.
  if (coverAtStart_) FilterOn();
}

void TitleManager::FilterOn() {
  if (filter) filter->FilterOn();
}

void TitleManager::FilterOff() {
  if (filter) filter->FilterOff();
}

bool TitleManager::IsButtonAnimating() const {
  for (const SS6ControllerTitle* b : button)
    if (b && b->isAnimating) return true;
  return false;
}

void TitleManager::ShowLanguage() {
  const bool japanese = holders::OptionHolder::Instance()->IsLanguageJapanese();
  // Both logos are animated whatever the language; the other one is only force-hidden, which a
  // call of Show on it does not undo.
  if (logo_jp) logo_jp->SetForceHide(!japanese);
  if (logo_en) logo_en->SetForceHide(japanese);
  for (screens::SS6ButtonText* t : buttonTextJp)
    if (t) t->object().SetActive(japanese);
  for (screens::SS6ButtonText* t : buttonTextEn)
    if (t) t->object().SetActive(!japanese);
}

void TitleManager::Begin() {
  if (screens::SceneFade* fade = screens::SceneFade::Instance())
    fade->StartSequence(fade->FadeIn());
  const holders::OptionHolder& options = *holders::OptionHolder::Instance();
  if (services::SoundManager* sound = services::SoundManager::Instance()) {
    // Muting comes before PlayBGM, so music that is switched off is not heard for a moment at the
    // start.
    sound->MuteBGM(options.IsBGMOff());
    sound->MuteSE(options.IsSEOff());
    sound->PlayBGM(0);
  }
  for (SS6ControllerTitle* logo : {logo_jp, logo_en})
    if (logo) logo->LogoAnimationPlay();
}

void TitleManager::BringButtonsIn() {
  for (SS6ControllerTitle* logo : {logo_jp, logo_en})
    if (logo) logo->RogoAnimationRepeat();
  for (SS6ControllerTitle* b : button) {
    if (!b) continue;
    const SS6ButtonTitle* ss = b->ssButton();
    // A part without a title button is scaled in as a small one.
    b->ScaleIn(ss && ss->IsLargeButton(), ss && ss->IsLongButton());
  }
}

void TitleManager::Update() {
  ShowLanguage();
  switch (state) {
    case State::INIT:
      Begin();
      state = State::LOGO;
      break;
    case State::LOGO:
      // The Japanese logo keeps the time for both languages, as both logos are started together
      // and it runs even while hidden.
      if (logo_jp && !logo_jp->isAnimating) {
        // ScaleIn raises isAnimating at once, so the BUTTON step on the next update already finds
        // the buttons moving.
        BringButtonsIn();
        state = State::BUTTON;
      }
      break;
    case State::BACK:
      BringButtonsIn();
      state = State::BUTTON;
      break;
    case State::BUTTON:
      if (!IsButtonAnimating()) {
        state = State::ACTIVE;
        platform::Log::Info("Title: buttons touchable at frame time " +
                            std::to_string(engine().time()) + " s");
      }
      break;
    case State::NONE:
    case State::ACTIVE:
      break;
  }
  if (engine().input().pressedThisFrame()) flgSkip = true;
  // Checked after the switch: if the logo ended in this same update the state is already BUTTON,
  // and the buttons are not brought in twice. A touch on the very first update also counts, since
  // INIT has just become LOGO; BACK then runs on the next one.
  if (flgSkip && state == State::LOGO && !wasSkipped) {
    wasSkipped = true;
    state = State::BACK;
  }
}

}  // namespace reversi::front
