// The learning passes on the real databases of 1977-2008 (100677 games):
// the one-time replay that precomputes the feature indices, and one
// iteration of the data-parallel steepest descent on all cores.
//
//   build/release/bench_learning            (reads ../shared/data/wthor,
//   REVERSI_WTHOR_DIR=/path build/release/bench_learning   or the given folder)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "learning/descent.h"
#include "learning/features.h"
#include "learning/game_records.h"

namespace {

using namespace reversi::learning;

std::string WthorDir() {
  // A variable that is set but empty counts as unset and falls through to the search below.
  if (const char* env = std::getenv("REVERSI_WTHOR_DIR"); env && *env) return env;
  // The shared folder beside the repository, seen from the repository or
  // from the build folder (build/release).
  for (const char* candidate : {"../shared/data/wthor", "../../../shared/data/wthor"}) {
    // Only the first year's file is looked for; it is the first one Records() loads.
    if (std::filesystem::exists(std::string(candidate) + "/WTH_1977.wtb")) return candidate;
  }
  // Last resort, independent of the working directory: from /w/repo/build/release/bench_learning
  // the three steps up lead to /w/shared/data/wthor. It needs Linux's /proc.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  return (exe.parent_path() / "../../../shared/data/wthor").string();
}

const RecordBook& Records() {
  // Loaded once and shared by both benchmarks, which call this before their timed loops, so file
  // reading is not measured.
  static const RecordBook book = [] {
    RecordBook b;
    ReadSummary summary;
    JobContext job;
    for (int year = 1977; year <= 2008; ++year) {
      AppendDatabase(WthorDir() + "/" + YearFileName(year), YearFileName(year), b, summary, job);
    }
    RemoveDamagedRecords(b, summary, job);
    return b;
  }();
  return book;
}

// hardware_concurrency() may return 0 when the count is unknown; at least one thread is used then.
int Threads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void BM_PrecomputeFeatures1977To2008(benchmark::State& state) {
  JobContext job;
  job.threads = static_cast<int>(state.range(0));
  const RecordBook& book = Records();
  // Fetches the tables ahead of the loop, so that a build on first use is not charged to the first
  // iteration.
  FoldTables::Get();
  long long positions = 0;
  for (auto _ : state) {
    // The set is built and destroyed in each pass, so the time includes freeing its memory.
    const PositionSet set = BuildPositionSet(book.records, job);
    positions = set.positions;
    benchmark::DoNotOptimize(set.stages[0].targets.data());
  }
  state.counters["games"] = static_cast<double>(book.records.size());
  state.counters["positions"] = static_cast<double>(positions);
}
// Wall time is needed because the main thread's CPU time would miss the work of other threads.
BENCHMARK(BM_PrecomputeFeatures1977To2008)
    ->Arg(Threads())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

void BM_DescentIteration1977To2008(benchmark::State& state) {
  JobContext job;
  job.threads = Threads();
  // Static, so the three argument sets share one set; `job` matters only for the first call.
  static const PositionSet set = BuildPositionSet(Records().records, job);
  Descent descent(set, static_cast<int>(state.range(1)));
  // Starts at zero for each run and is handed to successive iterations without a reset.
  std::vector<float> weights(FILE_FLOATS, 0.0f);
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const IterationResult r = descent.Iterate(weights, threads);
    benchmark::DoNotOptimize(r.squaredError);
  }
  state.counters["positions"] = static_cast<double>(set.positions);
  // The count is multiplied by the iterations before dividing by the time: 6 million positions, 10
  // iterations and 2 s give 30 million per second.
  state.counters["positions/s"] = benchmark::Counter(static_cast<double>(set.positions),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DescentIteration1977To2008)
    ->ArgNames({"threads", "pieces"})
    ->Args({1, 1})
    ->Args({Threads(), 1})
    ->Args({Threads(), 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
