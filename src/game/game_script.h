#pragma once
// Script commands of the game screen for the headless driver:
//   tap-square e6   taps a board square through the main camera
//   wait-idle [S]   waits until a person may move or the result is shown
//   tap-legal       taps the first square marked as a legal move (only logs
//                   when none is marked, so a script can repeat it to the end)
//   match-stats     logs the match's counts, its longest move processing and
//                   the longest frame of the waits
#include <functional>

#include "platform/script.h"

namespace reversi::game {

void RegisterGameScriptCommands();

// Runs frames until `done` holds, at most `seconds` of frame time; while the
// computer's job runs on the worker the frames are paced by the wall clock
// and not counted.
bool WaitUntil(platform::ScriptDriver& driver, const std::function<bool()>& done, double seconds);

}  // namespace reversi::game
