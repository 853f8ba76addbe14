// The stand-in games service's leaderboard screen: a full-screen ranked list
// of the points totals, the player's row marked, the player's best below it
// and a close button ("CloseLeaderboard"). It covers the game and takes every
// touch until it is closed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/local_leaderboard.h"
#include "platform/engine.h"

namespace reversi::online {

// How the player is named in the list.
std::string PlayerName(bool japanese);

// Builds the screen under `parent`; returns its root object ("Leaderboard").
platform::GameObject* BuildLeaderboardScreen(platform::Engine& e, platform::GameObject* parent,
                                             const std::vector<RankedEntry>& ranking,
                                             std::optional<std::int64_t> playerBest, bool japanese);

}  // namespace reversi::online
