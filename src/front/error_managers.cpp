/*
 * Sets up each dialog in a single Update: the language objects are switched, the buttons put at
 * rest and the state moved from INIT to ACTIVE, after which later updates return at once. A
 * language change while the dialog is open is therefore not picked up.
 */
#include "front/error_managers.h"

#include "holders/option_holder.h"
#include "platform/log.h"

namespace reversi::front {

void ConnectionErrorManager::Update() {
  if (state != State::INIT) return;
  const bool japanese = holders::OptionHolder::Instance()->IsLanguageJapanese();
  for (SS6ControllerConnectionError* b : button) {
    if (b) {
      b->InitButton();
    } else {
      platform::Log::Info("connection error back button is null");
    }
  }
  for (const auto& o : jpObjects) {
    if (o) {
      o->SetActive(japanese);
    } else {
      platform::Log::Info("connection error jpObject is null");
    }
  }
  for (const auto& o : enObjects) {
    if (o) {
      o->SetActive(!japanese);
    } else {
      platform::Log::Info("connection error enObject is null");
    }
  }
  state = State::ACTIVE;
}

void SigninErrorManager::Update() {
  // The same one-time set-up as above, except that null entries are passed over without a log
  // line.
  if (state != State::INIT) return;
  const bool japanese = holders::OptionHolder::Instance()->IsLanguageJapanese();
  for (const auto& o : jpObjects)
    if (o) o->SetActive(japanese);
  for (const auto& o : enObjects)
    if (o) o->SetActive(!japanese);
  for (SS6ControllerSigninError* b : button)
    if (b) b->InitButton();
  state = State::ACTIVE;
}

}  // namespace reversi::front
