// The scene "AbortTest": a level-12 search on a worker thread, aborted after
// a seeded random 0-500 ms of frame time, again and again. Its panel shows
// the aborts so far, how many searches had stopped once the abort returned
// (aborted mid-search or already done), whether the search board was back
// at the searched position each time, the longest abort wait and the
// longest frame.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ai/search.h"
#include "ai/thread_manager.h"
#include "platform/sequence.h"
#include "platform/ui.h"

namespace reversi::dev {

void BuildAbortTest(platform::Engine& e);

struct AbortStats {
  int aborts = 0;
  int stopped = 0;  // the job had ended once AbortJobs returned
  int abortedMidSearch = 0;
  int finished = 0;        // the search had returned before the abort
  int boardsRestored = 0;  // the search board equal to the searched position afterwards
  double longestAbortMs = 0;
  double longestFrameMs = 0;
};

class AbortTest : public platform::Component {
 public:
  static constexpr int LEVEL = 12;
  static constexpr int MAX_DELAY_MS = 500;
  static constexpr double FRAME_GOAL_MS = 25;
  static constexpr int SUMMARY_EVERY =
      50;  // aborts between summaries in the log  // 1.5 frames at 60 per second
  // The searched position: ten moves of a common opening, white to move.
  static constexpr const char* OPENING = "f5d6c3d3c4f4f6f3e6e7";

  std::vector<platform::Handle<platform::Text>> lines;  // the panel's lines
  const AbortStats& stats() const { return stats_; }
  // "abort-test: 200 aborts, 200 stopped (…), …"
  std::string Summary() const;
  std::vector<std::string> PanelLines() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Snapshot = std::array<int, 8>;
  Snapshot BoardSnapshot() const;
  platform::Sequence Run();

  std::unique_ptr<ai::AISearch> search_;
  std::unique_ptr<ai::ThreadManager> worker_;
  std::shared_ptr<std::atomic<int>> ended_ = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<std::atomic<int>> aborted_ = std::make_shared<std::atomic<int>>(0);
  AbortStats stats_;
  double lastFrame_ = -1;
};

}  // namespace reversi::dev
