// Script parsing and the built-in commands.
#include "platform/script.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object_path.h"
#include "platform/script_number.h"

namespace platform {
namespace {
// The function-local static is built at first use, so Register also works from a static
// initializer in another file.
std::map<std::string, ScriptDriver::Command>& Commands() {
  static std::map<std::string, ScriptDriver::Command> m;
  return m;
}
// Y is parsed once X has passed, so *err describes the first bad argument. *p is written on
// success alone.
bool Point(const std::vector<std::string>& a, Vec2* p, std::string* err) {
  if (a.size() != 2) return *err = "expects X Y", false;
  const auto x = ScriptNumber(a[0], -MAX_SCRIPT_COORDINATE, MAX_SCRIPT_COORDINATE, "X", err);
  const auto y = x ? ScriptNumber(a[1], -MAX_SCRIPT_COORDINATE, MAX_SCRIPT_COORDINATE, "Y", err)
                   : std::nullopt;
  if (!y) return false;
  *p = ScriptDriver::ReferenceToScreen({static_cast<float>(*x), static_cast<float>(*y)});
  return true;
}
}  // namespace

// A second registration of a name replaces the first. RunLine tests its built-in names earlier, so
// a command registered under one of those is not reached.
void ScriptDriver::Register(const std::string& name, Command cmd) {
  Commands()[name] = std::move(cmd);
}

ScriptDriver::ScriptDriver(Engine& e, HeadlessBackend& b, double dt) : e_(e), b_(b), dt_(dt) {}

Vec2 ScriptDriver::ReferenceToScreen(Vec2 r) { return CanvasToScreen(ReferenceToCanvas(r)); }

// Stops early once the engine wants to quit. The stored pointer and button are sent again before
// each step, so a press lasts over later frames until Release.
void ScriptDriver::Frames(int n) {
  for (int i = 0; i < n && !e_.quitRequested(); ++i) {
    if (realTime) {
      const auto now = std::chrono::steady_clock::now();
      if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
      // The next deadline counts from the later of now and the old deadline. After a slow frame
      // the pace resumes one dt_ from now, with no burst of frames to catch up.
      nextFrame_ = std::max(now, nextFrame_) +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(dt_));
    }
    e_.input().SetPointer(pointer_, down_);
    e_.Step(dt_);
    if (renderEveryFrame) b_.Render();
    b_.ServeCapture();
  }
}

// The predicate is tested before the limit, so zero seconds still gives one test and the state
// after the last frame counts too.
bool ScriptDriver::WaitFor(const std::function<bool()>& pred, double seconds) {
  // Part frames round up: 0.51 s at 1/60 s is 30.6, so 31 frames. The 1e-9 absorbs division error,
  // so 30.0000000001 stays 30 and does not become 31.
  long limit = std::lround(std::ceil(seconds / dt_ - 1e-9));
  for (long i = 0;; ++i) {
    if (pred()) return true;
    if (i >= limit || e_.quitRequested()) return false;
    Frames(1);
  }
}

void ScriptDriver::Press(Vec2 s) {
  pointer_ = s;
  down_ = true;
  Frames(1);
}
// The button state is left alone: after Press this drags, after Release it hovers.
void ScriptDriver::Move(Vec2 s) {
  pointer_ = s;
  Frames(1);
}
void ScriptDriver::Release(Vec2 s) {
  pointer_ = s;
  down_ = false;
  Frames(1);
}
// Takes two frames, button down in the first and up in the second, so that the engine steps once
// with each state.
void ScriptDriver::Tap(Vec2 s) {
  Press(s);
  Release(s);
}

// Words are split at white space and there is no quoting, so an argument can hold neither a space
// nor '#'. On 1, *err has the reason.
int ScriptDriver::RunLine(const std::string& raw, std::string* err) {
  std::string line = raw.substr(0, raw.find('#'));
  std::istringstream ss(line);
  std::string cmd;
  // Blank lines and lines with just a comment succeed without running a frame.
  if (!(ss >> cmd)) return 0;
  std::vector<std::string> a;
  for (std::string w; ss >> w;) a.push_back(w);
  if (cmd == "frames") {
    if (a.size() != 1) return *err = "frames expects a count", 1;
    const auto n = ScriptCount(a[0], 0, MAX_SCRIPT_FRAMES, "frames", err);
    if (!n) return 1;
    Frames(static_cast<int>(*n));
  } else if (cmd == "seconds") {
    if (a.size() != 1) return *err = "seconds expects a duration", 1;
    const auto s = ScriptSeconds(a[0], "seconds", err);
    if (!s) return 1;
    // Rounds like WaitFor. The longest duration, 86400 s, is 5,184,000 frames at 1/60 s, which
    // fits an int.
    Frames(static_cast<int>(std::lround(std::ceil(*s / dt_ - 1e-9))));
  } else if (cmd == "press" || cmd == "move" || cmd == "hover" || cmd == "release" ||
             cmd == "tap") {
    Vec2 p;
    if (!Point(a, &p, err)) return *err = cmd + " " + *err, 1;
    if (cmd == "press") Press(p);
    if (cmd == "move" || cmd == "hover") Move(p);  // the mouse over the point, no button held
    if (cmd == "release") Release(p);
    if (cmd == "tap") Tap(p);
  } else if (cmd == "tap-object") {
    if (a.size() != 1) return *err = "tap-object expects a name", 1;
    GameObject* o = FindByPath(e_, a[0]);
    TouchArea* t = o ? o->GetComponent<TouchArea>() : nullptr;
    if (!t) return *err = "tap-object " + a[0] + ": no active object with a touch area", 1;
    Tap(t->ScreenCenter());
  } else if (cmd == "wait-scene" || cmd == "wait-object") {
    if (a.empty() || a.size() > 2) return *err = cmd + " expects NAME [SECONDS]", 1;
    // Without a second argument the wait lasts up to 10 seconds of frame time, not of clock time
    // unless realTime is on.
    const auto limit = a.size() == 2 ? ScriptSeconds(a[1], cmd, err) : std::optional<double>(10);
    if (!limit) return 1;
    const double s = *limit;
    std::string name = a[0];
    // The lookup runs anew before each frame, so an object created during the wait is found.
    bool ok = cmd == "wait-scene" ? WaitFor([&] { return e_.IsSceneLoaded(name); }, s)
                                  : WaitFor([&] { return FindByPath(e_, name) != nullptr; }, s);
    if (!ok) {
      std::ostringstream m;
      m << cmd << " " << name << ": "
        << (cmd == "wait-scene" ? "scene not loaded" : "no active object") << " after " << s
        << " s";
      return *err = m.str(), 1;
    }
  } else if (cmd == "shot") {
    if (a.size() != 1) return *err = "shot expects a file name", 1;
    if (!b_.SavePng(a[0])) return *err = "shot " + a[0] + ": cannot write", 1;
  } else if (cmd == "key") {
    if (a.size() != 1) return *err = "key expects a key such as F1 or ctrl+shift+D", 1;
    std::optional<KeyEvent> key = KeyEvent::Parse(a[0], err);
    if (!key) return *err = "key: " + *err, 1;
    e_.input().PressKey(*key);
    // One frame runs before the next script line, so a key and a command after it fall in
    // different steps.
    Frames(1);
  } else if (cmd == "wheel") {
    if (a.size() != 1) return *err = "wheel expects steps (positive: up)", 1;
    const auto steps = ScriptNumber(a[0], -1000, 1000, "wheel", err);
    if (!steps) return 1;
    e_.input().AddWheel(static_cast<float>(*steps));
    Frames(1);
  } else if (cmd == "real-time") {
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off"))
      return *err = "real-time expects on or off", 1;
    realTime = a[0] == "on";
  } else if (cmd == "pause") {
    e_.SetPaused(true);
  } else if (cmd == "resume") {
    e_.SetPaused(false);
  } else if (cmd == "quit") {
    return -1;
  } else if (cmd == "close") {
    e_.RequestClose();
  } else if (auto it = Commands().find(cmd); it != Commands().end()) {
    // The registered commands come last. One that fails without a message gets a general one, so
    // Run has something to log.
    if (!it->second(*this, a, err)) {
      if (err->empty()) *err = cmd + " failed";
      return 1;
    }
  } else {
    return *err = "unknown command: " + cmd, 1;
  }
  // A quit asked for by the game during the line ends the script just as the quit command does.
  return e_.quitRequested() ? -1 : 0;
}

// Blank and comment lines count too, so the logged number matches the script file. The first
// failing line ends the run; reaching the end of input is success.
int ScriptDriver::Run(std::istream& in, const std::string& name) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string err;
    int r = RunLine(line, &err);
    if (r < 0) return 0;
    if (r > 0) {
      Log::Error(name + ":" + std::to_string(n) + ": " + err);
      return 1;
    }
  }
  return 0;
}

}  // namespace platform
