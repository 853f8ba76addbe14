#include "game/ss6_button_game.h"

#include "game/game_controller.h"
#include "game/holders.h"
#include "game/option_manager.h"
#include "game/result_manager.h"
#include "game/scene_fade.h"
#include "services/sound_manager.h"
#include "game/stop_manager.h"
#include "game/tactics_help_manager.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace reversi::game {

void SS6ButtonGame::Bind(void (SS6ButtonGame::*handler)()) {
  if (auto* button = object().GetComponent<platform::Button>()) {
    button->onClick.AddListener([this, handler] { (this->*handler)(); });
  }
}

void SS6ButtonGame::Push() {
  // Icons act at once; the press shows as the button's tint.
}

void SS6ButtonGame::PlaySE(int number) {
  if (services::SoundManager* sound = services::SoundManager::Instance()) sound->PlaySE(number, {0, 0, 0});
}

void SS6ButtonGame::OnHelp() {
  Push();
  if (TacticsHelpManager* help = TacticsHelpManager::Instance()) help->OnHelp();
}

void SS6ButtonGame::OnStopIcon() {
  Push();
  if (GameController* game = GameController::Instance()) game->SetFilter(true);
  engine().LoadScene(STOP, platform::LoadMode::Additive);
}

void SS6ButtonGame::OnOption() {
  Push();
  if (GameController* game = GameController::Instance()) game->SetFilter(true);
  engine().LoadScene(OPTION, platform::LoadMode::Additive);
}

void SS6ButtonGame::OnStop() {
  PlaySE(services::SoundManager::ACCEPT);
  if (OptionManager* option = OptionManager::Instance()) option->FilterOn(true);
  engine().LoadScene(STOP, platform::LoadMode::Additive);
}

void SS6ButtonGame::OnBack() {
  PlaySE(services::SoundManager::CANCEL);
  const bool stopOpen = StopManager::Instance() != nullptr;
  if (stopOpen && scene == STOP) {
    // Only the pause dialog goes; the option dialog beneath takes touches again.
    if (OptionManager* option = OptionManager::Instance()) {
      option->FilterOn(false);
    } else if (GameController* game = GameController::Instance()) {
      game->SetFilter(false);
    }
  } else if (GameController* game = GameController::Instance()) {
    game->SetFilter(false);
  }
  engine().UnloadScene(scene);
}

void SS6ButtonGame::InitData() {
  Setting().DecideTurn();
  screens::ResultData::Instance()->Destroy();
}

void SS6ButtonGame::MoveToTemporary() {
  platform::GameObject* tmp = engine().CreateObject("tmp");
  tmp->DontDestroyOnLoad();
  object().SetParent(tmp);
}

void SS6ButtonGame::OnRetry() {
  services::SEBox::Instance()->PutOut();
  PlaySE(services::SoundManager::ACCEPT);
  InitData();
  MoveToTemporary();
  if (!Setting().IsAIMode()) {
    StartSequence(FadeAdAndLoad(GAME, true, false));
  } else {
    StartSequence(FadeAdAndLoad(TITLE, true, true));
  }
}

void SS6ButtonGame::OnTitle() {
  platform::Log::Info("OnTitle");
  services::SEBox::Instance()->PutOut();
  PlaySE(services::SoundManager::ACCEPT);
  const bool fromResult = ResultManager::Instance() != nullptr;
  InitData();
  MoveToTemporary();
  StartSequence(FadeAdAndLoad(TITLE, fromResult, false));
}

platform::Sequence SS6ButtonGame::FadeAdAndLoad(std::string next, bool withAd, bool openSetting) {
  if (GameController* game = GameController::Instance()) game->SetFilter(true);
  if (SceneFade* fade = SceneFade::Instance()) co_await fade->FadeOut();
  if (withAd) {
    platform::Log::Info("SS6ButtonGame : ShowInterstitialAd");
    co_await ShowInterstitialAd(*this);
  }
  // Without a title screen in this program, a retry against the computer
  // starts the next match straight away with the same settings.
  if (!engine().HasScene(next)) next = GAME;
  engine().LoadScene(next);
  if (openSetting && engine().HasScene("Setting") && next == TITLE) {
    engine().LoadScene("Setting", platform::LoadMode::Additive);
  }
  co_await platform::NextFrame{};
  if (platform::GameObject* root = object().root()) root->Destroy();
}

void SS6ButtonGame::OnRegist() {
  if (GameController* game = GameController::Instance()) game->SetFilter(true);
  data::PointData& point = Point();
  if (point.isRegisted) return;
  // The games-services client is a local stand-in: signed in, the report
  // succeeds at once.
  object().SetActive(false);
  point.isRegisted = true;
  platform::Log::Info("Point Registed.");
  platform::Log::Info("Network connection and sigin is success");
  if (GameController* game = GameController::Instance()) game->SetFilter(false);
}

}  // namespace reversi::game
