#pragma once
// An exact endgame solver for analysis, on its own bitboards: the final disc
// difference (or only win, loss or draw) of a position with both sides
// playing perfectly. Values are for the side to move (own - opp).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ai/weights.h"
#include "rules/bitboard.h"

namespace reversi::solver {

struct SolverOptions {
  int threads = 1;
  std::size_t table_megabytes = 64;
};

// Choices beyond the shared options, for the analysis tools.
struct Settings {
  // false: the game's count (a game that ends with empty squares scores own
  // - opp, a wipe-out +-64); true: the empty squares go to the winner, as in
  // the classic test sets' annotations.
  bool empties_to_winner = false;
  // The evaluation weights that order moves far from the end (the game's
  // shipped ones, say); without them mobility alone orders.
  std::shared_ptr<const ai::WeightSource> weights = nullptr;
};

struct Result {
  int value = 0;  // exact final disc difference for the side to move (own - opp)
  int best =
      -1;  // square row*8+col (a1 = 0); -1 when the side to move must pass or the game is over
  std::uint64_t nodes = 0;
  double seconds = 0;
  bool aborted = false;
};

class Solver {
 public:
  explicit Solver(SolverOptions options = {});
  Solver(SolverOptions options, Settings settings);
  ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  Result Solve(bitboard::Bits own, bitboard::Bits opp);  // exact value
  // Fail-soft in (alpha, beta): a value <= alpha is an upper bound, >= beta a lower bound.
  Result SolveWindow(bitboard::Bits own, bitboard::Bits opp, int alpha, int beta);
  Result SolveWld(bitboard::Bits own, bitboard::Bits opp);  // value -1, 0 or +1
  // (square, exact value) of each legal move, best first (after an abort,
  // only the moves solved before it).
  std::vector<std::pair<int, int>> SolveEveryMove(bitboard::Bits own, bitboard::Bits opp);
  void RequestAbort();  // from any thread: the running call returns promptly with aborted = true
  void ClearAbort();

  const SolverOptions& GetOptions() const { return options_; }
  const Settings& GetSettings() const { return settings_; }

 private:
  struct Impl;
  Result Run(bitboard::Bits own, bitboard::Bits opp,
             const std::function<int(class Searcher&, int&)>& search);

  SolverOptions options_;
  Settings settings_;
  std::atomic<bool> abort_{false};
  std::unique_ptr<Impl> impl_;
};

}  // namespace reversi::solver
