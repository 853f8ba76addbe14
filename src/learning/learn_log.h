#pragma once
// Where the learning jobs report: the fixed log lines ("end read",
// "diff max:", ...), the warnings about damaged input, and progress.
#include <atomic>
#include <functional>
#include <string>

namespace reversi::learning {

// One developer log line, without a line break.
using LogSink = std::function<void(const std::string&)>;

// Progress of a long loop: `done` of `total` steps (iterations of the
// descent, files of the endgame rewrite), with a short figure to show
// (the iteration's error, the records rewritten so far).
struct Progress {
  std::string phase;  // "learn", "optimize"
  long long done = 0;
  long long total = 0;
  double seconds = 0;  // since the phase began
  std::string detail;  // "rms error 12.3"
};
using ProgressSink = std::function<void(const Progress&)>;

// What every job is given: sinks, the thread count of its data-parallel
// passes and a flag that asks it to stop (Ctrl-C, the end of the screen).
struct JobContext {
  LogSink log;
  ProgressSink progress;
  int threads = 0;  // 0: every core
  const std::atomic<bool>* abort = nullptr;

  void Log(const std::string& line) const {
    if (log) log(line);
  }
  void Warn(const std::string& line) const { Log("warning: " + line); }
  bool Aborted() const { return abort && abort->load(std::memory_order_relaxed); }
  void Report(const Progress& p) const {
    if (progress) progress(p);
  }
  int Threads() const;
};

// Shortest text that reads back as the same float, as the log lines print
// their numbers ("diff max:0.0123").
std::string FloatText(float value);

}  // namespace reversi::learning
