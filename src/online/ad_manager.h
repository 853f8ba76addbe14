// AdManager: initialises the advertising client once, keeps one interstitial
// advertisement loaded in advance, shows it on request and calls the
// requester back once the person has closed it (at once when none could be
// loaded). The background music is muted while an advertisement is waited
// for. It owns the advertising client, survives scene loads and is the one
// instance of its kind.
#pragma once

#include <functional>
#include <string>

#include "online/advertising_client.h"
#include "services/singleton.h"

namespace reversi::online {

class AdManager : public services::SingletonComponent<AdManager> {
 public:
  // How long ShowInterstitialAd waits for an advertisement that reports
  // neither loaded nor failed; then it goes on as after a failed load, so
  // that a silent client cannot leave the person on a faded-out screen.
  static constexpr double LOAD_WAIT_LIMIT = 10.0;

  // The advertising client has been initialised (shared by the whole program).
  static bool IsInitialized() { return isInitialized; }
  static void ForgetInitialized() { isInitialized = false; }  // tests: a fresh program

  // The current advertisement, none once it has been closed or has failed to load.
  platform::Handle<InterstitialAd> interstitial;
  // The latest load request failed.
  bool hasFailedToLoad = false;
  // The requester's closing callback of the advertisement being shown.
  std::function<void()> onAdClosed;

  const std::string& AppId() const;
  const std::string& InterstitialAdUnitId() const;

  // A timed sequence that ends in the frame it starts: initialise the client
  // and request the first advertisement, once per program.
  platform::Sequence Initialize();
  // Creates and loads a new advertisement with the four handlers attached.
  void RequestInterstitial();
  // A timed sequence: shows the advertisement and calls `onAdClosed` once it
  // has been closed, or at once when none could be loaded.
  platform::Sequence ShowInterstitialAd(std::function<void()> onAdClosed);

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();

  AdvertisingClient& client() const { return *client_; }
  void Awake() override;

 private:
  // The music is muted exactly when the BGM option is off.
  static void RestoreMusicMute();
  static void MuteMusic();
  void ReleaseRequester();

  static inline bool isInitialized = false;
  AdvertisingClient* client_ = nullptr;
};

}  // namespace reversi::online
