// Speed of the computer player's kernels: PutStone+Undo pairs (the table-
// driven form and the literal one), GetMobility, EvaluationAtMiddle, and
// whole searches. Positions come from seeded random games; the weights are
// the synthetic ones (ai::SyntheticWeightBytes).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ai/search.h"
#include "ai/weights.h"

namespace reversi::ai {
namespace {

// Positions after `plies` random moves, each with its legal moves.
struct Sample {
  Board board;
  std::vector<int> moves;
};

// The fixed seed gives the same positions on every run, so BM_PutStoneUndo and
// BM_PutStoneUndoLiteral time identical boards. `plies` must be small enough that some games are
// still running, or the loop would not end.
std::vector<Sample> Samples(int plies, int count) {
  std::mt19937_64 rng(42);
  std::vector<Sample> samples;
  const Board start;
  while (static_cast<int>(samples.size()) < count) {
    Board b = start;
    for (int i = 0; i < plies && !b.IsFinished(); ++i) {
      // The result is dereferenced unchecked: a board that is not finished is taken to have a move
      // for its side to play.
      const auto moves = b.GetMobility();
      b.PutSquare((*moves)[static_cast<int>(rng() % moves->size())]);
    }
    // A finished game has nothing to play. The generator runs on, so the next attempt draws a
    // different game.
    if (b.IsFinished()) continue;
    const auto moves = b.GetMobility();
    samples.push_back({b, std::vector<int>(moves->begin(), moves->end())});
  }
  return samples;
}

// Built on the first call and kept until the program ends, so a search may hold on to the
// reference.
const WeightSource& Weights() {
  static const WeightSource w{"synthetic", SyntheticWeightBytes()};
  return w;
}

void BM_PutStoneUndo(benchmark::State& state) {
  auto samples = Samples(static_cast<int>(state.range(0)), 8);
  std::size_t i = 0, pairs = 0;
  for (auto _ : state) {
    // The mask works because the sample count, 8, is a power of two; change both together.
    Sample& s = samples[i++ & 7];
    for (int m : s.moves) {
      s.board.PutSquare(m);
      // Each move is taken back before the next, since the list is only legal for the sampled
      // position.
      s.board.Undo();
    }
    pairs += s.moves.size();
    benchmark::DoNotOptimize(s.board);
  }
  // A rate, inverted, is seconds per pair: 2,000,000 pairs in 0.01 s give 5e-9, shown as 5n.
  state.counters["ns_per_pair"] = benchmark::Counter(
      static_cast<double>(pairs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PutStoneUndo)->Arg(10)->Arg(30)->Arg(50);

void BM_PutStoneUndoLiteral(benchmark::State& state) {
  auto samples = Samples(static_cast<int>(state.range(0)), 8);
  std::size_t i = 0, pairs = 0;
  for (auto _ : state) {
    Sample& s = samples[i++ & 7];
    for (int m : s.moves) {
      // Splits a square index into row and column: 19 becomes row 2, column 3.
      s.board.PutStoneLiteral(m / 8, m % 8);
      s.board.UndoLiteral();
    }
    pairs += s.moves.size();
    benchmark::DoNotOptimize(s.board);
  }
  state.counters["ns_per_pair"] = benchmark::Counter(
      static_cast<double>(pairs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PutStoneUndoLiteral)->Arg(10)->Arg(30)->Arg(50);

void BM_GetMobility(benchmark::State& state) {
  auto samples = Samples(static_cast<int>(state.range(0)), 8);
  std::size_t i = 0;
  // One list serves all iterations, so setting it up stays outside the timing.
  SquareList list;
  for (auto _ : state) {
    benchmark::DoNotOptimize(samples[i++ & 7].board.GetMobilityInto(list));
  }
}
BENCHMARK(BM_GetMobility)->Arg(10)->Arg(30)->Arg(50);

// Each iteration sets up the next of 64 positions (SetPosition) and
// evaluates it; BM_SetPosition alone is the part to subtract.
struct EvalSamples {
  AISearch ai{Weights()};
  std::vector<std::array<Stone, 64>> grids;
  explicit EvalSamples(int plies) {
    for (const Sample& s : Samples(plies, 64)) {
      std::array<Stone, 64> g{};
      // Grids are row by row, index = row * 8 + column, the same numbering as the move lists.
      for (int sq = 0; sq < 64; ++sq) g[sq] = s.board.GetStone(sq / 8, sq % 8);
      grids.push_back(g);
    }
  }
};

void BM_SetPosition(benchmark::State& state) {
  EvalSamples e(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    e.ai.SetPosition(e.grids[i++ & 63], true);
    // Reading the board back keeps the compiler from dropping the set-up as unused work.
    benchmark::DoNotOptimize(e.ai.GetBoard().TurnCount());
  }
}
BENCHMARK(BM_SetPosition)->Arg(10)->Arg(30)->Arg(50);

void BM_EvaluationAtMiddle(benchmark::State& state) {
  EvalSamples e(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    e.ai.SetPosition(e.grids[i++ & 63], true);
    benchmark::DoNotOptimize(e.ai.EvaluationAtMiddle());
  }
}
BENCHMARK(BM_EvaluationAtMiddle)->Arg(10)->Arg(30)->Arg(50);

// Whole searches at a level from positions after `plies` moves; reports
// nodes per second.
void BM_Search(benchmark::State& state) {
  const int plies = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  AISearch ai(Weights(), level);
  const auto samples = Samples(plies, 8);
  std::uint64_t nodes = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    const Board& b = samples[i++ & 7].board;
    std::array<Stone, 64> g{};
    for (int sq = 0; sq < 64; ++sq) g[sq] = b.GetStone(sq / 8, sq % 8);
    // The set-up runs inside the timed loop, so the reported time is for conversion, SetPosition
    // and search together.
    ai.SetPosition(g, b.IsBlackTurn());
    // Has to follow SetPosition, which decides whose turn the current one is.
    ai.SetAiTurnToCurrent();
    benchmark::DoNotOptimize(ai.Search());
    nodes += ai.Nodes();
  }
  state.counters["nodes_per_s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
// Pairs are {plies, level}. Each ply fills one square of the 60 empty at the start, so 46 plies
// leave 14 empties and 48 leave 12.
BENCHMARK(BM_Search)->Args({20, 10})->Args({30, 12})->Args({46, 12})->Args({48, 12})->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace reversi::ai

BENCHMARK_MAIN();
