/*
 * Runs queued jobs in order on one worker thread and keeps the latest result for the frame loop.
 * RequestWork and ThreadWork share the queue under syncObj_, and Update copies its length.
 */
#include "game/thread_manager.h"

#include <exception>
#include <string>

#include "platform/log.h"

namespace reversi::game {

ThreadManager::ThreadManager() : abort_(std::make_shared<std::atomic<bool>>(false)) {
  thread_ = std::thread([this] { ThreadWork(); });
}

ThreadManager::~ThreadManager() { Stop(); }

void ThreadManager::RequestWork(Job job) {
  {
    std::lock_guard lock(syncObj_);
    jobList_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void ThreadManager::Update() {
  std::lock_guard lock(syncObj_);
  jobCount_ = static_cast<int>(jobList_.size());
}

void ThreadManager::Stop() {
  // Raised before the join: a long job has to see this flag and return before the worker can look
  // at flgDestroy_.
  abort_->store(true);
  {
    std::lock_guard lock(syncObj_);
    flgDestroy_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void ThreadManager::ThreadWork() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(syncObj_);
      wake_.wait(lock, [this] { return flgDestroy_ || !jobList_.empty(); });
      if (flgDestroy_) return;
      // Copied, not popped, so that the job still counts until its result is in position_.
      job = jobList_.front();
    }
    if (job) {
      try {
        Position result = job();
        std::lock_guard lock(syncObj_);
        position_ = result;
      } catch (const std::exception& e) {
        platform::Log::Warning(std::string("ThreadManager: job ended without a result: ") + e.what());
      }
    }
    std::lock_guard lock(syncObj_);
    jobList_.pop_front();
  }
}

}  // namespace reversi::game
