#pragma once
// Young brothers wait: once the first move of a null-window node is searched
// without a cut-off, idle helper threads join the node and take its other
// moves one at a time; a cut-off stops everyone below it.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "solver/search.h"

namespace reversi::solver {

// A node whose remaining moves several threads search; it lives on the stack
// of the thread that made it until every helper has left it.
struct SplitPoint {
  const SplitPoint* parent;
  Bits own, opp;
  int alpha, beta, empties;
  const Move* moves;
  int count;
  std::atomic<int> next{0};
  std::atomic<bool> cutoff{false};
  std::mutex mutex;  // guards best and bestSquare
  int best = -65, bestSquare = -1;
  int workers = 0;  // helpers inside, under the pool's mutex

  SplitPoint(const SplitPoint* parent_, Bits own_, Bits opp_, int alpha_, int beta_, int empties_,
             const Move* moves_, int count_)
      : parent(parent_),
        own(own_),
        opp(opp_),
        alpha(alpha_),
        beta(beta_),
        empties(empties_),
        moves(moves_),
        count(count_) {}
};

struct SplitRequest {
  const SplitPoint* parent;
  Bits own, opp;
  int alpha, beta, empties;
  const Move* moves;
  int count;
};

class SplitPool {
 public:
  SplitPool(Shared& shared, int helpers);
  ~SplitPool();
  SplitPool(const SplitPool&) = delete;
  SplitPool& operator=(const SplitPool&) = delete;

  bool HasIdle() const { return idle_.load(std::memory_order_relaxed) > 0; }
  // Searches the request's moves (those left after at least one) with
  // whichever helpers are idle; `best` and `bestSquare` come in with the
  // result so far and leave with the node's.
  void Split(Searcher& master, const SplitRequest& request, int& best, int& bestSquare);

 private:
  void HelperLoop();
  void Work(Searcher& searcher, SplitPoint& sp);
  // An open split point with moves left (below `under` when given), under mutex_.
  SplitPoint* FindWork(const SplitPoint* under) const;

  Shared& shared_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<SplitPoint*> open_;
  std::atomic<int> idle_{0};
  bool quit_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace reversi::solver
