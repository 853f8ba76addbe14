#pragma once
// One worker thread that runs queued jobs (functions returning a Position)
// one at a time, oldest first. The owner queues with RequestWork, copies the
// job count once per frame with Update, and reads GetPosition once the count
// has dropped to 0.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "rules/position.h"

namespace reversi::ai {

class ThreadManager {
 public:
  class Job {
   public:
    explicit Job(std::function<Position()> callback) : Callback(std::move(callback)) {}
    // True once the job's function has returned (or failed, or was aborted).
    bool IsEnd() const { return isEnd_.load(std::memory_order_acquire); }
    std::function<Position()> Callback;

   private:
    friend class ThreadManager;
    std::atomic<bool> isEnd_{false};
  };
  using Logger = std::function<void(const std::string&)>;

  // Starts the worker. `log` receives the lines about failed and aborted
  // jobs (default: standard error).
  explicit ThreadManager(Logger log = {});
  // Sets flgDestroy and the abort flag, then joins the worker once its
  // running job has ended: no job outlives the manager.
  ~ThreadManager();
  ThreadManager(const ThreadManager&) = delete;
  ThreadManager& operator=(const ThreadManager&) = delete;

  void RequestWork(std::function<Position()> callback);
  // Once per frame, on the owner's thread: jobCount := the list's length.
  void Update();
  int JobCount() const { return jobCount; }
  // The result of the last job that returned normally.
  Position GetPosition() const;

  // Raised while jobs are being aborted; a search or a playout loop given
  // this flag polls it and stops.
  std::shared_ptr<const std::atomic<bool>> AbortFlag() const { return abort_; }
  // Drops the pending jobs, stops the running one at its next poll and waits
  // until the worker holds no job; afterwards nothing a job used is in use.
  // `position` keeps its value.
  void AbortJobs();

 private:
  void threadWork();
  void Log(const std::string& line) const;

  std::list<std::shared_ptr<Job>> m_JobList;  // the running job stays at the head
  mutable std::mutex m_SyncObj;
  std::condition_variable wake_;  // new job or destruction (instead of zero-length sleeps)
  std::condition_variable idle_;  // a job was removed
  Position position;
  int jobCount = 0;
  std::atomic<bool> flgDestroy{false};
  std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);
  Logger log_;
  std::thread m_Thread;  // last: starts after everything it uses exists
};

}  // namespace reversi::ai
