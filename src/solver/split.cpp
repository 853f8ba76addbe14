/*
 * Lets idle helper threads share the remaining moves of a search node with the thread that owns
 * it. Split publishes a SplitPoint in `open_`, works on it as a helper would, withdraws it and
 * waits until `workers` is zero, because the point lives on its stack. Helpers sleep on `changed_`
 * until FindWork offers them a point. The pool's mutex guards `open_`, `workers` and `quit_`,
 * while a point's own mutex guards its best result.
 */
#include "solver/split.h"

#include <algorithm>

namespace reversi::solver {

SplitPool::SplitPool(Shared& shared, int helpers) : shared_(shared) {
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { HelperLoop(); });
}

SplitPool::~SplitPool() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

SplitPoint* SplitPool::FindWork(const SplitPoint* under) const {
  for (SplitPoint* sp : open_) {
    // Each worker that runs out of moves still adds one, so `next` can exceed `count`.
    if (sp->next.load(std::memory_order_relaxed) >= sp->count) continue;
    if (sp->cutoff.load(std::memory_order_relaxed)) continue;
    if (!under) return sp;
    for (const SplitPoint* p = sp; p; p = p->parent) {
      if (p == under) return sp;
    }
  }
  return nullptr;
}

void SplitPool::HelperLoop() {
  Searcher searcher(shared_);
  std::unique_lock lock(mutex_);
  idle_.fetch_add(1);
  for (;;) {
    SplitPoint* sp = nullptr;
    changed_.wait(lock, [&] { return quit_ || (sp = FindWork(nullptr)) != nullptr; });
    if (quit_) return;
    ++sp->workers;
    idle_.fetch_sub(1);
    lock.unlock();
    Work(searcher, *sp);
    lock.lock();
    --sp->workers;
    idle_.fetch_add(1);
    changed_.notify_all();
  }
}

void SplitPool::Work(Searcher& searcher, SplitPoint& sp) {
  const SplitPoint* saved = searcher.chain;
  searcher.chain = &sp;
  for (;;) {
    const int i = sp.next.fetch_add(1);
    if (i >= sp.count || searcher.Stopped()) break;
    const Move& m = sp.moves[i];
    const Bits nOwn = sp.opp ^ m.flips, nOpp = sp.own | m.flips | (Bits{1} << m.square);
    const int v = -searcher.Child(nOwn, nOpp, -sp.beta, -sp.alpha, sp.empties - 1, m.replies);
    // An interrupted search has no usable value, so it must not reach `best`.
    if (searcher.Stopped()) break;
    std::lock_guard lock(sp.mutex);
    if (v > sp.best) {
      sp.best = v;
      sp.bestSquare = m.square;
      if (v >= sp.beta) sp.cutoff.store(true);
    }
  }
  searcher.chain = saved;
  searcher.FlushNodes();
}

void SplitPool::Split(Searcher& master, const SplitRequest& r, int& best, int& bestSquare) {
  SplitPoint sp(r.parent, r.own, r.opp, r.alpha, r.beta, r.empties, r.moves, r.count);
  sp.best = best;
  sp.bestSquare = bestSquare;
  {
    std::lock_guard lock(mutex_);
    open_.push_back(&sp);
  }
  changed_.notify_all();
  Work(master, sp);
  std::unique_lock lock(mutex_);
  // Once the point is off the list no new helper can find it, so `workers` can only fall from
  // here.
  open_.erase(std::find(open_.begin(), open_.end(), &sp));
  // Waiting for the helpers, the master helps with the nodes they split below.
  while (sp.workers > 0) {
    // Only points below `sp` qualify: an unrelated one could hold the master long after `sp` is
    // finished.
    if (SplitPoint* below = FindWork(&sp)) {
      ++below->workers;
      lock.unlock();
      Work(master, *below);
      lock.lock();
      --below->workers;
      changed_.notify_all();
    } else {
      changed_.wait(lock);
    }
  }
  std::lock_guard spLock(sp.mutex);
  best = sp.best;
  bestSquare = sp.bestSquare;
}

}  // namespace reversi::solver
