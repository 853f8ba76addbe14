#pragma once
// The terminal side of the learning jobs: log lines on stdout (or in a log
// file), warnings also on stderr, and a progress line on stderr that is
// redrawn in place on a terminal and printed now and then otherwise.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

#include "learning/learn_log.h"

namespace reversi::cli {

class LearnConsole {
 public:
  // `logPath` empty: log lines on stdout.
  explicit LearnConsole(const std::string& logPath);
  ~LearnConsole();
  bool LogOpen() const { return logPath_.empty() || log_ != nullptr; }

  void Log(const std::string& line);
  void Progress(const learning::Progress& p);
  // Ends the progress line (a line break on a terminal).
  void EndProgress();

 private:
  void ClearProgress();
  void DrawProgress();

  std::mutex lock_;
  std::string logPath_;
  std::FILE* log_ = nullptr;
  bool tty_ = false;
  std::string progress_;
  std::chrono::steady_clock::time_point lastPrinted_{};
  long long lastPercent_ = -1;
};

// "1:02:03" / "2:03".
std::string Duration(double seconds);

}  // namespace reversi::cli
