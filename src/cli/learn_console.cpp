/*
 * Writes a learning job's log lines and progress without the two mixing on a terminal. Log wipes
 * the progress line, writes its own and draws the progress again, while Progress replaces it.
 * Both, and EndProgress, hold one lock, because they share the stored progress text. When stderr
 * is no terminal, progress comes as occasional whole lines instead.
 */
#include "cli/learn_console.h"

#include <cmath>

#include <unistd.h>

namespace reversi::cli {

std::string Duration(double seconds) {
  // NaN fails every comparison, so the negated test catches it too; Progress passes NaN while
  // nothing is done yet.
  if (!(seconds >= 0) || !std::isfinite(seconds)) return "?";
  const long long s = std::llround(seconds);
  char text[32];
  if (s >= 3600) {
    // 3725 seconds give 1:02:05.
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
  }
  return text;
}

LearnConsole::LearnConsole(const std::string& logPath) : logPath_(logPath) {
  if (!logPath.empty()) log_ = std::fopen(logPath.c_str(), "a");
  tty_ = ::isatty(STDERR_FILENO) != 0;
}

LearnConsole::~LearnConsole() {
  if (log_) std::fclose(log_);
}

void LearnConsole::ClearProgress() {
  if (tty_ && !progress_.empty()) std::fputs("\r\033[K", stderr);
}

void LearnConsole::DrawProgress() {
  if (tty_ && !progress_.empty()) {
    std::fputs(progress_.c_str(), stderr);
    std::fflush(stderr);
  }
}

void LearnConsole::Log(const std::string& line) {
  std::lock_guard guard(lock_);
  const bool warning = line.rfind("warning:", 0) == 0;
  ClearProgress();
  if (log_) {
    std::fprintf(log_, "%s\n", line.c_str());
    std::fflush(log_);
    if (warning) std::fprintf(stderr, "%s\n", line.c_str());
  } else if (tty_ && ::isatty(STDOUT_FILENO)) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
  } else {
    std::fprintf(stdout, "%s\n", line.c_str());
    if (warning) std::fprintf(stderr, "%s\n", line.c_str());
  }
  DrawProgress();
}

void LearnConsole::Progress(const learning::Progress& p) {
  std::lock_guard guard(lock_);
  // Assumes the pace so far: 20 of 100 done in 10 s leaves 10 * 80 / 20 = 40 s.
  const double remaining =
      p.done > 0 ? p.seconds * static_cast<double>(p.total - p.done) / static_cast<double>(p.done)
                 : NAN;
  char text[256];
  std::snprintf(text, sizeof text, "%s %lld/%lld  %s  elapsed %s  remaining %s",
                p.phase == "learn" ? "iteration" : p.phase.c_str(), p.done, p.total,
                p.detail.c_str(), Duration(p.seconds).c_str(), Duration(remaining).c_str());
  ClearProgress();
  progress_ = text;
  if (tty_) {
    DrawProgress();
    return;
  }
  // Not a terminal: every 5 % or every 30 s, and the last step.
  const long long percent = p.total > 0 ? p.done * 20 / p.total : 0;
  const auto now = std::chrono::steady_clock::now();
  // percent counts twentieths, not hundredths: with 1000 steps it changes at 50, 100, 150 and so
  // on.
  if (percent != lastPercent_ || now - lastPrinted_ > std::chrono::seconds(30) ||
      p.done == p.total) {
    std::fprintf(stderr, "%s\n", text);
    lastPercent_ = percent;
    lastPrinted_ = now;
  }
  progress_.clear();
}

void LearnConsole::EndProgress() {
  std::lock_guard guard(lock_);
  if (tty_ && !progress_.empty()) std::fputs("\n", stderr);
  progress_.clear();
}

}  // namespace reversi::cli
