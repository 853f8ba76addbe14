#pragma once
// Progress of a data-parallel loop: steps counted from any thread, reported
// every ten seconds and at the end.
#include <chrono>
#include <mutex>
#include <string>

#include "learning/learn_log.h"

namespace reversi::learning {

class ProgressMeter {
 public:
  ProgressMeter(const JobContext& job, std::string phase, long long total)
      : job_(job), phase_(std::move(phase)), total_(total) {}

  void Add(long long steps) {
    std::lock_guard lock(lock_);
    done_ += steps;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ > std::chrono::seconds(10) || done_ == total_) {
      last_ = now;
      job_.Report({phase_, done_, total_, std::chrono::duration<double>(now - start_).count(), ""});
    }
  }

 private:
  const JobContext& job_;
  std::string phase_;
  long long total_;
  long long done_ = 0;
  std::mutex lock_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_ = start_;
};

}  // namespace reversi::learning
