/*
 * On its first Update, sets the dialog's toggles from the stored options and then initialises the
 * controls.
 */
#include "front/option_dialog_setup.h"

#include "holders/option_holder.h"
#include "platform/engine.h"
#include "screens/scene_names.h"

namespace reversi::front {

namespace {

// Index 0 on, then index 1 on exactly when the option is off.
void ShowPair(const OptionDialogSetup::Pair& pair, bool isOff) {
  if (pair[0]) pair[0]->SetIsOn(true);
  // An option that is off switches both entries on in turn, the second last; a missing entry is
  // skipped.
  if (pair[1] && isOff) pair[1]->SetIsOn(true);
}

}  // namespace

void OptionDialogSetup::Update() {
  if (isSetUp) return;
  SetUp();
  isSetUp = true;
}

void OptionDialogSetup::SetUp() {
  const holders::OptionHolder& options = *holders::OptionHolder::Instance();
  ShowPair(bgmButton, options.IsBGMOff());
  ShowPair(seButton, options.IsSEOff());
  ShowPair(effectButton, options.IsEffectOff());
  ShowPair(hintButton, options.IsHintOff());
  if (!engine().IsSceneLoaded(screens::scene::GAME))
    ShowPair(languageButton, !options.IsLanguageJapanese());
  // The index goes straight into an array of three, so AngleIndex must return 0 to 2.
  if (platform::Toggle* angle = angleButton[static_cast<size_t>(options.AngleIndex())])
    angle->SetIsOn(true);
  // Comes after the toggles are set, so the controls start from the stored state.
  for (SS6ControllerOption* b : {backButton, stopButton})
    if (b) b->InitButton();
  for (SS6ControllerOption* c : onoff)
    if (c) c->InitOnoff();
  for (SS6ControllerOption* c : toggle)
    if (c) c->InitToggle();
}

}  // namespace reversi::front
