// The review's thread.
#include "review/review_worker.h"

namespace reversi::review {

void ReviewWorker::Start(GameReview::Progress progress) {
  if (running_.load()) return;
  // A finished thread is still joinable, and assigning over a joinable std::thread terminates the
  // program.
  if (thread_.joinable()) thread_.join();
  review_.ClearAbort();
  running_.store(true);
  thread_ = std::thread([this, progress = std::move(progress)] {
    // The outcome is stored first, so whoever sees Running turn false finds Complete up to date.
    complete_.store(review_.Run(progress));
    running_.store(false);
  });
}

void ReviewWorker::Abort() {
  review_.RequestAbort();
  Wait();
}

void ReviewWorker::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace reversi::review
