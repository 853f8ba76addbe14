/*
 * Turns AdManager's closing callback into something a sequence can await, through a flag shared by
 * the callback and the polling wait.
 */
#include "online/ad_request.h"

#include <functional>
#include <memory>

#include "online/ad_manager.h"
#include "platform/log.h"

namespace reversi::online {

platform::Sequence ShowInterstitialAndWait(std::string requesterLogLine) {
  platform::Log::Info(requesterLogLine);
  // Shared ownership keeps the flag alive for the callback, which AdManager stores beyond this
  // scope.
  auto closed = std::make_shared<bool>(false);
  if (AdManager* ads = AdManager::Instance()) {
    std::function<void()> onClosed = [closed] { *closed = true; };
    platform::Sequence show = ads->ShowInterstitialAd(std::move(onClosed));
    // This returns once the advertisement is shown, not closed, hence the wait below. After a
    // failed load the flag is already set.
    co_await show;
  } else {
    platform::Log::Warning("no AdManager: going on without an advertisement");
    *closed = true;
  }
  auto isClosed = [closed] { return *closed; };
  co_await platform::WaitUntil(isClosed);
}

}  // namespace reversi::online
