#pragma once
// The NBoard engine's search thread: searches queue up and run one after the
// other, so answers never cross, while the reader thread stays free to take
// the ping that stops them.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace reversi::cli {

class SearchThread {
 public:
  // Jobs watch `abort` and end early (throwing ai::SearchAborted) when it
  // rises. `stopHook(true)` runs as it rises, `stopHook(false)` just before it
  // falls again, for searches that cannot watch it themselves.
  SearchThread(std::shared_ptr<std::atomic<bool>> abort, std::function<void(bool)> stopHook);
  ~SearchThread();
  SearchThread(const SearchThread&) = delete;
  SearchThread& operator=(const SearchThread&) = delete;

  void Post(std::function<void()> job);
  // Drops the queued jobs and stops the running one; returns once it ended.
  void StopAll();
  // Returns once every queued job has run.
  void WaitIdle();

 private:
  void Run();

  std::shared_ptr<std::atomic<bool>> abort_;
  std::function<void(bool)> stopHook_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool quit_ = false;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace reversi::cli
