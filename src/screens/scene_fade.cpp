/*
 * Fades a full screen by changing the alpha of one image frame by frame. CreateSceneFade builds
 * the image with a touch area over it, FadeIn clears the image and then disables both, and FadeOut
 * leaves both enabled so that the old screen takes no touches while it is being replaced.
 */
#include "screens/scene_fade.h"

#include "platform/camera.h"
#include "platform/engine.h"

namespace reversi::screens {

using platform::Sequence;

void SceneFade::Awake() { fade = object().GetComponentInChildren<platform::Image>(true); }

void SceneFade::Cover(bool on) {
  if (!fade) return;
  fade->enabled = on;
  // The touch area goes with the image, since an enabled one would go on taking touches after the
  // fade has gone.
  if (auto* area = fade->object().GetComponent<platform::TouchArea>()) area->enabled = on;
}

Sequence SceneFade::Run(float fromAlpha, float toAlpha) {
  isAnimating = true;
  Cover(true);
  double elapsed = 0;
  // The margin absorbs rounding in the summed frame times: ten steps of 0.1 add up to just under
  // 1.0 and would otherwise cost an eleventh frame.
  while (elapsed < SECONDS - 1e-9) {
    if (fade)
      fade->color.a = fromAlpha + (toAlpha - fromAlpha) * static_cast<float>(elapsed / SECONDS);
    co_await platform::NextFrame{};
    elapsed += engine().deltaTime();
  }
  // The last alpha set in the loop falls short of the target.
  if (fade) fade->color.a = toAlpha;
}

Sequence SceneFade::FadeIn() {
  Sequence run = Run(1, 0);
  co_await run;
  Cover(false);
  isAnimating = false;
}

Sequence SceneFade::FadeOut() {
  Sequence run = Run(0, 1);
  co_await run;
  isAnimating = false;
}

platform::GameObject* CreateSceneFade(platform::Engine& e, platform::Color colour) {
  platform::GameObject* o = e.CreateObject("SceneFade");
  o->stackPlace = platform::GameObject::StackPlace::Cover;  // over the screen's dialogs too
  // Opaque from the first drawn frame: the screen shows only once its fade-in starts.
  platform::GameObject* image =
      platform::CreateImage(e, "Fade", o, {}, platform::kReferenceCanvas, colour);
  image->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas,
                                           platform::kReferenceCanvas);
  // Awake looks for the image among the children, so the image is created before this.
  o->AddComponent<SceneFade>();
  return o;
}

}  // namespace reversi::screens
