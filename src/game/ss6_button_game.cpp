/*
 * Handles the touches on the game screen's buttons. The icons call Push and act at once; the other
 * handlers first check that a press came before the release, and do nothing otherwise. Pause and
 * option dialogs load additively over the game, which is put under its filter meanwhile. Retry,
 * title and review go through StartLeaving before a transition replaces the screen, and
 * registering may wait on the network in sequences run by the result dialog.
 */
#include "game/ss6_button_game.h"

#include "game/game_controller.h"
#include "game/holders.h"
#include "game/option_manager.h"
#include "game/result_manager.h"
#include "game/review_button.h"
#include "game/stop_manager.h"
#include "game/tactics_help_manager.h"
#include "online/leaderboard_report.h"
#include "online/network_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "screens/scene_names.h"
#include "screens/transitions.h"
#include "screens/widget_binding.h"
#include "services/sound_manager.h"

namespace reversi::game {

using NetworkState = online::NetworkManager::NetworkState;

namespace {

void SetGameFilter(bool isOn) {
  if (GameController* game = GameController::Instance()) game->SetFilter(isOn);
}

NetworkState CurrentNetworkState() {
  online::NetworkManager* network = online::NetworkManager::Instance();
  return network ? network->state : NetworkState::NotReachable;
}

}  // namespace

void SS6ButtonGame::Bind(void (SS6ButtonGame::*handler)(), platform::Vec2 size) {
  platform::Handle<SS6ButtonGame> self(this);
  // The callback holds a handle instead of the bare pointer, so a touch that arrives after the
  // button is gone does nothing.
  screens::BindButton(
      *this,
      [self, handler] {
        if (SS6ButtonGame* b = self.get()) (b->*handler)();
      },
      size);
}

void SS6ButtonGame::OnHelp() {
  Push();
  if (TacticsHelpManager* help = TacticsHelpManager::Instance()) help->ToggleWindow();
}

void SS6ButtonGame::OnStopIcon() {
  Push();
  SetGameFilter(true);
  engine().LoadScene(STOP, platform::LoadMode::Additive);
}

void SS6ButtonGame::OnOption() {
  Push();
  SetGameFilter(true);
  engine().LoadScene(OPTION, platform::LoadMode::Additive);
}

void SS6ButtonGame::OnStop() {
  if (!AcceptRelease()) return;
  if (OptionManager* option = OptionManager::Instance()) option->FilterOn(true);
  engine().LoadScene(STOP, platform::LoadMode::Additive);
}

// With a StopManager present the dialog is closed by UnloadDialog, otherwise by Unload. A button
// whose scene handle is empty does nothing.
void SS6ButtonGame::OnBack() {
  if (!CancelRelease()) return;
  screens::SceneUnload* unload = scene.get();
  if (!unload) return;
  if (!StopManager::Instance()) {
    unload->Unload();
  } else {
    unload->UnloadDialog();
  }
}

// Decides the next match's turn and destroys the result, so whatever still needs the finished
// match's turn or result must be read before this call.
void SS6ButtonGame::InitData() {
  Setting().DecideTurn();
  holders::ResultHolder::Instance()->Destroy();
}

// The sounds still playing stop, the match data is reset and the screen
// takes no more touches while it fades out.
bool SS6ButtonGame::StartLeaving() {
  if (!isPushing) return false;
  Release();
  // Stopping the old sounds comes first; after PlayAcceptSE it would cut off the accept sound as
  // well.
  services::SEBox::Instance()->PutOut();
  PlayAcceptSE();
  // The match is kept before InitData destroys its result.
  if (GameController* game = GameController::Instance()) game->KeepInLibrary();
  InitData();
  SetGameFilter(true);
  return true;
}

void SS6ButtonGame::OnRetry() {
  if (!StartLeaving()) return;
  if (!Setting().IsAIMode()) {
    screens::FadeAdAndReplace(*this, GAME, true, AD_LOG);
  } else {
    screens::RetryAgainstComputer(*this, true, AD_LOG);
  }
}

void SS6ButtonGame::OnTitle() {
  platform::Log::Info("OnTitle");
  if (!StartLeaving()) return;
  // The flag is true only while the result dialog exists; leaving from the pause dialog passes
  // false, as the review does.
  const bool fromResult = ResultManager::Instance() != nullptr;
  screens::FadeAdAndReplace(*this, TITLE, fromResult, AD_LOG);
}

void SS6ButtonGame::OnReview() {
  GameController* game = GameController::Instance();
  // The press is tested here as well as in StartLeaving, because the review subject has to be set
  // before StartLeaving runs and must not change without a press.
  if (!game || !isPushing) return;
  SetReviewSubject(*game);  // before the leaving decides the next match's turn
  if (!StartLeaving()) return;
  screens::FadeAdAndReplace(*this, screens::scene::REVIEW, false, AD_LOG);
}

void SS6ButtonGame::OnRegist() {
  if (!AcceptRelease()) return;
  online::NetworkManager* network = online::NetworkManager::Instance();
  const NetworkState state = network ? network->GetNetworkState() : NetworkState::NotReachable;
  SetGameFilter(true);
  if (Point().isRegisted) return;
  // A completed sign-in registers the points at once. While the network is reachable or still
  // being checked, two sequences take over: one waits for the sign-in, the other for the
  // registration.
  switch (state) {
    case NetworkState::NotReachable:
      return;
    case NetworkState::Signin:
      object().SetActive(false);
      online::RegistPoint();
      platform::Log::Info("Point Registed.");
      platform::Log::Info("Network connection and sigin is success");
      return;
    case NetworkState::Reachable:
    case NetworkState::Check:
      // Both run on the result dialog's manager, which outlives this button
      // when the sign-in hides it.
      if (ResultManager* result = ResultManager::Instance()) {
        result->StartSequence(SigninWait());
        result->StartSequence(RegistrationWait());
      }
      return;
  }
}

platform::Sequence SS6ButtonGame::SigninWait() {
  // Taken before the wait, so that the button can be tested afterwards and hidden only if it still
  // exists.
  platform::Handle<platform::GameObject> button(gameObject());
  while (CurrentNetworkState() == NetworkState::Check) co_await platform::NextFrame{};
  // The state is read again after the wait. The loop has ruled out Check, whose case only
  // completes the switch.
  switch (CurrentNetworkState()) {
    case NetworkState::Reachable:
      platform::Log::Info("Network is connect. but can not sing in");
      break;
    case NetworkState::Signin:
      if (button) button->SetActive(false);
      online::RegistPoint();
      platform::Log::Info("Network connection and sigin is success");
      break;
    case NetworkState::NotReachable:
      SetGameFilter(false);
      break;
    case NetworkState::Check:
      break;
  }
}

platform::Sequence SS6ButtonGame::RegistrationWait() {
  while (!Point().isRegisted) co_await platform::NextFrame{};
  // Reached once isRegisted turns true; ResultManager::SetUpPoints sets it to false when a win
  // earns points.
  SetGameFilter(false);
}

}  // namespace reversi::game
