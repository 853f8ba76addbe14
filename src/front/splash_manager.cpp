/*
 * Start-up runs as a sequence, and the scene change as a state machine that waits for it. Update
 * does nothing until StartUp has set isInitialized; it then starts one background load and goes
 * straight from INIT to END, where it watches that load.
 */
#include "front/splash_manager.h"

#include "holders/option_holder.h"
#include "holders/save_holder.h"
#include "online/ad_manager.h"
#include "screens/scene_names.h"

namespace reversi::front {

platform::Sequence SplashManager::StartUp() {
  isInitialized = false;
  if (!online::AdManager::IsInitialized()) {
    if (online::AdManager* ads = online::AdManager::Instance()) {
      platform::Sequence init = ads->Initialize();
      co_await init;
    }
  }
  if (splashRenderer) splashRenderer->opacity = 0;
  isInitialized = true;
}

void SplashManager::LoadNextScreen() {
  holders::SaveHolder& save = holders::SaveHolder::Require();
  if (save.LoadOptionData().isDecideTerms) {
    operation = engine().LoadSceneAsync(screens::scene::TITLE);
  } else {
    operation = engine().LoadSceneAsync(screens::scene::TERMS);
    // Set after the options are read, so the device's language replaces the loaded one, and before
    // the save, so the file gets it.
    holders::OptionHolder::Instance()->SetIsLanguageJapanese(engine().IsLanguageJapanese());
    save.SaveOptionData();
  }
  // The loaded scene is held back here; Update lets it in once progress reaches 0.9.
  operation->allowSceneActivation = false;
}

void SplashManager::Update() {
  if (!isInitialized) return;
  switch (state) {
    case State::INIT:
      LoadNextScreen();
      state = State::END;
      break;
    case State::END:
      if (operation && operation->progress() >= 0.9f) operation->allowSceneActivation = true;
      break;
    case State::FADE_IN:
    case State::LOGO:
    case State::FADE_OUT:
      break;
  }
}

}  // namespace reversi::front
