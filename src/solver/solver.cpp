#include "solver/solver.h"

#include <algorithm>
#include <chrono>

namespace reversi::solver {
namespace {

using bitboard::Bits;

int FinalScore(Bits own, Bits opp, bool emptiesToWinner) {
  const int o = bitboard::Count(own), p = bitboard::Count(opp);
  if (o == 0) return -64;
  if (p == 0) return 64;
  const int diff = o - p;
  if (!emptiesToWinner || diff == 0) return diff;
  const int empties = 64 - o - p;
  return diff > 0 ? diff + empties : diff - empties;
}

struct Plain {
  bool emptiesToWinner;
  const std::atomic<bool>& abort;
  std::uint64_t nodes = 0;

  int Search(Bits own, Bits opp, int alpha, int beta, bool passed, int* best) {
    ++nodes;
    if (abort.load(std::memory_order_relaxed)) return 0;
    Bits moves = bitboard::Mobility(own, opp);
    if (!moves) {
      if (passed) return FinalScore(own, opp, emptiesToWinner);
      return -Search(opp, own, -beta, -alpha, true, nullptr);
    }
    int bestValue = -65;
    for (; moves; moves &= moves - 1) {
      const int sq = std::countr_zero(moves);
      const Bits flips = bitboard::Flips(own, opp, sq);
      const int v = -Search(opp & ~flips, own | flips | bitboard::Bit(sq), -beta,
                            -std::max(alpha, bestValue), false, nullptr);
      if (v > bestValue) {
        bestValue = v;
        if (best) *best = sq;
        if (v >= beta) break;
      }
    }
    return bestValue;
  }
};

}  // namespace

Solver::Solver(Options options) : options_(options) {}
Solver::~Solver() = default;

Result Solver::SolveWindow(Bits own, Bits opp, int alpha, int beta) {
  const auto start = std::chrono::steady_clock::now();
  Plain plain{options_.empties_to_winner, abort_};
  Result r;
  r.value = plain.Search(own, opp, alpha, beta, false, &r.best);
  if (!bitboard::Mobility(own, opp)) r.best = -1;
  r.nodes = plain.nodes;
  r.aborted = abort_.load();
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

Result Solver::Solve(Bits own, Bits opp) { return SolveWindow(own, opp, -64, 64); }

Result Solver::SolveWld(Bits own, Bits opp) {
  Result r = SolveWindow(own, opp, -1, 1);
  r.value = (r.value > 0) - (r.value < 0);
  return r;
}

std::vector<std::pair<int, int>> Solver::SolveEveryMove(Bits own, Bits opp) {
  std::vector<std::pair<int, int>> out;
  for (Bits moves = bitboard::Mobility(own, opp); moves; moves &= moves - 1) {
    const int sq = std::countr_zero(moves);
    const Bits flips = bitboard::Flips(own, opp, sq);
    const Result r = Solve(opp & ~flips, own | flips | bitboard::Bit(sq));
    out.emplace_back(sq, -r.value);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return out;
}

void Solver::RequestAbort() { abort_.store(true); }
void Solver::ClearAbort() { abort_.store(false); }

}  // namespace reversi::solver
