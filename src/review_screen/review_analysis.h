#pragma once
// The analysis behind the review screen, on a thread of its own: the
// weights are read and the searches made there too, so the frame loop only
// ever copies what is finished. Destroying it stops the analysis and joins.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "review/game_review.h"

namespace reversi::review_screen {

class ReviewAnalysis {
 public:
  // Two threads analyse moves side by side, as `reversi-cli review` does.
  static constexpr int THREADS = 2;
  static constexpr const char* WEIGHTS = "Book/test";  // the computer player's resource

  ReviewAnalysis(BoardSetup start, std::vector<Position> moves);
  ~ReviewAnalysis();
  ReviewAnalysis(const ReviewAnalysis&) = delete;
  ReviewAnalysis& operator=(const ReviewAnalysis&) = delete;

  // Every move, the ones not analysed yet empty.
  review::Reviews Snapshot() const;
  std::size_t Done() const;
  std::size_t Total() const { return total_; }
  // Why there is no analysis (no weights); empty otherwise.
  std::string Error() const;

 private:
  void Run(BoardSetup start, std::vector<Position> moves);
  bool Stopping() const;

  std::size_t total_;
  mutable std::mutex mutex_;  // guards the members below
  std::unique_ptr<review::GameReview> review_;
  bool stopping_ = false;
  std::string error_;
  std::thread thread_;
};

}  // namespace reversi::review_screen
