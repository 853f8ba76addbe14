// The stand-in interstitial-advertising client: initialise, create and load
// an interstitial for a unit identifier, is-loaded, show, destroy, with the
// four events loaded, failed to load, opening and closed. Its advertisement
// is a full-screen house advertisement for the game with a close button
// ("CloseAd"). Events are raised on the frame loop, never inside the call
// that causes them: a load reports on the next frame (a slow load after
// StandInBehaviour::slowSeconds of frame time), opening on the frame after
// Show, closed when the person closes the advertisement. Without network,
// or before the client is initialised, a load fails.
#pragma once

#include <functional>
#include <string>

#include "platform/object.h"

namespace reversi::online {

class AdvertisingClient;

class InterstitialAd : public platform::Component {
 public:
  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;

  const std::string& unitId() const { return unitId_; }
  // A default request with no targeting; later exactly one of loaded or failed.
  void LoadAd();
  bool IsLoaded() const { return loaded_; }
  // Covers the game with the advertisement; nothing unless loaded and not yet shown.
  void Show();
  // The person closed the advertisement (its close button).
  void Close();
  // Releases the advertisement and its screen.
  void Destroy();
  platform::GameObject* screen() const { return screen_.get(); }

 private:
  friend class AdvertisingClient;
  platform::Sequence FinishLoad(bool success, std::string message, double seconds);
  platform::Sequence Opened();

  platform::Handle<AdvertisingClient> client_;
  std::string unitId_;
  bool loading_ = false;
  bool loaded_ = false;
  bool shown_ = false;
  platform::Handle<platform::GameObject> screen_;
};

class AdvertisingClient : public platform::Component {
 public:
  // Initialises the client for the application identifier; the handler is
  // called on the next frame.
  void Initialize(const std::string& appId, std::function<void()> onComplete);
  bool IsInitialized() const { return initialized_; }
  // A new advertisement on an object "Interstitial" under the client's.
  InterstitialAd* CreateInterstitial(const std::string& unitId);

  int initializations() const { return initializations_; }
  int loadRequests() const { return loadRequests_; }

 private:
  friend class InterstitialAd;
  platform::Sequence Initialized(std::function<void()> onComplete);
  bool initialized_ = false;
  int initializations_ = 0;
  int loadRequests_ = 0;
};

}  // namespace reversi::online
