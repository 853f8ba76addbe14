#pragma once
// The match's own sections of print-state: "match", what a take-back or a
// reopened match must restore beyond the position, for scripts to compare
// with a fresh replay; "hint", the hints on the screen; and the script
// command wait-hint.
namespace reversi::game {

void RegisterMatchProbe();

}  // namespace reversi::game
