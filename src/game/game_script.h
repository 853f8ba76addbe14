#pragma once
// Script commands of the game screen for the headless driver:
//   tap-square e6   taps a board square through the main camera
//   wait-idle [S]   waits until a person may move or the result is shown
//   tap-legal       taps the first square marked as a legal move (only logs
//                   when none is marked, so a script can repeat it to the end)
//   expect-state NAME VALUE   checks a fact of the match (see the .cpp)
namespace reversi::game {

void RegisterGameScriptCommands();

}  // namespace reversi::game
