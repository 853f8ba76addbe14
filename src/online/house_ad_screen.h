// The stand-in advertising client's interstitial: a full-screen house
// advertisement for the game itself, with a close button ("CloseAd") and a
// "play" button ("PlayNow") that both close it. It covers the game and takes
// every touch until it is closed.
#pragma once

#include <functional>

#include "platform/engine.h"

namespace reversi::online {

// Builds the advertisement under `parent`; returns its root object ("HouseAd").
platform::GameObject* BuildHouseAdScreen(platform::Engine& e, platform::GameObject* parent,
                                         bool japanese, std::function<void()> onClose);

}  // namespace reversi::online
