#pragma once
// The log of the data code: a small sink interface, so that tests capture the
// lines and the engine layer routes them to its own log. The default sink
// writes through spdlog.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace reversi::data {

enum class Severity { INFO, WARNING, ERROR };

class DataLog {
 public:
  virtual ~DataLog() = default;
  virtual void Write(Severity level, std::string_view line) = 0;
  void Info(std::string_view line) { Write(Severity::INFO, line); }
  void Warning(std::string_view line) { Write(Severity::WARNING, line); }
  void Error(std::string_view line) { Write(Severity::ERROR, line); }
};

// Forwards every line to spdlog's default logger.
class SpdlogLog final : public DataLog {
 public:
  void Write(Severity level, std::string_view line) override;
};

// The process-wide spdlog sink, used when no log is given.
DataLog& DefaultLog();

// Keeps every line in memory (tests, and the command line's reports).
class MemoryLog final : public DataLog {
 public:
  struct Line {
    Severity level;
    std::string text;
  };
  void Write(Severity level, std::string_view line) override;
  std::vector<Line> Lines() const;
  std::vector<std::string> Texts() const;
  // True when some line contains `part`.
  bool Contains(std::string_view part) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace reversi::data
