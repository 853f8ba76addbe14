/*
 * Runs posted jobs in order on one worker thread and lets the owner stop or await them. mutex_
 * guards jobs_, busy_ and quit_, and changed_ signals every change to them. A job must not call
 * StopAll or WaitIdle, which would wait for that job itself.
 */
#include "cli/cmd_nboard_thread.h"

#include "ai/search.h"

namespace reversi::cli {

SearchThread::SearchThread(std::shared_ptr<std::atomic<bool>> abort,
                           std::function<void(bool)> stopHook)
    : abort_(std::move(abort)), stopHook_(std::move(stopHook)), thread_([this] { Run(); }) {}

SearchThread::~SearchThread() {
  StopAll();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SearchThread::Post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void SearchThread::StopAll() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The queue is emptied first so that the worker finds no next job. The flag falls only after
  // busy_ does; lowered earlier, the running job could miss it.
  jobs_.clear();
  abort_->store(true);
  stopHook_(true);
  changed_.wait(lock, [this] { return !busy_; });
  stopHook_(false);
  abort_->store(false);
}

void SearchThread::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !busy_ && jobs_.empty(); });
}

void SearchThread::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // quit with nothing left to do
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set under the same lock as the removal, so WaitIdle cannot see an empty queue while a job is
    // about to start.
    busy_ = true;
    lock.unlock();
    try {
      job();
    } catch (const ai::SearchAborted&) {
      // Stopped by a ping or a change of position: the answer is not wanted.
    }
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace reversi::cli
