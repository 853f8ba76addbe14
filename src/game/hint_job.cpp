/*
 * Run does the search on the worker while the frame loop polls done() or calls Cancel. The mutex
 * guards only the ranker and the cancel flag; the results are handed over through `done_`.
 */
#include "game/hint_job.h"

#include <chrono>

#include "ai/search.h"
#include "review/best_moves.h"
#include "rules/notation.h"

namespace reversi::game {

HintJob::HintJob(std::string moves, bool japanese)
    : moves_(std::move(moves)), japanese_(japanese) {}

void HintJob::Cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  if (ranker_) ranker_->RequestAbort();
}

void HintJob::Run(std::shared_ptr<ai::WeightSource>& weights) {
  const auto began = std::chrono::steady_clock::now();
  try {
    // If loading throws, `weights` stays null and the next hint tries again.
    if (!weights) weights = std::make_shared<ai::WeightSource>(ai::LoadWeightResource("Book/test"));
    auto ranker = std::make_shared<review::MoveRanker>(
        *weights, review::SearchDepths{ai::DepthsOfLevel(HINT_LEVEL).depth, HINT_EXACT_EMPTIES});
    {
      // Checking the flag and publishing the ranker under one lock closes the gap: either Cancel
      // finds the ranker, or this finds the flag.
      std::lock_guard lock(mutex_);
      if (cancelled_) ranker->RequestAbort();
      ranker_ = ranker;
    }
    const std::vector<Position> played =
        ParseMoveList(moves_).value.value_or(std::vector<Position>{});
    for (const review::RankedMove& m : review::BestMoves(*ranker, BoardSetup{}, played, 3)) {
      const auto words = review::WordsOf(m.tactic, japanese_);
      result_.push_back({SquareName(Position::FromSquare(m.move.square)), m.move.value,
                         m.move.exact, words ? words->code : "", words ? words->name : "",
                         words ? words->description : ""});
    }
  } catch (const std::exception&) {
    result_.clear();  // cancelled, or the weights are missing: no hint
  }
  seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // Must come last: the release store makes `result_` and `seconds_` visible to the thread that
  // sees done() true.
  done_.store(true, std::memory_order_release);
}

}  // namespace reversi::game
