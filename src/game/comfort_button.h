#pragma once
// A button of the game screen's comforts (take-back, hint): its caption in
// the language of the options, lit and taking touches while `enabled` holds.
#include <functional>

#include "platform/engine.h"
#include "platform/ui.h"

namespace reversi::game {

class ComfortButton : public platform::Component {
 public:
  const char* textKey = "";  // in the text table
  std::function<bool()> enabled;
  platform::Handle<platform::Text> caption;
  platform::Handle<platform::Image> plate;
  platform::Color lit;

  void Update() override;
};

struct ComfortButtonSpec {
  const char* name;
  const char* textKey;
  platform::Vec2 at;
  platform::Vec2 size;
  int order = 0;  // 0 on the game screen, above the panel on a dialog
};

platform::GameObject* BuildComfortButton(platform::Engine& e, platform::GameObject* parent,
                                         const ComfortButtonSpec& spec,
                                         std::function<bool()> enabled,
                                         std::function<void()> onClick);

// The take-back button: lit while a take-back would act.
platform::GameObject* BuildTakeBackButton(platform::Engine& e, platform::GameObject* parent,
                                          platform::Vec2 at, platform::Vec2 size, int order = 0);

}  // namespace reversi::game
