#pragma once
// The worker thread of the game screen: jobs returning a square run one at a
// time, in order. The frame loop copies the job count once per frame and
// reads the result only after the count has dropped to 0.
//
// A job that throws is logged, marked ended and removed, leaving `position`
// as it was, so that waiting sequences always go on. Destroying the
// component raises the abort flag that long jobs poll and joins the worker
// before anything a job reads can go away.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/object.h"
#include "rules/position.h"

namespace reversi::game {

class ThreadManager : public platform::Component {
 public:
  using Job = std::function<Position()>;

  ThreadManager();
  ~ThreadManager() override;

  void RequestWork(Job job);
  int JobCount() const { return jobCount_; }
  Position GetPosition() const { return position_; }
  // Polled by long jobs; set when the component goes away.
  std::shared_ptr<const std::atomic<bool>> AbortFlag() const { return abort_; }
  // Raises the abort flag and waits for the worker to end (idempotent).
  void Stop();

  void Update() override;
  void OnDestroy() override { Stop(); }

 private:
  void ThreadWork();

  std::mutex syncObj_;
  std::condition_variable wake_;
  std::deque<Job> jobList_;  // the running job stays at the head until it has ended
  std::shared_ptr<std::atomic<bool>> abort_;
  bool flgDestroy_ = false;  // guarded by syncObj_
  Position position_{0, 0};  // written by the worker before its job is removed
  int jobCount_ = 0;
  std::thread thread_;
};

}  // namespace reversi::game
