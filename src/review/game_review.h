#pragma once
// The review of a game: for every move the mover, the square, the value of
// the position before it (the best move's value), the value of the move
// played, the loss, its class and both moves' tactics. Moves are analysed
// from the last one backwards, so the exact values of the end come first;
// an aborted analysis keeps what it finished and resumes from there.
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "review/best_moves.h"
#include "review/move_class.h"
#include "rules/replay.h"

namespace reversi::review {

// A move list read against the rules, with what the match would have shown.
struct ReviewedGame {
  BoardSetup start;
  std::vector<Position> moves;
  std::vector<PlayedMove> played;
  std::vector<Tactic> tactics;  // recognised for each move as played
};
// The game of `moves` from `start`; the error names the first illegal move.
Parsed<ReviewedGame> ReadGame(const BoardSetup& start, const std::vector<Position>& moves);

struct MoveReview {
  int ply = 0;
  bool isBlack = true;
  Position square;
  double value = 0.0;      // of the move played, in discs for the mover
  Position best;           // a best move
  double bestValue = 0.0;  // its value: the value of the position before the move
  double loss = 0.0;       // bestValue - value, never below 0
  MoveClass moveClass = MoveClass::BEST;
  bool exact = false;  // both values are exact final disc differences
  Tactic tactic;
  Tactic bestTactic;
};
using Reviews = std::vector<std::optional<MoveReview>>;  // none: not analysed yet

// The value for black after the move.
double BlackValueAfter(const MoveReview& move);

struct SideTotals {
  int moves = 0;
  double loss = 0.0;
  std::array<int, MOVE_CLASS_COUNT> classes{};
};
struct ReviewTotals {
  SideTotals black;
  SideTotals white;
};
ReviewTotals Totals(const Reviews& reviews);

class GameReview {
 public:
  // Called after each move analysed, on the analysing thread.
  using Progress = std::function<void(std::size_t done, std::size_t total)>;

  // `threads` analyse moves side by side (each with its own searches).
  GameReview(const ai::WeightSource& weights, SearchDepths depths, ReviewedGame game,
             int threads = 1);

  // Analyses the moves not analysed yet, last first; true when every move is
  // done, false when stopped by an abort. `progress` is called from one
  // thread at a time.
  bool Run(const Progress& progress = {});
  // From any thread.
  void RequestAbort();
  void ClearAbort();

  // From any thread, also while Run goes on.
  Reviews Snapshot() const;
  std::size_t Done() const { return done_.load(); }
  std::size_t Total() const { return game_.moves.size(); }

 private:
  MoveReview Analyse(MoveRanker& ranker, std::size_t index) const;
  // Takes moves from `pending` at `next` until none is left; false on an abort.
  bool Work(MoveRanker& ranker, const std::vector<std::size_t>& pending,
            std::atomic<std::size_t>& next, const Progress& progress);

  ReviewedGame game_;
  SolvedPositions solved_;
  std::vector<std::unique_ptr<MoveRanker>> rankers_;
  mutable std::mutex mutex_;  // guards reviews_
  Reviews reviews_;
  std::mutex progressMutex_;
  std::atomic<std::size_t> done_{0};
};

}  // namespace reversi::review
