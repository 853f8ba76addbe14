// The last lines the game logged (the same lines as standard error), kept
// for the on-screen log window. Any thread may log; the frame loop reads.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log.h"

namespace reversi::dev {

struct LogLine {
  platform::LogLevel level = platform::LogLevel::Info;
  std::string text;
};

class LogBuffer {
 public:
  static constexpr size_t CAPACITY = 200;
  // Collects from the log while it lives.
  LogBuffer();
  ~LogBuffer();
  LogBuffer(const LogBuffer&) = delete;
  LogBuffer& operator=(const LogBuffer&) = delete;

  void Add(platform::LogLevel level, std::string_view text);
  // Oldest first, at most CAPACITY.
  std::vector<LogLine> Lines() const;
  // Lines written since the start (also those no longer kept).
  uint64_t written() const;

 private:
  mutable std::mutex mutex_;
  std::deque<LogLine> lines_;
  uint64_t written_ = 0;
  int sink_ = 0;
};

}  // namespace reversi::dev
