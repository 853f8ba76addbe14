// Interstitial advertisements between games and before the leaderboard.
#include "online/ad_manager.h"

#include "holders/option_holder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/service_settings.h"
#include "services/sound_manager.h"

namespace reversi::online {

using platform::Sequence;

void AdManager::Awake() {
  // Marked at creation rather than on the first frame, so that a scene
  // change in the frame of its creation cannot take it away.
  object().DontDestroyOnLoad();
  // The client sits on this same object, so DontDestroyOnLoad keeps both across scene changes.
  // client() dereferences client_ untested and may be called only after Awake.
  client_ = object().AddComponent<AdvertisingClient>();
}

const std::string& AdManager::AppId() const { return services::ServiceIds::Configured().appId; }
const std::string& AdManager::InterstitialAdUnitId() const {
  return services::ServiceIds::Configured().interstitialAdUnitId;
}

Sequence AdManager::Initialize() {
  if (!isInitialized) {
    // The client must come first: it counts as initialised as soon as this call returns, and a
    // load requested before that fails with an internal error.
    client_->Initialize(AppId(), [] {});
    RequestInterstitial();
    isInitialized = true;
  }
  co_return;
}

void AdManager::RequestInterstitial() {
  InterstitialAd* ad = client_->CreateInterstitial(InterstitialAdUnitId());
  // The handlers hold a Handle instead of a bare this, so an event that arrives after the manager
  // is gone does nothing.
  platform::Handle<AdManager> self(this);
  ad->OnAdLoaded = [self] {
    if (AdManager* m = self.get()) m->HandleOnAdLoaded();
  };
  ad->OnAdFailedToLoad = [self](const std::string& message) {
    if (AdManager* m = self.get()) m->HandleOnAdFailedToLoad(message);
  };
  ad->OnAdOpening = [self] {
    if (AdManager* m = self.get()) m->HandleOnAdOpened();
  };
  ad->OnAdClosed = [self] {
    if (AdManager* m = self.get()) m->HandleOnAdClosed();
  };
  // The new advertisement is stored and the old failure cleared before LoadAd, so that the outcome
  // of this load is not overwritten.
  interstitial = ad;
  hasFailedToLoad = false;
  ad->LoadAd();
}

Sequence AdManager::ShowInterstitialAd(std::function<void()> closed) {
  MuteMusic();
  if (!interstitial) RequestInterstitial();
  onAdClosed = std::move(closed);
  double waited = 0;
  // The wait ends in one of three ways: the advertisement is loaded, HandleOnAdFailedToLoad has
  // emptied interstitial, or the summed frame times reach the limit. With --ad slow and 3 slow
  // seconds the loop ends after about 3 s; with 15 it gives up at 10 s and the block below drops
  // the advertisement.
  while (interstitial && !interstitial->IsLoaded() && waited < LOAD_WAIT_LIMIT) {
    co_await platform::NextFrame{};
    waited += engine().deltaTime();
  }
  if (interstitial && !interstitial->IsLoaded()) {
    platform::Log::Warning("Interstitial not loaded after " +
                           std::to_string(static_cast<int>(LOAD_WAIT_LIMIT)) +
                           " s; going on without it");
    interstitial->Destroy();
    interstitial.reset();
    hasFailedToLoad = true;
  }
  // The failure handler does not call the requester, since a load made in advance can fail with
  // nobody waiting; that is done here. interstitial is empty by now, so the next call requests a
  // new advertisement.
  if (hasFailedToLoad || !interstitial) {
    RestoreMusicMute();
    ReleaseRequester();
    co_return;
  }
  // The sequence ends here without waiting for the close. onAdClosed stays set until
  // HandleOnAdClosed releases it.
  interstitial->Show();
  RestoreMusicMute();
}

// Nothing is recorded here because ShowInterstitialAd polls IsLoaded() itself.
void AdManager::HandleOnAdLoaded() { platform::Log::Info("HandleAdLoaded event received"); }

void AdManager::HandleOnAdFailedToLoad(const std::string& message) {
  platform::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
  if (InterstitialAd* ad = interstitial.get()) ad->Destroy();
  interstitial.reset();
  hasFailedToLoad = true;
}

void AdManager::HandleOnAdOpened() { platform::Log::Info("HandleAdOpened event received"); }

// The closed advertisement is dropped before the requester runs, and the next one is requested
// last, so that it can load while the game goes on.
void AdManager::HandleOnAdClosed() {
  platform::Log::Info("HandleAdClosed event received");
  if (InterstitialAd* ad = interstitial.get()) ad->Destroy();
  interstitial.reset();
  RestoreMusicMute();
  ReleaseRequester();
  RequestInterstitial();
}

void AdManager::ReleaseRequester() {
  // The callback is moved out and the member cleared before the call, so it runs at most once and
  // may itself store a new onAdClosed.
  std::function<void()> callback = std::move(onAdClosed);
  onAdClosed = nullptr;
  if (callback) callback();
}

void AdManager::MuteMusic() {
  if (services::SoundManager* s = services::SoundManager::Instance()) s->MuteBGM(true);
}

// The option is read anew instead of restoring a remembered state, so repeated calls do no harm
// and a change made in the meantime counts.
void AdManager::RestoreMusicMute() {
  if (services::SoundManager* s = services::SoundManager::Instance())
    s->MuteBGM(holders::OptionHolder::Instance()->IsBGMOff());
}

}  // namespace reversi::online
