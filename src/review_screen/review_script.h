#pragma once
// The review screen's script command: wait-analysis [MOVES] [S].
namespace reversi::review_screen {

void RegisterReviewScriptCommands();

}  // namespace reversi::review_screen
