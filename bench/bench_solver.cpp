// The analysis solver on random positions of 14 to 24 empties (seeded, so
// every run solves the same ones): time, nodes and nodes per second, one
// thread, ordered with the shipped weights. The classic positions and these
// sets as files (bench/positions/): reversi-cli solve FILE.obf.
#include <benchmark/benchmark.h>

#include <bit>
#include <random>
#include <vector>

#include "ai/weights.h"
#include "solver/solver.h"

namespace {

using reversi::bitboard::Bits;

struct Position {
  Bits own, opp;
};

// Random play from the start until `empties` squares are left, the side to
// move having a move (games that end earlier are dropped).
Position RandomPosition(std::mt19937_64& rng, int empties) {
  for (;;) {
    Bits own = 0x0000000810000000ULL, opp = 0x0000001008000000ULL;  // black to move
    bool over = false;
    while (!over && 64 - std::popcount(own | opp) > empties) {
      Bits moves = reversi::bitboard::Mobility(own, opp);
      if (!moves) {
        std::swap(own, opp);
        over = reversi::bitboard::Mobility(own, opp) == 0;
        continue;
      }
      for (int k = static_cast<int>(rng() % std::popcount(moves)); k > 0; --k) moves &= moves - 1;
      const int sq = std::countr_zero(moves);
      const Bits flips = reversi::bitboard::Flips(own, opp, sq);
      const Bits mover = own | flips | reversi::bitboard::Bit(sq);
      own = opp & ~flips;
      opp = mover;
    }
    if (!over && reversi::bitboard::Mobility(own, opp)) return {own, opp};
  }
}

// The shipped weights, as reversi-cli solve orders with them.
std::shared_ptr<const reversi::ai::WeightSource> Weights() {
  static const auto weights = std::make_shared<const reversi::ai::WeightSource>(
      reversi::ai::LoadWeightResource("Book/test"));
  return weights;
}

void SolveRandom(benchmark::State& state) {
  const int empties = static_cast<int>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  std::mt19937_64 rng(1800 + empties);
  std::vector<Position> positions;
  for (int i = 0; i < count; ++i) positions.push_back(RandomPosition(rng, empties));
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    reversi::solver::Solver solver({}, {.empties_to_winner = false, .weights = Weights()});
    for (const Position& p : positions) {
      const reversi::solver::Result r = solver.Solve(p.own, p.opp);
      benchmark::DoNotOptimize(r.value);
      nodes += r.nodes;
    }
  }
  state.counters["positions"] = count;
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  state.counters["nodes/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
// (empties, positions): the deeper sets are smaller to stay within minutes.
BENCHMARK(SolveRandom)
    ->Args({14, 20})
    ->Args({16, 20})
    ->Args({18, 20})
    ->Args({20, 8})
    ->Args({22, 3})
    ->Args({24, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
