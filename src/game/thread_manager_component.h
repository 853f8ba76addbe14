#pragma once
// The worker thread of the game screen as a component of the screen object
// "ThreadManager": the computer player's worker, refreshed once per frame
// (before the waiting sequences run) so that the frame loop reads the job
// count of this frame. Destroying the component stops the running job and
// joins the worker.
#include <memory>

#include "ai/thread_manager.h"
#include "platform/object.h"

namespace reversi::game {

class ThreadManagerComponent : public platform::Component {
 public:
  void Awake() override;
  void Update() override {
    if (worker_) worker_->Update();
  }
  void OnDestroy() override { Stop(); }

  void RequestWork(std::function<Position()> job) {
    if (worker_) worker_->RequestWork(std::move(job));
  }
  int JobCount() const { return worker_ ? worker_->JobCount() : 0; }
  Position GetPosition() const { return worker_ ? worker_->GetPosition() : Position{0, -1}; }
  std::shared_ptr<const std::atomic<bool>> AbortFlag() const {
    return worker_ ? worker_->AbortFlag() : nullptr;
  }
  // Drops the queued jobs, stops the running one and waits for it; the
  // worker stays for the next job (a take-back during the search).
  void AbortJobs() {
    if (worker_) worker_->AbortJobs();
  }
  // Drops the queued jobs, aborts the running one and joins the worker;
  // afterwards no job reads anything of the match (idempotent).
  void Stop() { worker_.reset(); }

 private:
  std::unique_ptr<ai::ThreadManager> worker_;
};

}  // namespace reversi::game
