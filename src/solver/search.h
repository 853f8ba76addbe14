#pragma once
// One thread's exact search: fail-soft alpha-beta with null windows off the
// principal line, fastest-first ordering, the transposition table with
// enhanced cut-offs, stability cut-offs, and parity-ordered code without
// move generation for the last few empties.
#include <array>
#include <atomic>
#include <cstdint>

#include "rules/bitboard.h"
#include "solver/evaluator.h"
#include "solver/table.h"

namespace reversi::solver {

using bitboard::Bits;

class SplitPool;
struct SplitPoint;

// What every thread of one solver shares.
struct Shared {
  Table& table;
  Table& nearTable;  // positions of NEAR_TABLE_MIN to TABLE_MIN - 1 empties: small, so cached
  const std::atomic<bool>& abort;
  bool emptiesToWinner;
  SplitPool* pool = nullptr;             // none with one thread
  const Evaluator* evaluator = nullptr;  // none: no evaluated ordering
  std::atomic<std::uint64_t> nodes{0};
};

struct Move {
  int square;
  Bits flips;
  Bits replies;  // the opponent's moves after it
  int score;
};

class Searcher {
 public:
  // Empties from which the table, the enhanced cut-offs and splitting are used.
  static constexpr int SHALLOW_MAX = 6;
  static constexpr int NEAR_TABLE_MIN = 7;
  static constexpr int TABLE_MIN = 10;
  static constexpr int ETC_MIN = 12;
  static constexpr int SPLIT_MIN = 12;
  static constexpr int EVALUATE_MIN = 13;
  static constexpr int SEARCH_ORDER_MIN = 16;  // from here a 2-ply evaluated search orders

  explicit Searcher(Shared& shared);

  // The value of the position in (alpha, beta), fail-soft; `best` gets the
  // best move found (or -1 for a pass or the end).
  int Root(Bits own, Bits opp, int alpha, int beta, int& best);
  // A first guess at the value: the evaluation two plies ahead (0 without weights).
  int Guess(Bits own, Bits opp);
  // The value for the side to move of a position with `empties` empty squares.
  int Child(Bits own, Bits opp, int alpha, int beta, int empties);
  // The same with the side to move's moves known (unused near the end).
  int Child(Bits own, Bits opp, int alpha, int beta, int empties, Bits moves);
  // True when the solve was aborted or a split point above has a cut-off.
  bool Stopped() const;
  void FlushNodes();

  const SplitPoint* chain = nullptr;  // the split point this thread works for

 private:
  int Ordered(Bits own, Bits opp, Bits moves, int alpha, int beta, int empties, int* bestOut);
  int Shallow(Bits own, Bits opp, int alpha, int beta, Bits empties, int n, bool passed);
  int Last4(Bits own, Bits opp, int alpha, int beta, Bits empties, bool passed);
  using Squares3 = std::array<int, 3>;
  int Last3(Bits own, Bits opp, int alpha, int beta, Bits empties);
  int Last3(Bits own, Bits opp, int alpha, int beta, const Squares3& squares, bool passed);
  // The last two plies, inlined into their callers: calls cost there.
  [[gnu::always_inline]] inline int Last2(Bits own, Bits opp, int beta, int a, int b);
  [[gnu::always_inline]] inline int Last1(Bits own, Bits opp, int square);
  int Final(Bits own, Bits opp) const;
  float Estimate(Bits own, Bits opp, int depth, float alpha, float beta);
  int MakeMoves(Bits own, Bits opp, Bits moves, int empties, Move* list);
  // The stability bound of the side to move: its value is at most this.
  static int StabilityUpper(Bits own, Bits opp);

  Shared& shared_;
  const Evaluator* evaluator_;
  std::uint64_t nodes_ = 0;
};

}  // namespace reversi::solver
