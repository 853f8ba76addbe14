#pragma once
// The review screen's script command: wait-analysis [MOVES] [S].
namespace reversi::screens {

void RegisterReviewScriptCommands();

}  // namespace reversi::screens
