#include "front/front_scenes.h"

#include "online/ad_manager.h"
#include "online/network_manager.h"
#include "front/games_page.h"
#include "holders/save_holder.h"
#include "screens/scene_names.h"

namespace reversi::screens {

void RegisterFrontScenes(platform::Engine& e) {
  e.RegisterScene(scene::SPLASH, BuildSplash);
  e.RegisterScene(scene::TERMS, BuildTerms);
  e.RegisterScene(scene::TITLE, BuildTitle);
  e.RegisterScene(scene::SETTING, BuildSetting);
  e.RegisterScene(scene::OPTION_TITLE, BuildOptionTitle);
  e.RegisterScene(scene::RECORD, BuildRecord);
  e.RegisterScene(scene::GAMES, BuildGames);
  e.RegisterScene(scene::CONNECTION_ERROR, BuildConnectionError);
  e.RegisterScene(scene::SIGNIN_ERROR, BuildSigninError);
}

void EnsurePersistentServices(platform::Engine& e) {
  holders::SaveHolder::Require();
  if (!online::NetworkManager::Instance()) e.CreateObject("NetworkManager")->AddComponent<online::NetworkManager>();
  if (!online::AdManager::Instance()) e.CreateObject("AdManager")->AddComponent<online::AdManager>();
}

}  // namespace reversi::screens
