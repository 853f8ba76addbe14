// SplashManager: the first scene. It initialises the advertising client once,
// then reads the options file into a fresh record and loads the terms screen
// (until the terms have been accepted; the language option then follows the
// device and the options are saved on every start) or the title screen in
// the background, and shows it once it is ready.
#pragma once

#include <memory>

#include "platform/anim2d.h"
#include "platform/engine.h"
#include "services/singleton.h"

namespace reversi::front {

class SplashManager : public services::SingletonComponent<SplashManager> {
 public:
  enum class State { INIT = 0, FADE_IN = 1, LOGO = 2, FADE_OUT = 3, END = 4 };

  platform::AnimationRoot* splashRenderer = nullptr;
  State state = State::INIT;
  std::shared_ptr<platform::SceneLoad> operation;
  bool isAnimating = false;
  bool isInitialized = false;

  void Awake() override { state = State::INIT; }
  void Start() override { StartSequence(StartUp()); }
  void Update() override;

 private:
  platform::Sequence StartUp();
  void LoadNextScreen();
};

}  // namespace reversi::front
