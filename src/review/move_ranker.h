#pragma once
// Values of positions and moves for the side to move, as the review and the
// hints measure them: a search of the computer player to a fixed depth in
// the middle game, the exact solver from a number of empty squares on.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "ai/search.h"
#include "ai/weights.h"
#include "review/node.h"
#include "solver/solver.h"

namespace reversi::review {

// Thrown by a valuation when an abort was requested.
class AnalysisAborted : public std::runtime_error {
 public:
  AnalysisAborted() : std::runtime_error("analysis aborted") {}
};

struct SearchDepths {
  int middle = 10;        // plies searched from the position valued
  int exactEmpties = 20;  // positions with at most this many empty squares are solved
};

// A move and its value in discs for the side to move.
struct ValuedMove {
  int square = -1;
  double value = 0.0;
  bool exact = false;
};

// The solver's results, kept for a whole game and shared by the rankers of
// one review (any thread).
class SolvedPositions {
 public:
  std::optional<solver::Result> Find(const Node& node) const;
  void Store(const Node& node, const solver::Result& result);

 private:
  struct NodeHash {
    std::size_t operator()(const Node& n) const {
      return std::hash<std::uint64_t>()(n.own * 0x9E3779B97F4A7C15ULL ^ n.opp);
    }
  };
  mutable std::mutex mutex_;
  std::unordered_map<Node, solver::Result, NodeHash> results_;
};

class MoveRanker {
 public:
  // `solved` (not owned) keeps the exact results; one of its own when none.
  MoveRanker(const ai::WeightSource& weights, SearchDepths depths,
             SolvedPositions* solved = nullptr);
  MoveRanker(const MoveRanker&) = delete;
  MoveRanker& operator=(const MoveRanker&) = delete;

  // The best move of a node whose side to move has a move, and its value.
  ValuedMove Best(const Node& node);
  // The value of playing `square` (legal) on `node`.
  ValuedMove ValueOfMove(const Node& node, int square);
  // The `n` best moves, best first; every legal move once, equal values in
  // square order.
  std::vector<ValuedMove> Rank(const Node& node, std::size_t n);

  bool IsExact(const Node& node) const { return Empties(node) <= depths_.exactEmpties; }
  // From any thread: the running valuation stops with AnalysisAborted.
  void RequestAbort();
  void ClearAbort();

 private:
  solver::Result Solve(const Node& node);
  // The search's move and value of `node`, the value for the side `forBlack`.
  ValuedMove Search(ai::AISearch& search, const Node& node, bool forBlack);

  SearchDepths depths_;
  std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);
  ai::AISearch root_;      // the position itself, `middle` plies
  ai::AISearch child_;     // the position after a move, one ply less
  solver::Solver solver_;  // the exact values, from `exactEmpties`
  SolvedPositions ownSolved_;
  SolvedPositions& solved_;
};

}  // namespace reversi::review
