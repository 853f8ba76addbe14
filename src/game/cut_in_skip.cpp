#include "game/cut_in_skip.h"

#include "platform/engine.h"

namespace reversi::game::cut_in_skip {

namespace {

bool& Flag() {
  static bool requested = false;
  return requested;
}

}  // namespace

void Begin() { Flag() = false; }
void Request() { Flag() = true; }
bool Requested() { return Flag(); }

platform::Sequence Wait(double seconds) {
  // Frame by frame rather than one Seconds wait, to see a skip at once.
  for (double left = seconds; left > 1e-9 && !Requested();) {
    co_await platform::NextFrame{};
    if (const platform::Engine* e = platform::Engine::Current()) left -= e->deltaTime();
  }
}

}  // namespace reversi::game::cut_in_skip
