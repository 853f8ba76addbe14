// The scene "Watch": the game screen with the computer on both sides, at
// the levels of the series' next game, and the series' result panel. Once a
// game is over its result is logged and counted, and the scene is loaded
// again for the next game with colours exchanged, until the series is over.
#pragma once

#include "dev/watch_series.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace reversi::dev {

void BuildWatch(platform::Engine& e);
// Begins a new series and loads the scene.
void StartWatch(platform::Engine& e, const WatchOptions& options);
void StartWatch(platform::Engine& e);  // with the last series' options

class WatchDirector : public platform::Component {
 public:
  static constexpr double MOVE_WAIT_QUICK = 0.25;  // seconds after the board is still
  static constexpr double NEXT_GAME = 3.0;         // seconds the finished board stays
  static constexpr double NEXT_GAME_QUICK = 0.5;

  platform::Handle<platform::Text> heading, counts, lastGame;
  void Update() override;

 private:
  void ShowSeries();
  bool recorded_ = false;
  double sinceEnd_ = 0;
};

}  // namespace reversi::dev
