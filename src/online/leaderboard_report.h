// The points total on the leaderboard: RegistPoint reports holders::PointHolder's total
// (once per win) and then shows the leaderboard; ShowLeaderboard shows an
// interstitial advertisement and then the leaderboard. Both work on the
// holders::PointHolder holder and need a NetworkManager (they log and do nothing
// without one).
#pragma once

#include "platform/sequence.h"

namespace reversi::online {

// The result dialog's register button, once the games services are signed in.
void RegistPoint();
// The title's ranking button; the sequence runs on the holders::PointHolder holder.
platform::SequenceHandle ShowLeaderboard();

}  // namespace reversi::online
