/*
 * Changes the fade image's opacity frame by frame in Run, which both fades share, and shows a
 * timed full-screen notice. FadeIn ends by deactivating the object, so Run activates it again for
 * the next fade.
 */
#include "game/scene_fade.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace reversi::game {

platform::Sequence SceneFade::Run(float from, float to) {
  isAnimating_ = true;
  platform::Image* image = fade_.get();
  if (image) object().SetActive(true);
  // The small tolerance avoids an extra frame when the summed frame times end a hair below one
  // second. Fading from 1 to 0, alpha is 0.5 at t = 0.5; the exact end value is set after the
  // loop.
  for (double t = 0; t < SECONDS - 1e-9; t += engine().deltaTime()) {
    if (image) image->color.a = from + (to - from) * static_cast<float>(t / SECONDS);
    co_await platform::NextFrame{};
  }
  if (image) image->color.a = to;
  isAnimating_ = false;
}

platform::Sequence SceneFade::FadeIn() {
  co_await Run(1, 0);
  object().SetActive(false);
}

platform::Sequence SceneFade::FadeOut() { co_await Run(0, 1); }

platform::Sequence ShowInterstitialAd(platform::Component& owner) {
  platform::Engine& engine = owner.engine();
  platform::GameObject* ad = engine.CreateObject("Interstitial");
  ad->DontDestroyOnLoad();
  auto* back = ad->AddComponent<platform::Image>(platform::Vec2{2000, 3000}, platform::Color::Rgb(0x202020));
  back->order = 1000;
  auto* text = ad->AddComponent<platform::Text>("Advertisement", 36.0f);
  text->order = 1001;
  ad->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, platform::Vec2{2000, 3000})->order = 1000;
  platform::Log::Info("HandleAdLoaded event received");
  platform::Log::Info("HandleAdOpened event received");
  co_await platform::Seconds(1.0);
  platform::Log::Info("HandleAdClosed event received");
  ad->Destroy();
}

}  // namespace reversi::game
