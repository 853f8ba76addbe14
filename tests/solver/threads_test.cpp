// The solver on several threads: the same values as on one, and an abort
// from another thread ends a long solve.
#include <gtest/gtest.h>

#include <thread>

#include "solver/solver.h"
#include "solver_cases.h"

namespace reversi::solver {
namespace {

#if defined(__SANITIZE_THREAD__)
constexpr int COUNT = 6;
#else
constexpr int COUNT = 20;
#endif

TEST(SolverThreadsTest, FourThreadsGiveTheValuesOfOne) {
  Solver one;
  Solver four({.threads = 4, .table_megabytes = 16});
  std::mt19937_64 rng(2121);
  for (int i = 0; i < COUNT; ++i) {
    const test::Case c = test::RandomCase(rng, 14 + i % 5);
    const Result single = one.Solve(c.own, c.opp);
    const Result parallel = four.Solve(c.own, c.opp);
    ASSERT_EQ(parallel.value, single.value) << test::Text(c);
    ASSERT_EQ(four.SolveWld(c.own, c.opp).value, (single.value > 0) - (single.value < 0));
    // The move of the parallel solve reaches the value too.
    ai::test::Grid after = c.grid;
    ai::test::RefPlay(after, parallel.best, c.blackToMove ? Stone::BLACK : Stone::WHITE);
    const test::Case next = test::CaseOf(after, !c.blackToMove);
    EXPECT_EQ(-one.Solve(next.own, next.opp).value, single.value) << test::Text(c);
  }
}

TEST(SolverThreadsTest, AbortFromAnotherThreadEndsTheSolve) {
  for (const int threads : {1, 3}) {
    Solver solver({.threads = threads, .table_megabytes = 16});
    std::mt19937_64 rng(2122);
    const test::Case c = test::RandomCase(rng, 30);  // far too deep to finish
    std::thread stopper([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      solver.RequestAbort();
    });
    const Result r = solver.Solve(c.own, c.opp);
    stopper.join();
    EXPECT_TRUE(r.aborted);
    // Still aborted until cleared; then it solves again.
    EXPECT_TRUE(solver.Solve(c.own, c.opp).aborted);
    solver.ClearAbort();
    const test::Case small = test::RandomCase(rng, 10);
    const Result again = solver.Solve(small.own, small.opp);
    EXPECT_FALSE(again.aborted);
    EXPECT_EQ(again.value, ai::test::RefSolve(small.grid, small.blackToMove, false));
  }
}

}  // namespace
}  // namespace reversi::solver
