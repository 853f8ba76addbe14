#pragma once
// At the quick pace a click during a cut-in skips the rest of it: its
// emphasis, its coming in, its stay and its going out.
#include "platform/sequence.h"

namespace reversi::game::cut_in_skip {

// A cut-in begins: clicks before it do not count.
void Begin();
void Request();
bool Requested();
// Seconds of frame time, ended early by a skip.
platform::Sequence Wait(double seconds);

}  // namespace reversi::game::cut_in_skip
