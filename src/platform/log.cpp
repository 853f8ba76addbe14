// Log sinks: a small registry guarded by a mutex (the worker thread may log).
#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {
namespace {
// Each log line passes through one registry that holds the sinks, the next sink id and the stderr
// switch. Writing a line and changing the registry take the same mutex, so lines from two threads
// don't mix and the sink list can't change under the loop. LogCapture is a sink bound to an
// object's life: the constructor adds it and the destructor removes it by id.
struct Registry {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int next = 1;
  bool toStderr = true;
};
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  Registry& r = Reg();
  std::lock_guard lock(r.mutex);
  if (r.toStderr) {
    const char* tag =
        level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "warning: " : "error: ");
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
  }
  // The mutex is held here and isn't recursive, so a sink must not call Log itself.
  for (auto& [id, sink] : r.sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
  Registry& r = Reg();
  std::lock_guard lock(r.mutex);
  r.sinks.emplace_back(r.next, std::move(sink));
  return r.next++;
}

void Log::RemoveSink(int id) {
  Registry& r = Reg();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.sinks, [id](auto& s) { return s.first == id; });
}

void Log::SetStderr(bool on) {
  Registry& r = Reg();
  std::lock_guard lock(r.mutex);
  r.toStderr = on;
}

LogCapture::LogCapture() {
  id_ = Log::AddSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const {
  for (auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace platform
