/*
 * Implements two sinks for the data code's log lines: one passes a line to spdlog at the matching
 * level, the other stores a copy in a vector. The methods of the storing sink share one mutex, so
 * threads may write and read it at the same time.
 */
#include "data/log.h"

#include <spdlog/spdlog.h>

namespace reversi::data {

void SpdlogLog::Write(Severity level, std::string_view line) {
  switch (level) {
    case Severity::INFO:
      // The line is an argument rather than the format string, so braces in it are printed as they
      // stand.
      spdlog::info("{}", line);
      break;
    case Severity::WARNING:
      spdlog::warn("{}", line);
      break;
    case Severity::ERROR:
      spdlog::error("{}", line);
      break;
  }
}

DataLog& DefaultLog() {
  static SpdlogLog log;
  return log;
}

void MemoryLog::Write(Severity level, std::string_view line) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(line)});
}

std::vector<MemoryLog::Line> MemoryLog::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> MemoryLog::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const Line& line : lines_) texts.push_back(line.text);
  return texts;
}

bool MemoryLog::Contains(std::string_view part) const {
  std::lock_guard lock(mutex_);
  for (const Line& line : lines_) {
    if (line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

void MemoryLog::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace reversi::data
