// TermsManager: the terms-of-use screen. Its texts follow the device's
// language, not the options (the person has chosen nothing yet); it fades in
// and waits for the accept button.
#pragma once

#include <string>

#include "front/text_block.h"
#include "platform/ui.h"

namespace reversi::front {

class TermsManager : public platform::Component {
 public:
  enum class State { NONE = 0, INIT = 1, ROGO = 2, BACK = 3, BUTTON = 4, ACTIVE = 5 };

  platform::Text* titleText = nullptr;
  TextBlock* termsText = nullptr;
  platform::Text* buttonText = nullptr;
  std::string japaneseTitleText, englishTitleText;
  std::string japaneseTermsText, englishTermsText;
  std::string japaneseButtonText, englishButtonText;
  State state = State::NONE;

  void Awake() override { state = State::INIT; }
  void Start() override;
  void Update() override;
};

}  // namespace reversi::front
