/*
 * Loads the weights, checks the game and runs the review on a worker thread, while the screen
 * polls Snapshot, Done and Error. The mutex guards the handover of the review, the stop flag and
 * the error text; the long search itself runs outside it, so polling does not wait for it to end.
 */
#include "review_screen/review_analysis.h"

#include "ai/weights.h"
#include "platform/log.h"

namespace reversi::review_screen {

ReviewAnalysis::ReviewAnalysis(BoardSetup start, std::vector<Position> moves)
    : total_(moves.size()) {
  // Started in the body, once the members it uses are constructed. The thread gets its own copies
  // of the game.
  thread_ = std::thread([this, start, moves = std::move(moves)] { Run(start, moves); });
}

ReviewAnalysis::~ReviewAnalysis() {
  {
    const std::lock_guard lock(mutex_);
    // Flag and abort go under one lock: either the review exists and is aborted here, or Run sees
    // the flag before publishing it.
    stopping_ = true;
    if (review_) review_->RequestAbort();
  }
  // Joined after the lock is released, because Run needs the mutex to finish.
  thread_.join();
}

void ReviewAnalysis::Run(BoardSetup start, std::vector<Position> moves) {
  std::string error;
  try {
    const ai::WeightSource weights = ai::LoadWeightResource(WEIGHTS);
    if (Stopping()) return;  // the searches' tables are not made for nothing
    Parsed<review::ReviewedGame> game = review::ReadGame(start, moves);
    if (game) {
      auto made = std::make_unique<review::GameReview>(weights, review::SearchDepths{},
                                                       std::move(*game.value), THREADS);
      // The plain pointer lets the search run without the lock after ownership has moved to
      // review_, which is not replaced afterwards.
      review::GameReview* review = made.get();
      {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        review_ = std::move(made);
      }
      review->Run();  // an abort asked from now on reaches it
      return;
    }
    error = game.error;
  } catch (const ai::WeightFileError& e) {
    error = e.what();
  }
  platform::Log::Error("review: no analysis: " + error);
  const std::lock_guard lock(mutex_);
  error_ = error;
}

review::Reviews ReviewAnalysis::Snapshot() const {
  const std::lock_guard lock(mutex_);
  // Until the review exists the list has one empty entry per move, so callers can index it from
  // the start.
  return review_ ? review_->Snapshot() : review::Reviews(total_);
}

std::size_t ReviewAnalysis::Done() const {
  const std::lock_guard lock(mutex_);
  return review_ ? review_->Done() : 0;
}

bool ReviewAnalysis::Stopping() const {
  const std::lock_guard lock(mutex_);
  return stopping_;
}

std::string ReviewAnalysis::Error() const {
  const std::lock_guard lock(mutex_);
  return error_;
}

}  // namespace reversi::review_screen
