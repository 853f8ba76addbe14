#pragma once
// The take-back buttons: an icon in the game screen's top bar, lit while a
// take-back would act, and a small one on the result dialog that reopens
// the match. Their captions follow the language of the options.
#include "game/comfort_texts.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace reversi::game {

class TakeBackButton : public platform::Component {
 public:
  platform::Handle<platform::Text> caption;
  platform::Handle<platform::Image> plate;
  platform::Color lit;

  void Awake() override;
  void Update() override;
};

// A take-back button at `at` of its parent, drawn at `order` (0 on the game
// screen, above the panel on a dialog).
platform::GameObject* BuildTakeBackButton(platform::Engine& e, platform::GameObject* parent,
                                          platform::Vec2 at, platform::Vec2 size, int order = 0);

}  // namespace reversi::game
