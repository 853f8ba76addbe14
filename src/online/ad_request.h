// How a requester shows an interstitial advertisement and waits for it: log
// its own line, run AdManager's interstitial sequence with a callback that
// sets a closed flag, then wait, testing once per frame, until the flag is
// set. Without an AdManager it logs and goes on at once.
#pragma once

#include <string>

#include "platform/sequence.h"

namespace reversi::online {

platform::Sequence ShowInterstitialAndWait(std::string requesterLogLine);

}  // namespace reversi::online
