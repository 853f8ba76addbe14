#pragma once
// The one-second fade of a full screen: a full-screen image whose opacity
// runs from opaque to clear when the screen starts and back before it is
// replaced. After FadeOut the screen stays covered until the next one shows.
#include "platform/ui.h"
#include "services/singleton.h"

namespace reversi::game {

class SceneFade : public services::SingletonComponent<SceneFade> {
 public:
  static constexpr double SECONDS = 1.0;
  void Awake() override { fade_ = object().GetComponent<platform::Image>(); }
  platform::Sequence FadeIn();
  platform::Sequence FadeOut();
  bool IsAnimating() const { return isAnimating_; }

 private:
  platform::Sequence Run(float from, float to);
  platform::Handle<platform::Image> fade_;
  bool isAnimating_ = false;
};

// The interstitial advertisement between matches: a full-screen stand-in that
// is shown for a moment and closed, with the advertising client's log lines.
platform::Sequence ShowInterstitialAd(platform::Component& owner);

}  // namespace reversi::game
