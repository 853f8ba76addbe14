// The worker thread: job order, the per-frame count, failures, abort and
// destruction. Run under ThreadSanitizer (label "threads").
#include "ai/thread_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "ai/computer_player.h"
#include "ai/search.h"

namespace reversi::ai {
namespace {

using namespace std::chrono_literals;

// A frame loop: Update, then the waiting sequence's check; returns the number
// of frames until the count was seen at 0 (the first check is on the frame
// after the request).
int WaitFrames(ThreadManager& tm, int maxFrames = 100000) {
  for (int frame = 1; frame <= maxFrames; ++frame) {
    std::this_thread::sleep_for(1ms);
    tm.Update();
    if (tm.JobCount() == 0) return frame;
  }
  return -1;
}

struct Gate {
  std::mutex m;
  std::condition_variable cv;
  bool open = false;
  // Notifies under the lock: the waiter may destroy the gate as soon as it
  // sees it open.
  void Open() {
    std::lock_guard<std::mutex> l(m);
    open = true;
    cv.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return open; });
  }
};

TEST(ThreadManagerTest, RunsAJobAndReportsItsPosition) {
  ThreadManager tm;
  tm.Update();
  EXPECT_EQ(tm.JobCount(), 0);
  tm.RequestWork([] { return Position(3, 4); });
  // In the frame of the request the copy still holds the old length.
  EXPECT_EQ(tm.JobCount(), 0);
  ASSERT_GT(WaitFrames(tm), 0);
  EXPECT_EQ(tm.GetPosition(), Position(3, 4));
}

TEST(ThreadManagerTest, JobsRunOneAtATimeInOrder) {
  ThreadManager tm;
  Gate gate;
  std::mutex orderLock;
  std::vector<int> order;
  tm.RequestWork([&] {
    gate.Wait();
    std::lock_guard<std::mutex> l(orderLock);
    order.push_back(1);
    return Position(1, 1);
  });
  tm.RequestWork([&] {
    std::lock_guard<std::mutex> l(orderLock);
    order.push_back(2);
    return Position(2, 2);
  });
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(1ms);
    tm.Update();
    EXPECT_EQ(tm.JobCount(), 2);  // the first blocks: neither has ended
  }
  gate.Open();
  ASSERT_GT(WaitFrames(tm), 0);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(tm.GetPosition(), Position(2, 2));
}

TEST(ThreadManagerTest, JobWithoutFunctionLeavesThePosition) {
  ThreadManager tm;
  tm.RequestWork([] { return Position(5, 6); });
  ASSERT_GT(WaitFrames(tm), 0);
  tm.RequestWork(nullptr);
  ASSERT_GT(WaitFrames(tm), 0);
  EXPECT_EQ(tm.GetPosition(), Position(5, 6));
}

TEST(ThreadManagerTest, ThrowingJobIsLoggedEndedAndRemoved) {
  std::mutex logLock;
  std::vector<std::string> lines;
  ThreadManager tm([&](const std::string& line) {
    std::lock_guard<std::mutex> l(logLock);
    lines.push_back(line);
  });
  tm.RequestWork([] { return Position(7, 7); });
  ASSERT_GT(WaitFrames(tm), 0);
  tm.RequestWork([]() -> Position { throw std::runtime_error("boom"); });
  tm.RequestWork([]() -> Position { throw 42; });
  ASSERT_GT(WaitFrames(tm), 0);
  EXPECT_EQ(tm.GetPosition(), Position(7, 7));
  std::lock_guard<std::mutex> l(logLock);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("boom"), std::string::npos);
  EXPECT_NE(lines[1].find("failed"), std::string::npos);
  // The worker still runs jobs afterwards.
}

TEST(ThreadManagerTest, DestroyingAnIdleManagerStopsTheWorkerAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 50; ++i) {
    ThreadManager tm;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(ThreadManagerTest, DestroyingWaitsForTheRunningJob) {
  std::atomic<bool> finished{false};
  {
    ThreadManager tm;
    Gate started;
    tm.RequestWork([&] {
      started.Open();
      std::this_thread::sleep_for(50ms);  // does not poll the abort flag
      finished.store(true);
      return Position(0, 0);
    });
    started.Wait();
  }
  EXPECT_TRUE(finished.load());
}

const WeightSource& Synthetic() {
  static const WeightSource source{"synthetic", SyntheticWeightBytes()};
  return source;
}

// A search job on the worker, the result read after the count drops to 0.
TEST(ThreadManagerTest, SearchJob) {
  ThreadManager tm;
  AISearch ai(Synthetic(), 8);
  ai.SetAbortFlag(tm.AbortFlag());
  ai.PutStone(2, 3);
  ai.PutStone(2, 2);
  ai.SetAiTurnToCurrent();
  tm.RequestWork([&] { return ai.Search(); });
  ASSERT_GT(WaitFrames(tm), 0);
  const Position p = tm.GetPosition();
  const auto moves = ai.GetBoard().GetMobility();
  EXPECT_NE(std::find(moves->begin(), moves->end(), p.Square()), moves->end());
  // The same search on this thread gives the same move and value.
  const float value = ai.GetEvaluateValue();
  EXPECT_EQ(ai.Search(), p);
  EXPECT_EQ(ai.GetEvaluateValue(), value);
}

// Leaving a match during a long search: the job stops promptly, its objects
// are free to go once AbortJobs returns, and the position is unchanged.
TEST(ThreadManagerTest, AbortJobsStopsARunningSearch) {
  std::vector<std::string> lines;
  std::mutex logLock;
  ThreadManager tm([&](const std::string& line) {
    std::lock_guard<std::mutex> l(logLock);
    lines.push_back(line);
  });
  tm.RequestWork([] { return Position(1, 2); });
  ASSERT_GT(WaitFrames(tm), 0);
  auto ai = std::make_unique<AISearch>(Synthetic(), 12);
  ai->SetAbortFlag(tm.AbortFlag());
  // The start position at level 12: a depth-9 search, long enough.
  ai->SetAiTurnToCurrent();
  Gate started;
  // Searches until stopped, so only the abort can end the job, however the
  // threads are scheduled.
  tm.RequestWork([&]() -> Position {
    started.Open();
    for (;;) ai->Search();
  });
  tm.RequestWork([] { return Position(6, 6); });  // pending: dropped
  started.Wait();
  tm.AbortJobs();
  ai.reset();  // nothing uses it any more
  tm.Update();
  EXPECT_EQ(tm.JobCount(), 0);
  EXPECT_EQ(tm.GetPosition(), Position(1, 2));
  {
    std::lock_guard<std::mutex> l(logLock);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("aborted"), std::string::npos);
  }
  // Later jobs run normally (the flag was lowered).
  tm.RequestWork([] { return Position(4, 4); });
  ASSERT_GT(WaitFrames(tm), 0);
  EXPECT_EQ(tm.GetPosition(), Position(4, 4));
}

TEST(ThreadManagerTest, DestructionAbortsARunningSearch) {
  auto ai = std::make_unique<AISearch>(Synthetic(), 12);
  {
    ThreadManager tm([](const std::string&) {});
    ai->SetAbortFlag(tm.AbortFlag());
    ai->SetAiTurnToCurrent();
    Gate started;
    // Only the destructor's abort can end this job.
    tm.RequestWork([&]() -> Position {
      started.Open();
      for (;;) ai->Search();
    });
    started.Wait();
  }
  ai.reset();
}

TEST(ThreadManagerTest, MonteCarloJobCanBeAborted) {
  ThreadManager tm([](const std::string&) {});
  ComputerPlayer player(Synthetic(), 3, 1);
  player.SetAbortFlag(tm.AbortFlag());
  Reversi board;
  Gate started;
  tm.RequestWork([&]() -> Position {
    started.Open();
    for (;;) player.ChooseMove(board, true);
  });
  started.Wait();
  tm.AbortJobs();
  tm.Update();
  // The aborted choice left the previous position in place.
  EXPECT_EQ(tm.JobCount(), 0);
  EXPECT_EQ(tm.GetPosition(), Position());
}

}  // namespace
}  // namespace reversi::ai
