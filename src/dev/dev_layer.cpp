/*
 * Joins the developer scenes, tools and options to the program: the command line fills a
 * DevOptions, Install starts the watch series and the tools from it, and the scene builders are
 * registered under their names. The rest lets scripts probe that layer. A command returns true on
 * success, or false with the reason in *error; the waiting ones go through WaitFor until a count
 * is reached or the time is up. State is looked up when a command runs, from Series(),
 * DevTools::Instance() or the engine, because scenes come and go during a script.
 */
#include "dev/dev_layer.h"

#include <algorithm>

#include "dev/abort_test.h"
#include "dev/dev_tools.h"
#include "dev/log_window.h"
#include "dev/watch_scene.h"
#include "game/state_probe.h"
#include "platform/log.h"
#include "platform/script.h"
#include "screens/scene_names.h"

namespace reversi::dev {

using platform::ScriptDriver;
using Args = std::vector<std::string>;

namespace {

// The optional seconds argument a[i]: def when it is left out, false when std::stod finds no
// number or one out of range.
bool Seconds(const Args& a, size_t i, double def, double* out) {
  if (a.size() <= i) return *out = def, true;
  try {
    *out = std::stod(a[i]);
    return true;
  } catch (...) {
    return false;
  }
}

// wait-watch GAMES [S], wait-aborts N [S]: frames until the count is reached.
ScriptDriver::Command WaitForCount(std::string name, std::function<int()> count,
                                   std::function<void()> then) {
  return [name, count, then](ScriptDriver& d, const Args& a, std::string* error) {
    double seconds = 0;
    int want = 0;
    try {
      // A missing COUNT becomes -1, as does one that cannot be read, so the test below answers
      // both with the same usage text. COUNT 0 is accepted.
      want = a.empty() ? -1 : std::stoi(a[0]);
    } catch (...) {
      want = -1;
    }
    if (want < 0 || a.size() > 2 || !Seconds(a, 1, 600, &seconds))
      return *error = name + " expects COUNT [SECONDS]", false;
    // "wait-aborts 50" gives want 50 and seconds 600. The count is taken afresh at each test, and
    // >= still holds if it passes 50 between two tests.
    if (!d.WaitFor([&] { return count() >= want; }, seconds))
      return *error = name + " " + a[0] + ": only " + std::to_string(count()) + " after " +
                      std::to_string(seconds) + " s",
             false;
    then();
    return true;
  };
}

bool ExpectDev(ScriptDriver&, const Args& a, std::string* error) {
  if (a.size() != 2 || (a[0] != "on" && a[0] != "off") || (a[1] != "shown" && a[1] != "hidden"))
    return *error = "expect-dev expects on|off shown|hidden (the mode and the log window)", false;
  const DevTools* tools = DevTools::Instance();
  // Missing tools read as off and hidden rather than as an error.
  const std::string mode = tools && tools->enabled() ? "on" : "off";
  const std::string window = tools && tools->logWindowShown() ? "shown" : "hidden";
  if (mode != a[0] || window != a[1])
    return *error = "expect-dev: developer mode " + mode + ", log window " + window, false;
  return true;
}

// expect-log-line TEXT / expect-no-log-line TEXT: whether a line the log
// window shows now contains TEXT.
ScriptDriver::Command ExpectLogLine(bool shown) {
  const std::string name = shown ? "expect-log-line" : "expect-no-log-line";
  return [name, shown](ScriptDriver& d, const Args& a, std::string* error) {
    std::string want;
    // The words are joined with single blanks, so the arguments scene and Watch look for "scene
    // Watch".
    for (const std::string& w : a) want += (want.empty() ? "" : " ") + w;
    if (want.empty()) return *error = name + " expects a text", false;
    platform::GameObject* o = d.engine().Find(LogWindow::OBJECT);
    auto* window = o ? o->GetComponent<LogWindow>() : nullptr;
    // Both forms fail without the window: expect-no-log-line must not pass merely because there
    // was nothing to search.
    if (!window) return *error = name + ": the log window is not shown", false;
    const std::vector<std::string> lines = window->ShownLines();
    const bool found = std::ranges::any_of(
        lines, [&](const std::string& l) { return l.find(want) != std::string::npos; });
    if (found == shown) return true;
    *error = name + ": " + (shown ? "no" : "a") + " shown line contains \"" + want +
             "\" (newest shown: \"" + (lines.empty() ? "" : lines.back()) + "\")";
    return false;
  };
}

// Null without an engine or when no AbortTest is there, so callers have to test it.
AbortTest* RunningAbortTest() {
  platform::Engine* e = platform::Engine::Current();
  return e ? e->FindObjectOfType<AbortTest>() : nullptr;
}

}  // namespace

// The options write straight into o, so it must outlive the parsing; values not given keep their
// defaults.
void AddCommandLineOptions(CLI::App& app, DevOptions& o) {
  app.add_flag("--dev", o.enabled,
               "developer mode: F1 log window, F12 screenshot, scene-load times (Ctrl+Shift+D "
               "toggles)");
  app.add_option("--black", o.watch.black,
                 "with --scene Watch: the first-named level, black in the first game")
      ->check(CLI::Range(1, 12));
  app.add_option("--white", o.watch.white, "with --scene Watch: the other level")
      ->check(CLI::Range(1, 12));
  app.add_option("--games", o.watch.games,
                 "with --scene Watch: games in the series (0: until left)")
      ->check(CLI::NonNegativeNumber);
  app.add_option_function<std::string>(
         "--pace", [&o](const std::string& pace) { o.watch.quick = pace == "quick"; },
         "with --scene Watch: normal, or quick (shorter waits)")
      ->check(CLI::IsMember({"normal", "quick"}));
}

void RegisterDevScenes(platform::Engine& e) {
  e.RegisterScene(screens::scene::WATCH, BuildWatch);
  e.RegisterScene(screens::scene::ABORT_TEST, BuildAbortTest);
}

void Install(platform::Engine& e, const DevOptions& options) {
  // BuildWatch reads the levels from Series(), so a Watch scene opened directly, without
  // StartWatch, needs this first.
  Series().Begin(options.watch);
  DevTools::Install(e, options.enabled);
}

void RegisterDevScriptCommands() {
  // Outside the Watch scene the section is a JSON null.
  game::AddStateSection("watch", [](const platform::Engine& e) {
    return e.IsSceneLoaded(screens::scene::WATCH) ? nlohmann::ordered_json::parse(Series().Json())
                                                  : nlohmann::ordered_json();
  });
  ScriptDriver::Register("watch-panel", [](ScriptDriver& d, const Args&, std::string* error) {
    auto* director = d.engine().FindObjectOfType<WatchDirector>();
    if (!director) return *error = "watch-panel: no Watch scene", false;
    // An empty handle gives an empty field, so the three texts keep their places between the bars.
    auto text = [](const platform::Handle<platform::Text>& t) {
      return t ? t->text : std::string();
    };
    platform::Log::Info("watch-panel: " + text(director->heading) + " | " + text(director->counts) +
                        " | " + text(director->lastGame));
    return true;
  });
  ScriptDriver::Register("expect-dev", ExpectDev);
  ScriptDriver::Register("expect-log-line", ExpectLogLine(true));
  ScriptDriver::Register("expect-no-log-line", ExpectLogLine(false));
  ScriptDriver::Register("wait-watch", WaitForCount(
                                           "wait-watch", [] { return Series().games(); }, [] {}));
  ScriptDriver::Register("wait-aborts", WaitForCount(
                                            "wait-aborts",
                                            [] {
                                              AbortTest* t = RunningAbortTest();
                                              // 0 without a running test, so a wait begun before
                                              // the scene is there goes on until it appears or the
                                              // time is up.
                                              return t ? t->stats().aborts : 0;
                                            },
                                            [] {
                                              if (AbortTest* t = RunningAbortTest())
                                                platform::Log::Info(t->Summary());
                                            }));
}

}  // namespace reversi::dev
