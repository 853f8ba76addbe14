// The wall clock of the developer tools' measurements (load times, frame
// and abort times): monotonic milliseconds. Never a timer of the game.
#pragma once

#include <chrono>

namespace reversi::dev {

inline double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace reversi::dev
