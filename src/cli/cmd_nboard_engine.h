#pragma once
// The NBoard protocol engine: the reader thread hands it one line at a time;
// hint, go and analyze run on the search thread, so that a ping that arrives
// meanwhile stops the search at once and is answered after it.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

#include "ai/search.h"
#include "cli/cmd_nboard_search.h"
#include "cli/cmd_nboard_thread.h"
#include "records/line_replay.h"

namespace reversi::cli {

// Whole lines to one stream from both threads, each flushed.
class LineOutput {
 public:
  explicit LineOutput(std::ostream& out) : out_(out) {}
  void Line(const std::string& text);

 private:
  std::mutex mutex_;
  std::ostream& out_;
};

class NboardEngine {
 public:
  NboardEngine(const ai::WeightSource& weights, ai::LevelDepths depths, LineOutput& out,
               std::ostream& log);
  ~NboardEngine();

  // Handles one line; false after quit. Unknown lines are ignored.
  bool Handle(const std::string& line);
  // Waits for a running search to answer (the end of the input).
  void Finish();

 private:
  void SetGame(const std::string& text);
  void Move(const std::string& text);
  void Hint(int count);
  void Go();
  void Analyze();
  void NodeStats(double seconds);

  std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);
  NboardSearch search_;  // used by the search thread only while it runs
  ai::LevelDepths depths_;
  records::LineReplay game_;
  LineOutput& out_;
  std::ostream& log_;
  SearchThread thread_;  // last: its jobs use the members above
};

}  // namespace reversi::cli
