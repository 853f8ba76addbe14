#pragma once
// The exact value of every move, for the NBoard engine's "100%" hints and its
// endgame moves: one small seam, so that a faster exact solver can take the
// place of the computer player's exact search without touching the protocol.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ai/search.h"
#include "rules/reversi.h"

namespace reversi::cli {

struct ExactMoves {
  // (square row * 8 + col, final disc difference for the side to move), best
  // first; empty when the side to move has no move.
  std::vector<std::pair<int, int>> moves;
  std::uint64_t nodes = 0;
};

class ExactSolve {
 public:
  // The flag, when raised, makes EveryMove throw ai::SearchAborted promptly.
  ExactSolve(const ai::WeightSource& weights, std::shared_ptr<const std::atomic<bool>> abort);

  ExactMoves EveryMove(const Reversi& board, bool isBlackToMove);
  // Only the best move and its value: far cheaper than every move.
  ExactMoves Best(const Reversi& board, bool isBlackToMove);

 private:
  // The search's own choice at the root; none when it has no legal move to
  // give (no move, the last square, or a result off the legal list).
  std::optional<std::pair<int, int>> RootBest(const Reversi& board, bool isBlackToMove,
                                              std::uint64_t& nodes);
  // The exact value of a position for `forBlack`, passes and the end included.
  int Value(const Reversi& board, bool isBlackToMove, bool forBlack, std::uint64_t& nodes);

  // Exact from any number of empty squares: the endgame depth covers them all.
  ai::AISearch search_;
};

// The final value of a finished game for one side, counted as the exact
// search counts it: the disc difference, 64 for a wipe-out.
int FinalValue(const Reversi& board, bool forBlack);

}  // namespace reversi::cli
