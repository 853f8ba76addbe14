// The developer layer of the `reversi` program: its scenes ("Watch",
// "AbortTest"), the tools object and the script commands that probe them.
#pragma once

#include <CLI/CLI.hpp>

#include "dev/watch_series.h"
#include "platform/engine.h"

namespace reversi::dev {

struct DevOptions {
  bool enabled = false;  // --dev
  WatchOptions watch;    // --black, --white, --games, --pace of --scene Watch
};

// --dev, and --black, --white, --games, --pace for --scene Watch.
void AddCommandLineOptions(CLI::App& app, DevOptions& options);
void RegisterDevScenes(platform::Engine& e);
// The tools (off unless options.enabled) and the series a first scene
// "Watch" plays.
void Install(platform::Engine& e, const DevOptions& options);
// print-state (the series), watch-panel, expect-dev, expect-log-line,
// expect-no-log-line, wait-watch, wait-aborts.
void RegisterDevScriptCommands();

}  // namespace reversi::dev
