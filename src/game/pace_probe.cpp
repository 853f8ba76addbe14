/*
 * Times the turns of a scripted match by the steady clock. MeasureTurns waits for the game to be
 * idle, then repeats one legal tap and another wait, storing the seconds of each round. A script
 * line that fails ends the command before anything is printed.
 */
#include "game/pace_probe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/game_controller.h"
#include "game/preferences_holder.h"
#include "platform/script.h"
#include "platform/script_number.h"

namespace reversi::game {

namespace {

using platform::ScriptDriver;

// Picks the nearest rank, with 0.5 added for rounding: for 4 values and p 0.5 the index is 1.5 +
// 0.5 = 2, the third smallest. The list comes by value, so sorting leaves the caller's order
// alone.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

// A missing controller also counts as over, so the loop ends once the game screen is gone.
bool Over() {
  const GameController* game = GameController::Instance();
  return !game || game->IsFinished();
}

bool MeasureTurns(ScriptDriver& d, const std::vector<std::string>& a, std::string* error) {
  if (a.size() > 1) return *error = "measure-turns expects [MOVES]", false;
  const auto limit = a.empty() ? std::optional<double>(60)
                               : platform::ScriptNumber(a[0], 1, 60, "measure-turns", error);
  if (!limit) return false;
  std::vector<double> seconds;
  if (d.RunLine("wait-idle 600", error) != 0) return false;
  while (!Over() && static_cast<double>(seconds.size()) < *limit) {
    const auto began = std::chrono::steady_clock::now();
    if (d.RunLine("tap-legal", error) != 0 || d.RunLine("wait-idle 600", error) != 0) return false;
    if (Over()) break;  // the end is no next turn
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
  std::printf(
      "measure-turns: pace %s, %zu turns, median %.2f s, 90th percentile %.2f s, longest %.2f s\n",
      Preferences().quickPace ? "quick" : "normal", seconds.size(), Percentile(seconds, 0.5),
      Percentile(seconds, 0.9), Percentile(seconds, 1.0));
  std::fflush(stdout);
  return true;
}

}  // namespace

void RegisterPaceProbe() { ScriptDriver::Register("measure-turns", MeasureTurns); }

}  // namespace reversi::game
