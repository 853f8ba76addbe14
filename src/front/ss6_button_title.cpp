/*
 * Turns touches on the title and its dialogs into scene changes and updates of the shared holders.
 * A handler goes on only if AcceptRelease or CancelRelease returns true; it then adds a dialog
 * over the title, slides one out, or replaces the title through a fade. TitleFilter covers the
 * title while a dialog or error lies over it. The ranking path depends on the network state and
 * waits in a sequence while sign-in is undecided.
 */
#include "front/ss6_button_title.h"

#include "front/record_manager.h"
#include "front/title_manager.h"
#include "holders/record_holder.h"
#include "holders/save_holder.h"
#include "holders/setting_holder.h"
#include "online/leaderboard_report.h"
#include "online/network_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "screens/slide_in_out.h"
#include "screens/transitions.h"
#include "screens/widget_binding.h"

namespace reversi::front {

using online::NetworkManager;
using State = NetworkManager::NetworkState;

namespace {

// Reaches the title through its singleton, because the button calling may belong to a dialog's own
// scene; without a title manager nothing happens.
void TitleFilter(bool on) {
  if (TitleManager* title = TitleManager::Instance()) on ? title->FilterOn() : title->FilterOff();
}

}  // namespace

void BindTitleButton(SS6ButtonTitle& button, TitleHandler handler, platform::Vec2 size) {
  // The callback holds a handle, so a release reported after the button has gone calls no handler.
  platform::Handle<SS6ButtonTitle> self(&button);
  screens::BindButton(
      button,
      [self, handler] {
        if (SS6ButtonTitle* b = self.get()) (b->*handler)();
      },
      size);
}

void SS6ButtonTitle::SetTarget(bool shown) {
  if (platform::GameObject* target = TargetObject.get()) target->SetActive(shown);
}

void SS6ButtonTitle::OpenDialog(const char* scene) {
  TitleFilter(true);
  // Additive loading keeps the title alive underneath, which is why it has to be covered by the
  // filter first.
  engine().LoadScene(scene, platform::LoadMode::Additive);
  SetTarget(false);
}

void SS6ButtonTitle::SlideDialogOut() {
  // The slide component is sought on the root of the button's object, so the dialog moves as a
  // whole; its unloading is left to SlideOutUnload.
  if (auto* slide = object().root()->GetComponent<screens::SlideInOut>()) slide->SlideOutUnload();
}

void SS6ButtonTitle::OnVsAI() {
  if (!AcceptRelease()) return;
  // OnStart does not touch the mode, so the value set here is the one in force when the game is
  // started from the setting dialog.
  holders::SettingHolder::Instance()->SetIsAIMode(true);
  OpenDialog(SETTING);
}

void SS6ButtonTitle::OnVs2P() {
  if (!AcceptRelease()) return;
  holders::SettingHolder::Instance()->SetIsAIMode(false);
  StartSequence(screens::FadeAndReplace(GAME));
  SetTarget(false);
}

void SS6ButtonTitle::OnStart() {
  if (!AcceptRelease()) return;
  StartSequence(screens::FadeAndReplace(GAME));
  SetTarget(false);
}

void SS6ButtonTitle::OnBackFromSetting() {
  if (!CancelRelease()) return;
  SlideDialogOut();
  SetTarget(true);
}

void SS6ButtonTitle::OnOption() {
  if (!AcceptRelease()) return;
  OpenDialog(OPTION);
}

void SS6ButtonTitle::OnBackFromOption() {
  if (!CancelRelease()) return;
  SlideDialogOut();
}

void SS6ButtonTitle::OnRecord() {
  if (!AcceptRelease()) return;
  OpenDialog(RECORD);
}

void SS6ButtonTitle::OnClear() {
  if (!AcceptRelease()) return;
  if (RecordManager* records = RecordManager::Instance()) records->ShowConfirm(true);
}

void SS6ButtonTitle::OnConfirmClear() {
  if (!AcceptRelease()) return;
  // The order matters: the holder is emptied first, then saved, then the table is redrawn from it.
  // The saving does not depend on a RecordManager being present.
  holders::RecordHolder::Instance()->Clear();
  holders::SaveHolder::Require().SaveRecordData();
  if (RecordManager* records = RecordManager::Instance()) {
    records->DisplayRecord();
    records->ShowConfirm(false);
  }
}

void SS6ButtonTitle::OnCancelClear() {
  if (!CancelRelease()) return;
  if (RecordManager* records = RecordManager::Instance()) records->ShowConfirm(false);
}

void SS6ButtonTitle::OnBackFromRecord() {
  if (!CancelRelease()) return;
  SlideDialogOut();
  SetTarget(true);
}

void SS6ButtonTitle::OnRanking() {
  if (!AcceptRelease()) return;
  NetworkManager* network = NetworkManager::Instance();
  if (!network) {
    platform::Log::Warning("no NetworkManager: the ranking cannot be shown");
    return;
  }
  switch (network->GetNetworkState()) {
    case State::NotReachable:
      TitleFilter(true);
      engine().LoadScene(CONNECTION_ERROR, platform::LoadMode::Additive);
      platform::Log::Info("Network not connect");
      break;
    case State::Signin:
      online::ShowLeaderboard();
      break;
    // Check and Reachable both come here: the sequence waits as long as the state is Check and
    // then acts on the outcome.
    default:
      StartSequence(AwaitSignin());
      break;
  }
}

platform::Sequence SS6ButtonTitle::AwaitSignin() {
  auto signedInOrRefused = [] {
    NetworkManager* n = NetworkManager::Instance();
    // Only Check keeps the wait going. A vanished manager ends it as well, otherwise the sequence
    // could never finish.
    return !n || n->state != State::Check;
  };
  co_await platform::WaitUntil(signedInOrRefused);
  // Fetched again, since the manager may have gone during the wait; that counts as NotReachable,
  // which only lifts the filter.
  NetworkManager* network = NetworkManager::Instance();
  const State state = network ? network->state : State::NotReachable;
  if (state == State::Reachable) {
    TitleFilter(true);
    engine().LoadScene(SIGNIN_ERROR, platform::LoadMode::Additive);
    platform::Log::Info("Network is connect. but can not sing in");
  } else if (state == State::Signin) {
    online::ShowLeaderboard();
    platform::Log::Info("Network connection and sigin is success");
  } else {
    TitleFilter(false);
  }
}

void SS6ButtonTitle::OnBackFromConnectionError() {
  if (!AcceptRelease()) return;
  platform::Scene* active = engine().activeScene();
  // With another scene active the button is still released with its sound, but the filter and the
  // error scene are left as they are.
  if (!active || active->name() != TITLE) return;
  TitleFilter(false);
  engine().UnloadScene(CONNECTION_ERROR);
}

void SS6ButtonTitle::OnBackFromSigninError() {
  if (!AcceptRelease()) return;
  TitleFilter(false);
  engine().UnloadScene(SIGNIN_ERROR);
}

}  // namespace reversi::front
