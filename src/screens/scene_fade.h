// SceneFade: the one-second fade of a full screen. The fade covers the
// screen from its first frame until FadeIn, which runs once the screen has
// started; every change of full screen is preceded by FadeOut, after which
// the fade image stays enabled and opaque, covering the screen (and taking
// its touches) until the next scene replaces it. One instance per full screen.
#pragma once

#include "platform/ui.h"
#include "services/singleton.h"

namespace reversi::screens {

class SceneFade : public services::SingletonComponent<SceneFade> {
 public:
  static constexpr double SECONDS = 1.0;

  // The full-screen fade image among its children; its colour is set in the layout.
  platform::Image* fade = nullptr;

  bool IsAnimating() const { return isAnimating; }
  platform::Sequence FadeIn();
  platform::Sequence FadeOut();

  void Awake() override;

  bool isAnimating = false;

 private:
  platform::Sequence Run(float fromAlpha, float toAlpha);
  void Cover(bool on);
};

// A scene object carrying a SceneFade with a full-screen image of `colour`
// drawn above the screens and dialogs; it starts opaque, covering the screen
// while it is built, until FadeIn.
platform::GameObject* CreateSceneFade(platform::Engine& e, platform::Color colour);

}  // namespace reversi::screens
