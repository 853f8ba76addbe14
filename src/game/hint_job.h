#pragma once
// The work of a hint, for the worker thread: the three best moves for the
// side to move after the match's moves, by the computer player's search at
// level 8, exact from 14 empty squares, each with its value in discs for
// that side and the tactic the match would recognise it as. The frame loop
// polls `done` and may cancel at any time.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ai/weights.h"
#include "review/move_ranker.h"

namespace reversi::game {

inline constexpr int HINT_LEVEL = 8;
inline constexpr int HINT_EXACT_EMPTIES = 14;

struct HintMove {
  std::string move;  // "c4"
  double value = 0;  // discs, for the side to move
  bool exact = false;
  std::string code;  // the tactic, "CORNER"; empty when none
  std::string name;
  std::string description;
};

class HintJob {
 public:
  HintJob(std::string moves, bool japanese);
  // On the worker; `weights` are read once and kept for the next hints.
  void Run(std::shared_ptr<ai::WeightSource>& weights);
  // From the frame loop: the running search stops soon, its result is dropped.
  void Cancel();
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Once done: the moves, best first (none when cancelled or failed).
  const std::vector<HintMove>& moves() const { return result_; }
  double seconds() const { return seconds_; }

 private:
  const std::string moves_;
  const bool japanese_;
  std::mutex mutex_;  // the ranker, shared with Cancel
  std::shared_ptr<review::MoveRanker> ranker_;
  bool cancelled_ = false;
  std::vector<HintMove> result_;
  double seconds_ = 0;
  std::atomic<bool> done_{false};
};

}  // namespace reversi::game
