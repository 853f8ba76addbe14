#include "front/terms_manager.h"

#include "platform/engine.h"
#include "screens/scene_fade.h"

namespace reversi::screens {

void TermsManager::Start() {
  const bool japanese = engine().IsLanguageJapanese();
  if (titleText) titleText->text = japanese ? japaneseTitleText : englishTitleText;
  if (termsText) termsText->text = japanese ? japaneseTermsText : englishTermsText;
  if (buttonText) buttonText->text = japanese ? japaneseButtonText : englishButtonText;
}

void TermsManager::Update() {
  if (state != State::INIT) return;
  if (SceneFade* fade = SceneFade::Instance()) fade->StartSequence(fade->FadeIn());
  state = State::BUTTON;
}

}  // namespace reversi::screens
