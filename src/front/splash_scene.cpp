// The layout of the splash screen: the background, the splash picture (made
// transparent once the start-up sequence has run) and the components that
// live across screens.
#include "front/front_layout.h"
#include "front/front_scenes.h"
#include "front/splash_manager.h"
#include "platform/camera.h"
#include "platform/ui.h"

namespace reversi::front {

void BuildSplash(platform::Engine& e) {
  platform::GameObject* cameraObject = e.CreateObject("SSCamera");
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->orthographic = true;
  camera->canvas = true;
  camera->background = platform::Color::Rgb(colour::BACKGROUND);
  EnsurePersistentServices(e);
  platform::GameObject* splash = e.CreateObject("Splash");
  auto* manager = splash->AddComponent<SplashManager>();
  manager->splashRenderer =
      Picture(e, "SplashPicture", splash, "splash.json", {0, 0}, screens::layer::CONTENT);
  manager->splashRenderer->Play(0);
}

}  // namespace reversi::front
