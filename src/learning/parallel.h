#pragma once
// A data-parallel loop for the learning passes: tasks 0 ... n - 1 are handed
// to `threads` threads (started for the call and joined before it returns)
// through a shared counter. Each task must write only its own outputs, so
// the result does not depend on which thread ran which task.
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace reversi::learning {

// fn(task, worker): `worker` (0 ... threads - 1) names the thread, for
// per-thread state such as a computer player of its own.
template <typename Fn>
void ParallelForWorkers(int tasks, int threads, Fn&& fn) {
  threads = std::clamp(threads, 1, std::max(1, tasks));
  if (threads == 1) {
    for (int t = 0; t < tasks; ++t) fn(t, 0);
    return;
  }
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&](int worker) {
    try {
      for (int t = next.fetch_add(1); t < tasks; t = next.fetch_add(1)) fn(t, worker);
    } catch (...) {
      std::lock_guard lock(failureLock);
      if (!failure) failure = std::current_exception();
      next.store(tasks);
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads - 1);
  for (int i = 1; i < threads; ++i) pool.emplace_back(work, i);
  work(0);
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

template <typename Fn>
void ParallelFor(int tasks, int threads, Fn&& fn) {
  ParallelForWorkers(tasks, threads, [&fn](int task, int) { fn(task); });
}

}  // namespace reversi::learning
