// Speed of the game board: perft and the random playouts of the low levels.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "rules/perft.h"
#include "rules/reversi.h"

namespace reversi {
namespace {

void BM_Perft(benchmark::State& state) {
  const Reversi start;
  const int depth = static_cast<int>(state.range(0));
  std::uint64_t leaves = 0;
  for (auto _ : state) {
    leaves = Perft(start.Own(true), start.Opponent(true), depth);
    benchmark::DoNotOptimize(leaves);
  }
  state.counters["leaves/s"] = benchmark::Counter(static_cast<double>(leaves),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Perft)->Arg(9)->Arg(11)->Unit(benchmark::kMillisecond);

// A small fast generator, so that the figure measures the board.
struct XorShift {
  std::uint64_t state = 0x9e3779b97f4a7c15ULL;
  std::uint32_t operator()() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::uint32_t>(state >> 32);
  }
  std::size_t Below(std::size_t n) { return (std::uint64_t{(*this)()} * n) >> 32; }
};

// One random game to the end through the public board interface, as the
// Monte Carlo levels play them.
int PlayOut(const Reversi& from, bool isBlack, XorShift& rng) {
  Reversi board = from.Clone();
  for (int passes = 0; passes < 2; isBlack = !isBlack) {
    const auto moves = board.GetMobilityPositions(isBlack);
    if (!moves) {
      ++passes;
      continue;
    }
    passes = 0;
    const Position m = (*moves)[rng.Below(moves->size())];
    board.PutStone(m.row, m.col, isBlack);
  }
  return board.Count(Stone::BLACK) - board.Count(Stone::WHITE);
}

void BM_RandomPlayout(benchmark::State& state) {
  const Reversi start;
  XorShift rng;
  for (auto _ : state) benchmark::DoNotOptimize(PlayOut(start, true, rng));
  state.counters["games/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RandomPlayout);

}  // namespace
}  // namespace reversi

BENCHMARK_MAIN();
