#pragma once
// The script command `measure-turns [MOVES]`: plays the person's moves with
// tap-legal until the match ends (or MOVES moves) and prints, by the wall
// clock, the time from each of the person's moves to the person's next turn
// (median and 90th percentile). With `real-time on` first, these are the
// times a person would see in a window.
namespace reversi::game {

void RegisterPaceProbe();

}  // namespace reversi::game
