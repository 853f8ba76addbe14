// The headless script driver: plays the game like a person from a script of
// lines (frames N, seconds S, press/move/release/tap X Y in reference-canvas
// points, tap-object NAME, wait-scene NAME [S], wait-object NAME [S],
// shot FILE, key NAME (SDL key names, modifiers as ctrl+shift+D), wheel
// STEPS, pause, resume, quit, # comments). A failed wait or command
// ends the run with status 1 and a message naming the script line. Later
// parts add commands with Register.
#pragma once

#include <chrono>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/engine.h"

namespace platform {

class ScriptDriver {
 public:
  // A command: arguments after the name; returns false and sets *error on failure.
  using Command =
      std::function<bool(ScriptDriver&, const std::vector<std::string>& args, std::string* error)>;
  static void Register(const std::string& name, Command cmd);

  ScriptDriver(Engine& e, HeadlessBackend& b, double frameSeconds = 1.0 / 60);
  // Runs the script; returns the exit status (0 done or quit, 1 failed).
  int Run(std::istream& in, const std::string& scriptName);
  int RunLine(const std::string& line, std::string* error);  // -1 quit, 0 ok, 1 failed

  // For commands.
  Engine& engine() { return e_; }
  HeadlessBackend& backend() { return b_; }
  double frameSeconds() const { return dt_; }
  void Frames(int n);
  // Runs frames until pred holds (tested before each frame); false after `seconds` of frame time.
  bool WaitFor(const std::function<bool()>& pred, double seconds);
  void Press(Vec2 screen);
  void Move(Vec2 screen);
  void Release(Vec2 screen);
  void Tap(Vec2 screen);
  static Vec2 ReferenceToScreen(Vec2 reference);
  bool renderEveryFrame = false;  // render each frame, not only for screenshots (benchmarks)
  // Frames paced by the clock, one per frameSeconds, as in a window (timings
  // a person would see); off: as fast as the machine runs them.
  bool realTime = false;

 private:
  Engine& e_;
  HeadlessBackend& b_;
  double dt_;
  Vec2 pointer_{-1, -1};
  bool down_ = false;
  std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace platform
