/*
 * Leaves one full screen for the next: a fade out, an optional ad, then the load. FadeAdAndReplace
 * and RetryAgainstComputer first move the pressed button under a temporary object that survives
 * the load, because their sequence is started on that button and has to outlive the old scene.
 * FadeAndReplace does without a button or an ad.
 */
#include "screens/transitions.h"

#include "holders/flg_retry.h"
#include "online/ad_request.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "screens/scene_fade.h"
#include "screens/scene_names.h"

namespace reversi::screens {

using platform::Sequence;

namespace {

Sequence FadeOut() {
  if (SceneFade* f = SceneFade::Instance()) {
    Sequence out = f->FadeOut();
    co_await out;
  } else {
    platform::Log::Warning("no SceneFade: the screen changes without a fade");
  }
}

// The pressed button keeps its place over the screen it leaves, under the
// fade, and takes no more touches; it goes once the next screen is loaded.
platform::GameObject* MoveUnderTemporary(platform::Component& button) {
  platform::Engine& e = button.engine();
  platform::GameObject* tmp = e.CreateObject(scene::TEMPORARY);
  tmp->DontDestroyOnLoad();
  tmp->AddComponent<platform::TouchLayer>()->takesTouches = false;
  button.object().SetParent(tmp, true);
  return tmp;
}

// The log line is taken by value: the sequence still needs it after the fade, when a caller's
// temporary could be gone.
Sequence FadeAd(bool withAd, std::string adLogLine) {
  Sequence out = FadeOut();
  co_await out;
  // By now the fade covers the screen, and the callers load the next scene only after the ad's
  // wait is over.
  if (withAd) {
    Sequence ad = online::ShowInterstitialAndWait(std::move(adLogLine));
    co_await ad;
  }
}

Sequence FadeAdLoad(platform::GameObject* tmp, std::string next, bool withAd,
                    std::string adLogLine) {
  Sequence fadeAd = FadeAd(withAd, std::move(adLogLine));
  co_await fadeAd;
  platform::Engine::Get().LoadScene(next);
  // This goes last, since tmp holds the button on which the sequence was started.
  tmp->Destroy();
}

Sequence Retry(platform::GameObject* tmp, bool withAd, std::string adLogLine) {
  Sequence fadeAd = FadeAd(withAd, std::move(adLogLine));
  co_await fadeAd;
  platform::Engine& e = platform::Engine::Get();
  // The title must come first: a replacing load after the additive one would take the setting
  // dialog away again.
  e.LoadScene(scene::TITLE);
  e.LoadScene(scene::SETTING, platform::LoadMode::Additive);
  tmp->Destroy();
}

}  // namespace

Sequence FadeAndReplace(std::string next) {
  Sequence out = FadeOut();
  co_await out;
  platform::Engine::Get().LoadScene(next);
}

platform::SequenceHandle FadeAdAndReplace(platform::Component& button, std::string next,
                                          bool withAd, std::string adLogLine) {
  platform::GameObject* tmp = MoveUnderTemporary(button);
  return button.StartSequence(FadeAdLoad(tmp, std::move(next), withAd, std::move(adLogLine)));
}

platform::SequenceHandle RetryAgainstComputer(platform::Component& button, bool withAd,
                                              std::string adLogLine) {
  // SlideInOut::Start reads and clears this flag, so it has to be set before the dialog is loaded
  // for the panel to stand in place without sliding.
  holders::FlgRetry::Instance()->flgRetry = true;
  platform::GameObject* tmp = MoveUnderTemporary(button);
  return button.StartSequence(Retry(tmp, withAd, std::move(adLogLine)));
}

}  // namespace reversi::screens
