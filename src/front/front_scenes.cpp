/*
 * Connects scene names to the functions that build them, and supplies the long-lived services when
 * a screen is started directly. Registration hands over the functions without calling them.
 */
#include "front/front_scenes.h"

#include "front/games_page.h"
#include "holders/save_holder.h"
#include "online/ad_manager.h"
#include "online/network_manager.h"
#include "screens/scene_names.h"

namespace reversi::front {

void RegisterFrontScenes(platform::Engine& e) {
  e.RegisterScene(screens::scene::SPLASH, BuildSplash);
  e.RegisterScene(screens::scene::TERMS, BuildTerms);
  e.RegisterScene(screens::scene::TITLE, BuildTitle);
  e.RegisterScene(screens::scene::SETTING, BuildSetting);
  e.RegisterScene(screens::scene::OPTION_TITLE, BuildOptionTitle);
  e.RegisterScene(screens::scene::RECORD, BuildRecord);
  e.RegisterScene(screens::scene::GAMES, BuildGames);
  e.RegisterScene(screens::scene::CONNECTION_ERROR, BuildConnectionError);
  e.RegisterScene(screens::scene::SIGNIN_ERROR, BuildSigninError);
}

// May be called repeatedly: each manager is created only while it has no instance, so a start
// through the splash screen or an earlier call leads to no duplicates.
void EnsurePersistentServices(platform::Engine& e) {
  holders::SaveHolder::Require();
  if (!online::NetworkManager::Instance())
    e.CreateObject("NetworkManager")->AddComponent<online::NetworkManager>();
  if (!online::AdManager::Instance())
    e.CreateObject("AdManager")->AddComponent<online::AdManager>();
}

}  // namespace reversi::front
