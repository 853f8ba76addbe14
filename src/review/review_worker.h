#pragma once
// Runs a game's review on a thread of its own, so that a screen or a command
// can show its progress and stop it; a stopped review resumes where it was.
#include <atomic>
#include <thread>

#include "review/game_review.h"

namespace reversi::review {

class ReviewWorker {
 public:
  explicit ReviewWorker(GameReview& review) : review_(review) {}  // not owned
  ~ReviewWorker() { Abort(); }
  ReviewWorker(const ReviewWorker&) = delete;
  ReviewWorker& operator=(const ReviewWorker&) = delete;

  // Starts or resumes the analysis; nothing while it runs. `progress` is
  // called on the worker after each move.
  void Start(GameReview::Progress progress = {});
  // Stops the analysis and waits for the worker; finished moves stay.
  void Abort();
  // Waits until the analysis ends by itself.
  void Wait();
  bool Running() const { return running_.load(); }
  bool Complete() const { return complete_.load(); }

 private:
  GameReview& review_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<bool> complete_{false};
};

}  // namespace reversi::review
