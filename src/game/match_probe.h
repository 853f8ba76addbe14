#pragma once
// The match's own section of print-state ("match"): what a take-back or a
// reopened match must restore beyond the position, for scripts to compare
// with a fresh replay.
namespace reversi::game {

void RegisterMatchProbe();

}  // namespace reversi::game
