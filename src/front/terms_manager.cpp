/*
 * The texts are chosen once in Start. The first Update starts the fade-in, if there is a SceneFade
 * to run it, and goes straight from INIT to BUTTON, after which Update does nothing.
 */
#include "front/terms_manager.h"

#include "platform/engine.h"
#include "screens/scene_fade.h"

namespace reversi::front {

void TermsManager::Start() {
  const bool japanese = engine().IsLanguageJapanese();
  if (titleText) titleText->text = japanese ? japaneseTitleText : englishTitleText;
  if (termsText) termsText->text = japanese ? japaneseTermsText : englishTermsText;
  if (buttonText) buttonText->text = japanese ? japaneseButtonText : englishButtonText;
}

void TermsManager::Update() {
  if (state != State::INIT) return;
  if (screens::SceneFade* fade = screens::SceneFade::Instance())
    fade->StartSequence(fade->FadeIn());
  state = State::BUTTON;
}

}  // namespace reversi::front
