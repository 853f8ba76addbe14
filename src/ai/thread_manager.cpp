/*
 * Runs queued jobs on one worker thread and keeps the latest successful result. RequestWork
 * appends a job and wakes the worker, which runs the head outside the lock, then publishes its
 * result and removes it. The mutex guards the list and the position, while jobCount is a snapshot
 * that changes only in Update.
 */
#include "ai/thread_manager.h"

#include <exception>
#include <iostream>

#include "ai/search.h"

namespace reversi::ai {

ThreadManager::ThreadManager(Logger log)
    : log_(std::move(log)), m_Thread([this] { threadWork(); }) {}

ThreadManager::~ThreadManager() {
  {
    // Setting the flag under the lock keeps it from falling between the worker's test and its
    // sleep, where the wake-up would be lost.
    std::lock_guard<std::mutex> lock(m_SyncObj);
    flgDestroy.store(true);
  }
  abort_->store(true);
  wake_.notify_all();
  m_Thread.join();
}

void ThreadManager::Log(const std::string& line) const {
  if (log_) {
    log_(line);
  } else {
    std::cerr << "ThreadManager: " << line << "\n";
  }
}

void ThreadManager::RequestWork(std::function<Position()> callback) {
  {
    std::lock_guard<std::mutex> lock(m_SyncObj);
    m_JobList.push_back(std::make_shared<Job>(std::move(callback)));
  }
  wake_.notify_one();
}

void ThreadManager::Update() {
  std::lock_guard<std::mutex> lock(m_SyncObj);
  jobCount = static_cast<int>(m_JobList.size());
}

Position ThreadManager::GetPosition() const {
  std::lock_guard<std::mutex> lock(m_SyncObj);
  return position;
}

void ThreadManager::AbortJobs() {
  std::unique_lock<std::mutex> lock(m_SyncObj);
  // Every job but the head (which may be running) is dropped unrun.
  while (m_JobList.size() > 1) {
    m_JobList.back()->isEnd_.store(true, std::memory_order_release);
    m_JobList.pop_back();
  }
  abort_->store(true);
  // Waiting releases the lock, which the worker needs to remove the head. The flag drops only once
  // the list is empty, since lowering it sooner could let the running job miss it.
  idle_.wait(lock, [this] { return m_JobList.empty(); });
  abort_->store(false);
}

void ThreadManager::threadWork() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(m_SyncObj);
      wake_.wait(lock, [this] { return flgDestroy.load() || !m_JobList.empty(); });
      if (flgDestroy.load()) return;  // looked at between jobs only
      job = m_JobList.front();
    }
    // Stays false when the job throws, so the previous position survives a failed or aborted job.
    bool returned = false;
    Position result;
    if (!job->IsEnd() && job->Callback) {
      try {
        result = job->Callback();
        returned = true;
      } catch (const SearchAborted&) {
        Log("job aborted");
      } catch (const std::exception& e) {
        Log(std::string("job failed: ") + e.what());
      } catch (...) {
        Log("job failed: unknown exception");
      }
    }
    {
      // The result is written before the job leaves the list, so a count of
      // 0 read under the lock guarantees it is there.
      std::lock_guard<std::mutex> lock(m_SyncObj);
      if (returned) position = result;
      job->isEnd_.store(true, std::memory_order_release);
      m_JobList.remove(job);
    }
    idle_.notify_all();
  }
}

}  // namespace reversi::ai
