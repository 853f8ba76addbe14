// The coroutine machinery of timed sequences: nested starts by symmetric
// transfer, waits recorded in the innermost frame, resumption once per frame.
#include "platform/sequence.h"

#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/object.h"

namespace platform {
namespace detail {

Sequence SequencePromise::get_return_object() noexcept {
  return Sequence(Handle::from_promise(*this));
}

// Runs when a sequence body ends. A nested one hands control straight to its parent in the same
// step; a root returns the no-op handle, which gives control back to whoever resumed it.
std::coroutine_handle<> SequencePromise::FinalAwaiter::await_suspend(Handle h) noexcept {
  SequencePromise& p = h.promise();
  Task* t = p.task;
  if (p.parent) {
    // The leaf must be the parent again before it runs, because Step reads the wait of the leaf
    // and resumes that frame.
    if (t) t->leaf = p.parent;
    return p.parent;
  }
  if (t) {
    t->finished = true;
    t->state->done = true;
    // A root has no awaiting parent to rethrow to, so its exception is logged here. A nested one
    // keeps it for Awaiter::await_resume.
    if (p.exception) {
      try {
        std::rethrow_exception(p.exception);
      } catch (const std::exception& e) {
        Log::Error(std::string("sequence ended by an exception: ") + e.what());
      } catch (...) {
        Log::Error("sequence ended by an exception");
      }
    }
  }
  return std::noop_coroutine();
}

}  // namespace detail

// The child inherits the task, so its own waits find the runner's frame number, and as the new
// leaf it is what Step resumes.
std::coroutine_handle<> Sequence::Awaiter::await_suspend(detail::Handle parent) noexcept {
  auto& cp = child.promise();
  cp.parent = parent;
  cp.task = parent.promise().task;
  if (cp.task) cp.task->leaf = child;
  return child;
}

namespace {
int64_t CurrentFrame(detail::Handle h) {
  auto* t = h.promise().task;
  return t && t->runner ? t->runner->frame() : 0;
}
}  // namespace

void SequenceHandle::Awaiter::await_suspend(detail::Handle h) const {
  auto& p = h.promise();
  p.wait = detail::SequencePromise::Wait::Until;
  p.waitFrame = CurrentFrame(h);
  // The predicate holds its own share of the state, so it stays valid if the awaited handle goes
  // away.
  auto s = state;
  p.until = [s] { return s->done; };
}

void NextFrame::await_suspend(detail::Handle h) const {
  auto& p = h.promise();
  p.wait = detail::SequencePromise::Wait::Frame;
  p.waitFrame = CurrentFrame(h);
}

void Seconds::await_suspend(detail::Handle h) const {
  auto& p = h.promise();
  p.wait = detail::SequencePromise::Wait::Seconds;
  p.waitFrame = CurrentFrame(h);
  p.remaining = seconds;
}

void WaitUntil::await_suspend(detail::Handle h) {
  auto& p = h.promise();
  p.wait = detail::SequencePromise::Wait::Until;
  p.waitFrame = CurrentFrame(h);
  p.until = std::move(pred);
}

SequenceRunner::~SequenceRunner() { Clear(); }

SequenceHandle SequenceRunner::Start(Sequence s, std::shared_ptr<const LifeToken> owner) {
  auto state = std::make_shared<detail::SequenceState>();
  // Release takes the frame away from s, whose destructor would otherwise destroy it on return.
  // Collect destroys it later.
  detail::Handle h = s.Release();
  if (!h) {
    state->done = true;
    return SequenceHandle(state);
  }
  auto task = std::make_unique<detail::Task>();
  detail::Task* t = task.get();
  t->root = h;
  t->leaf = h;
  t->owner = std::move(owner);
  t->state = state;
  t->runner = this;
  // The task must be linked before the resume, since the body may reach a wait or nested sequence
  // that reads it.
  h.promise().task = t;
  tasks_.push_back(std::move(task));
  h.resume();
  return SequenceHandle(state);
}

// Just marks the task: the handle reads done at once, while the frame lives until Collect. A
// sequence can therefore stop itself while it runs.
void SequenceRunner::Stop(const SequenceHandle& handle) {
  for (auto& t : tasks_)
    if (t->state == handle.state()) {
      t->cancelled = true;
      t->state->done = true;
    }
}

void SequenceRunner::StopOwnedBy(const LifeToken* owner) {
  for (auto& t : tasks_)
    if (t->owner.get() == owner) {
      t->cancelled = true;
      t->state->done = true;
    }
}

void SequenceRunner::Step(int64_t frame, double dt) {
  using Wait = detail::SequencePromise::Wait;
  frame_ = frame;
  // The size is read again each time because a resumed sequence may start others. Growth moves the
  // pointers, not the tasks, so t stays valid.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    detail::Task& t = *tasks_[i];
    if (t.finished || t.cancelled) continue;
    if (t.owner && !t.owner->alive) {
      t.cancelled = true;
      t.state->done = true;
      continue;
    }
    auto& p = t.leaf.promise();
    // A wait begun in this frame is left for a later one: NextFrame in frame 10 ends in frame 11.
    if (frame <= p.waitFrame) continue;
    bool ready = false;
    switch (p.wait) {
      case Wait::None:
      case Wait::Frame:
        ready = true;
        break;
      case Wait::Seconds:
        p.remaining -= dt;
        ready = p.remaining <= 1e-9;
        break;
      case Wait::Until:
        ready = !p.until || p.until();
        break;
    }
    if (!ready) continue;
    // Cleared before resuming, because the body may record its next wait in this same promise.
    p.wait = Wait::None;
    p.until = nullptr;
    t.leaf.resume();
  }
}

void SequenceRunner::Collect() {
  for (size_t i = 0; i < tasks_.size();) {
    detail::Task& t = *tasks_[i];
    if (t.owner && !t.owner->alive) t.cancelled = true;
    if (t.finished || t.cancelled) {
      t.state->done = true;
      auto root = t.root;
      // The task leaves the list but stays alive until its frame is destroyed, so destructors of
      // the locals that call the runner find a consistent list. The index stays, as the next task
      // moves into this place.
      auto keep = std::move(tasks_[i]);
      tasks_.erase(tasks_.begin() + static_cast<long>(i));
      root.destroy();  // destroys nested frames through the awaited Sequence locals
    } else {
      ++i;
    }
  }
}

void SequenceRunner::Clear() {
  for (auto& t : tasks_) t->cancelled = true;
  Collect();
}

}  // namespace platform
