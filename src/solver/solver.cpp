/*
 * Runs exact endgame solves on one set of tables, evaluator, thread pool and root searcher that
 * lives as long as the solver. Every solve goes through one wrapper, which prepares both tables,
 * searches on the calling thread and fills in nodes, time and abort state. Because that state is
 * shared, solves on one solver must not overlap. An abort request stays set until cleared, so a
 * solve started in between also reports itself aborted.
 */
#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "solver/flips.h"
#include "solver/search.h"
#include "solver/split.h"
#include "solver/table.h"

namespace reversi::solver {

// Member order matters: `shared` refers to the tables and evaluator above it, and `pool` and
// `root` to `shared`, so they are destroyed first.
struct Solver::Impl {
  Impl(const SolverOptions& options, const Settings& settings, const std::atomic<bool>& abort)
      : table(options.table_megabytes),
        nearTable(NEAR_TABLE_MEGABYTES),
        evaluator(settings.weights ? std::make_unique<Evaluator>(*settings.weights) : nullptr),
        shared{table, nearTable, abort, settings.empties_to_winner, nullptr, evaluator.get()} {
    // The calling thread counts as one: 4 threads make a pool of 3.
    if (options.threads > 1) {
      pool = std::make_unique<SplitPool>(shared, options.threads - 1);
      shared.pool = pool.get();
    }
  }
  // Probes near the end pay off only while their table stays in the cache.
  static constexpr std::size_t NEAR_TABLE_MEGABYTES = 1;
  Table table;
  Table nearTable;
  std::unique_ptr<const Evaluator> evaluator;  // read by every thread
  Shared shared;
  std::unique_ptr<SplitPool> pool;
  Searcher root{shared};  // the calling thread's
};

Solver::Solver(SolverOptions options) : Solver(options, Settings{}) {}
Solver::Solver(SolverOptions options, Settings settings)
    : options_(options),
      settings_(std::move(settings)),
      impl_(std::make_unique<Impl>(options_, settings_, abort_)) {}
Solver::~Solver() = default;

Result Solver::Run(Bits own, Bits opp, const std::function<int(Searcher&, int&)>& search) {
  const auto start = std::chrono::steady_clock::now();
  impl_->table.NewSolve(64 - std::popcount(own | opp));
  impl_->nearTable.NewSolve(64);
  const std::uint64_t nodesBefore = impl_->shared.nodes.load();
  Result r;
  r.value = search(impl_->root, r.best);
  impl_->root.FlushNodes();
  // The shared counter runs over all solves, hence the difference; the root's own count must be
  // flushed first.
  r.nodes = impl_->shared.nodes.load() - nodesBefore;
  r.aborted = abort_.load();
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

Result Solver::SolveWindow(Bits own, Bits opp, int alpha, int beta) {
  return Run(own, opp, [&](Searcher& s, int& best) { return s.Root(own, opp, alpha, beta, best); });
}

// Null-window tests from the evaluation's guess close in on the value (each
// test's result moves the guess, as in MTD(f)); a last narrow search around
// it gives the move.
Result Solver::Solve(Bits own, Bits opp) {
  return Run(own, opp, [&](Searcher& s, int& best) {
    int lower = -64, upper = 64, guess = s.Guess(own, opp);
    while (lower < upper && !abort_.load()) {
      // With guess 4, a result of 2 lowers `upper` to 2; testing 2 next and getting 2 raises
      // `lower`, and the loop ends. The `lower + 1` keeps a passed test from repeating.
      const int beta = std::max(guess, lower + 1);
      const int v = s.Root(own, opp, beta - 1, beta, best);
      (v >= beta ? lower : upper) = v;
      guess = v;
    }
    return s.Root(own, opp, lower - 1, lower + 1, best);
  });
}

// An aborted search returns 0, which looks like a draw here, so check `aborted` first.
Result Solver::SolveWld(Bits own, Bits opp) {
  Result r = SolveWindow(own, opp, -1, 1);
  r.value = (r.value > 0) - (r.value < 0);
  return r;
}

std::vector<std::pair<int, int>> Solver::SolveEveryMove(Bits own, Bits opp) {
  std::vector<std::pair<int, int>> out;
  for (Bits moves = bitboard::Mobility(own, opp); moves; moves &= moves - 1) {
    const int sq = std::countr_zero(moves);
    const Bits flips = FlipsOf(own, opp, sq);
    // The child is valued for the opponent, hence the negation below.
    const Result r = Solve(opp & ~flips, own | flips | bitboard::Bit(sq));
    // Moves already solved are kept, so an abort gives a shorter list.
    if (r.aborted) break;
    out.emplace_back(sq, -r.value);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return out;
}

void Solver::RequestAbort() { abort_.store(true); }
void Solver::ClearAbort() { abort_.store(false); }

}  // namespace reversi::solver
