#pragma once
// Values of positions and moves for the side to move, as the review and the
// hints measure them: a search of the computer player to a fixed depth in
// the middle game, the exact solver from a number of empty squares on.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "ai/search.h"
#include "ai/weights.h"
#include "review/endgame_solver.h"
#include "review/node.h"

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

class MoveRanker {
 public:
  MoveRanker(const ai::WeightSource& weights, SearchDepths depths);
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
  // Positions solved so far (the solver's results are kept for the whole game).
  std::size_t SolvedPositions() const { return solved_.size(); }

 private:
  SolveResult Solve(const Node& node);
  // The search's move and value of `node`, the value for the side `forBlack`.
  ValuedMove Search(ai::AISearch& search, const Node& node, bool forBlack);

  SearchDepths depths_;
  std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);
  ai::AISearch root_;   // the position itself, `middle` plies
  ai::AISearch child_;  // the position after a move, one ply less
  EndgameSolver solver_;
  struct NodeHash {
    std::size_t operator()(const Node& n) const {
      return std::hash<std::uint64_t>()(n.own * 0x9E3779B97F4A7C15ULL ^ n.opp);
    }
  };
  std::unordered_map<Node, SolveResult, NodeHash> solved_;
};

}  // namespace reversi::review
