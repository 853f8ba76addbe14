#pragma once
// A computer player that chooses moves for a game-board position as the
// match controller does at each level: level 1 a random legal move, levels
// 2-3 random playouts, levels 4-12 Search, replaced by the playout choice
// (10000 games per move) when its result is not a legal move.
#include <atomic>
#include <cstdint>
#include <memory>

#include "ai/monte_carlo.h"
#include "ai/search.h"
#include "rules/reversi.h"

namespace reversi::ai {

class ComputerPlayer {
 public:
  ComputerPlayer(const WeightSource& weights, int level, std::uint32_t seed);

  // A move for `isBlackTurn`, which has a legal move on `board`.
  Position ChooseMove(const Reversi& board, bool isBlackTurn);
  // Whether the last choice came from Search (false: random or playouts).
  bool LastFromSearch() const { return lastFromSearch_; }
  int Level() const { return level_; }
  AISearch& Searcher() { return search_; }
  void SetAbortFlag(std::shared_ptr<const std::atomic<bool>> flag);

  // The search board set up from a game board, as if reached by play.
  static std::array<Stone, 64> Squares(const Reversi& board);

 private:
  int level_;
  AISearch search_;
  PlayoutRandom random_;
  std::shared_ptr<const std::atomic<bool>> abort_;
  bool lastFromSearch_ = false;
};

}  // namespace reversi::ai
