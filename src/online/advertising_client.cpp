// The stand-in advertising client and its interstitial advertisement.
#include "online/advertising_client.h"

#include "online/house_ad_screen.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/service_settings.h"

namespace reversi::online {

using platform::Sequence;

// initialized_ is set at once and only the completion waits a frame, so a load may follow in the
// same frame. An empty identifier is logged but does not stop the initialisation.
void AdvertisingClient::Initialize(const std::string& appId, std::function<void()> onComplete) {
  ++initializations_;
  if (appId.empty()) platform::Log::Warning("advertising: no application identifier configured");
  initialized_ = true;
  StartSequence(Initialized(std::move(onComplete)));
}

Sequence AdvertisingClient::Initialized(std::function<void()> onComplete) {
  co_await platform::NextFrame{};
  if (onComplete) onComplete();
}

InterstitialAd* AdvertisingClient::CreateInterstitial(const std::string& unitId) {
  platform::GameObject* o = engine().CreateObject("Interstitial", gameObject());
  auto* ad = o->AddComponent<InterstitialAd>();
  ad->client_ = this;
  ad->unitId_ = unitId;
  return ad;
}

void InterstitialAd::LoadAd() {
  AdvertisingClient* client = client_.get();
  // A repeated call is ignored while a load runs or after it has succeeded. After a failure both
  // flags are false, so the same advertisement may be loaded again.
  if (loading_ || loaded_ || !client) return;
  loading_ = true;
  ++client->loadRequests_;
  const services::StandInBehaviour& b = services::CurrentBehaviour();
  // The first reason that applies wins, and an empty message stands for success. The outcome is
  // fixed here, before the wait, so losing the network during a slow load does not change it.
  std::string message;
  if (!client->IsInitialized())
    message = "Internal error: the advertising client is not initialised";
  else if (engine().settings().reachability == platform::Reachability::NotReachable)
    message = "Network error";
  else if (b.ad == services::AdBehaviour::FAIL)
    message = "No fill";
  const bool success = message.empty();
  // Only a successful load is slow; failures are reported on the next frame.
  double seconds = success && b.ad == services::AdBehaviour::SLOW ? b.slowSeconds : 0;
  StartSequence(FinishLoad(success, std::move(message), seconds));
}

Sequence InterstitialAd::FinishLoad(bool success, std::string message, double seconds) {
  if (seconds > 0)
    co_await platform::Seconds(seconds);
  else
    co_await platform::NextFrame{};
  // The flags are updated before the events, so that a handler already sees the final state.
  loading_ = false;
  loaded_ = success;
  if (success && OnAdLoaded) OnAdLoaded();
  if (!success && OnAdFailedToLoad) OnAdFailedToLoad(message);
}

void InterstitialAd::Show() {
  if (!loaded_ || shown_) {
    platform::Log::Warning("advertising: show without a loaded advertisement");
    return;
  }
  // shown_ is never reset: an advertisement can be shown once, and another showing needs a new one
  // from CreateInterstitial.
  shown_ = true;
  platform::Handle<InterstitialAd> self(this);
  screen_ = BuildHouseAdScreen(engine(), gameObject(), engine().IsLanguageJapanese(), [self] {
    if (InterstitialAd* ad = self.get()) ad->Close();
  });
  StartSequence(Opened());
}

Sequence InterstitialAd::Opened() {
  co_await platform::NextFrame{};
  if (OnAdOpening) OnAdOpening();
}

void InterstitialAd::Close() {
  platform::GameObject* s = screen_.get();
  if (!s) return;
  s->Destroy();
  // Raised last, because AdManager's handler destroys this very advertisement.
  if (OnAdClosed) OnAdClosed();
}

void InterstitialAd::Destroy() { object().Destroy(); }

}  // namespace reversi::online
