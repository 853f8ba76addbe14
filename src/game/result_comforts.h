#pragma once
// The result dialog's parts for a match with help: the line saying that it
// earned no points, and the take-back button that reopens the match.
namespace reversi::game {

// Registers the layout behaviours "AssistedNotice" (the text shows the line
// while the result had help) and "ShownWhenTakeBackActs" (the object's
// children show only where a take-back would act).
void RegisterResultComforts();

}  // namespace reversi::game
