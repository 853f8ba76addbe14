#pragma once
// Helpers of the learning tests: the shared WTHOR files, scratch folders and
// a log that keeps its lines.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "learning/learn_log.h"

namespace reversi::learning::testing {

inline std::string WthorDir() { return std::string(REVERSI_SHARED_DIR) + "/data/wthor"; }
inline std::string WthorFile(int year) {
  return WthorDir() + "/WTH_" + std::to_string(year) + ".wtb";
}

inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name) {
    path_ = std::filesystem::temp_directory_path() /
            ("reversi-learning-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::string Path() const { return path_.string(); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A job context whose log lines are kept.
struct RecordingJob {
  std::vector<std::string> lines;
  JobContext job;
  explicit RecordingJob(int threads = 0) {
    job.log = [this](const std::string& line) { lines.push_back(line); };
    job.threads = threads;
  }
  int CountStartingWith(const std::string& prefix) const {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
  }
  bool Has(const std::string& text) const {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace reversi::learning::testing
