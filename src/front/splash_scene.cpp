// The splash screen, built from its layout: the camera, the splash picture
// (made transparent once the start-up sequence has run) and, here, the
// components that live across screens.
#include "front/front_scenes.h"
#include "front/layout_kinds.h"
#include "front/splash_manager.h"

namespace reversi::front {

void BuildSplash(platform::Engine& e) {
  EnsurePersistentServices(e);
  layout::Built b = layout::Build(e, "splash.json", FrontLayoutOptions());
  auto* manager = b.Get<SplashManager>("Splash");
  auto* picture = b.Get<platform::AnimationRoot>("SplashPicture");
  if (!manager || !picture) return;
  manager->splashRenderer = picture;
  picture->Play(0);
}

}  // namespace reversi::front
