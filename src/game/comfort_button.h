#pragma once
// A button of the game screen's comforts (take-back, hint): its caption in
// the language of the options, lit and taking touches while `enabled` holds.
// The layout builds it (the kinds "comfort" and "takeBack"); the screen
// says what it does.
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace reversi::game {

class ComfortButton : public platform::Component {
 public:
  std::string textKey;  // in the text table
  std::function<bool()> enabled;
  platform::Handle<platform::Text> caption;
  platform::Handle<platform::Image> plate;
  platform::Color lit;
  platform::Color dimmed;

  // What a tap does, and when it may be tapped.
  void Bind(std::function<bool()> whenEnabled, std::function<void()> onClick);
  void Update() override;
};

// The take-back button's behaviour: lit while a take-back would act.
void BindTakeBack(ComfortButton& button);

}  // namespace reversi::game
