/*
 * Runs reviews on a ReviewWorker in the background and checks that stopping, resuming and sharing
 * the work do not change the result. Start begins the analysis and reports progress through a
 * callback, Wait blocks until it ends, and Abort stops it but keeps the moves already done. The
 * review stays outside the worker, so its results can be read during and after a run.
 */
#include "review/review_worker.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "reference.h"

namespace reversi::review {
namespace {

constexpr SearchDepths DEPTHS{4, 10};

ReviewedGame Game() { return *ReadGame({}, test::WthorMoves("WTH_2004.wtb", 5)).value; }

// The moves analysed form one run at the end of the game.
void ExpectAnalysedFromTheEnd(const Reviews& reviews) {
  // Walks back over the analysed moves at the end; any analysed move before that run would leave a
  // gap and fails.
  std::size_t first = reviews.size();
  while (first > 0 && reviews[first - 1]) --first;
  for (std::size_t i = 0; i < first; ++i) EXPECT_FALSE(reviews[i]) << "move " << i + 1;
}

// Values are compared for equality, without a tolerance: a resumed or shared review must repeat
// the same searches, not merely come close.
void ExpectSame(const Reviews& a, const Reviews& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_TRUE(a[i] && b[i]) << "move " << i + 1;
    EXPECT_EQ(a[i]->best, b[i]->best) << "move " << i + 1;
    EXPECT_EQ(a[i]->value, b[i]->value) << "move " << i + 1;
    EXPECT_EQ(a[i]->bestValue, b[i]->bestValue) << "move " << i + 1;
    EXPECT_EQ(a[i]->bestTactic, b[i]->bestTactic) << "move " << i + 1;
  }
}

TEST(ReviewWorkerTest, AnAbortedReviewResumesToTheSameResultAsAnUnbrokenOne) {
  GameReview unbroken(test::TestWeights(), DEPTHS, Game());
  ASSERT_TRUE(unbroken.Run());

  GameReview review(test::TestWeights(), DEPTHS, Game());
  ReviewWorker worker(review);
  std::mutex mutex;
  std::condition_variable reached;
  std::size_t progress = 0;
  // The callback runs while the test thread waits, so `progress` is shared and is changed only
  // under the mutex.
  worker.Start([&](std::size_t done, std::size_t total) {
    EXPECT_EQ(total, review.Total());
    ExpectAnalysedFromTheEnd(review.Snapshot());
    const std::lock_guard lock(mutex);
    progress = done;
    reached.notify_all();
  });
  {
    std::unique_lock lock(mutex);
    // Waiting for 5 moves makes sure that the abort hits a review with partial results. The
    // predicate also covers a notification sent before the wait began.
    reached.wait(lock, [&] { return progress >= 5; });
  }
  worker.Abort();
  EXPECT_FALSE(worker.Running());
  const std::size_t stopped = review.Done();
  // More moves may finish between the wake-up and the abort, so 5 is a lower limit.
  EXPECT_GE(stopped, 5u);
  ExpectAnalysedFromTheEnd(review.Snapshot());

  worker.Start();
  worker.Wait();
  EXPECT_TRUE(worker.Complete());
  EXPECT_EQ(review.Done(), review.Total());
  ExpectSame(review.Snapshot(), unbroken.Snapshot());
}

TEST(ReviewWorkerTest, TwoThreadsFindWhatOneFinds) {
  GameReview one(test::TestWeights(), DEPTHS, Game());
  ASSERT_TRUE(one.Run());
  GameReview two(test::TestWeights(), DEPTHS, Game(), 2);
  ReviewWorker worker(two);
  std::size_t calls = 0;
  // `calls` has no lock, so this relies on callbacks coming one at a time even with two threads,
  // with `done` rising by exactly one.
  worker.Start([&](std::size_t done, std::size_t) { EXPECT_EQ(done, ++calls); });
  worker.Wait();
  EXPECT_TRUE(worker.Complete());
  EXPECT_EQ(calls, two.Total());
  ExpectSame(two.Snapshot(), one.Snapshot());
}

// An abort request stays in force until it is cleared: Run sees it, returns false and analyses
// nothing.
TEST(ReviewWorkerTest, AnAbortBeforeTheStartLeavesTheReviewUntouched) {
  GameReview review(test::TestWeights(), DEPTHS, Game());
  review.RequestAbort();
  EXPECT_FALSE(review.Run());
  EXPECT_EQ(review.Done(), 0u);
  // A worker clears the request when it starts.
  ReviewWorker worker(review);
  worker.Start();
  worker.Wait();
  EXPECT_TRUE(worker.Complete());
}

TEST(ReviewWorkerTest, DestroyingARunningWorkerStopsIt) {
  // Searches deeper than the other tests, so that the review is still unfinished when the worker
  // is destroyed at the end of the block.
  GameReview review(test::TestWeights(), {6, 12}, Game());
  {
    ReviewWorker worker(review);
    worker.Start();
  }
  EXPECT_LT(review.Done(), review.Total());
}

}  // namespace
}  // namespace reversi::review
