/*
 * Copies log lines into a bounded queue under a mutex, through a sink held from construction to
 * destruction, and hands readers copies.
 */
#include "dev/log_buffer.h"

namespace reversi::dev {

LogBuffer::LogBuffer() {
  sink_ = platform::Log::AddSink(
      [this](platform::LogLevel level, std::string_view text) { Add(level, text); });
}

LogBuffer::~LogBuffer() { platform::Log::RemoveSink(sink_); }

void LogBuffer::Add(platform::LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
  if (lines_.size() > CAPACITY) lines_.pop_front();
  ++written_;
}

std::vector<LogLine> LogBuffer::Lines() const {
  std::lock_guard lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

uint64_t LogBuffer::written() const {
  std::lock_guard lock(mutex_);
  return written_;
}

}  // namespace reversi::dev
