// Timed sequences: C++20 coroutines that wait a frame, seconds of frame time,
// a condition or another sequence. A sequence is started on the component
// that owns it (Component::StartSequence) and ends when that component or its
// object is destroyed. Time comes only from the frame clock.
//
//   Sequence Blink(GameObject* o) {
//     for (int i = 0; i < 3; ++i) { o->SetActive(false); co_await Seconds(0.1); o->SetActive(true);
//     co_await NextFrame{}; }
//   }
//
// g++ 12.2 miscompiles three patterns (docs/platform.md): never brace-build an
// aggregate with a destructor inside co_await, never write a lambda with
// non-trivial captures inside the co_await expression (name it first), and
// never co_await a conditional expression of two sequences (use if/else).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Sequence;
class SequenceRunner;
struct LifeToken;

namespace detail {

struct Task;

struct SequencePromise {
  enum class Wait { None, Frame, Seconds, Until };

  Sequence get_return_object() noexcept;
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<SequencePromise> h) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { exception = std::current_exception(); }

  std::coroutine_handle<SequencePromise> parent;  // the sequence awaiting this one
  Task* task = nullptr;                           // the started sequence this frame belongs to
  std::exception_ptr exception;
  Wait wait = Wait::None;
  int64_t waitFrame = 0;  // frame in which the wait began: it is not resumed in that frame
  double remaining = 0;   // Seconds: frame time still to wait
  std::function<bool()> until;
};

using Handle = std::coroutine_handle<SequencePromise>;

struct SequenceState {
  bool done = false;
};

struct Task {
  Handle root;
  Handle leaf;
  std::shared_ptr<const LifeToken> owner;
  std::shared_ptr<SequenceState> state;
  SequenceRunner* runner = nullptr;
  bool finished = false;
  bool cancelled = false;
};

}  // namespace detail

// A not-yet-started sequence; move-only. Awaiting it from another sequence
// runs it nested: it starts at once and its parent resumes in the frame it ends.
class Sequence {
 public:
  using promise_type = detail::SequencePromise;
  Sequence() = default;
  explicit Sequence(detail::Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(h_); }
  detail::Handle Release() { return std::exchange(h_, {}); }

  struct Awaiter {
    detail::Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(detail::Handle parent) noexcept;
    void await_resume() const {
      if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
    }
  };
  Awaiter operator co_await() & noexcept { return Awaiter{h_}; }
  Awaiter operator co_await() && noexcept { return Awaiter{h_}; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  detail::Handle h_;
};

// Refers to a started sequence; reads as done once it has ended or was stopped.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::shared_ptr<detail::SequenceState> s) : state_(std::move(s)) {}
  bool IsDone() const { return !state_ || state_->done; }
  bool IsRunning() const { return !IsDone(); }
  const std::shared_ptr<detail::SequenceState>& state() const { return state_; }

  struct Awaiter {
    std::shared_ptr<detail::SequenceState> state;
    bool await_ready() const noexcept { return !state || state->done; }
    void await_suspend(detail::Handle h) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<detail::SequenceState> state_;
};

// Wait until the next frame.
struct NextFrame {
  NextFrame() {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::Handle h) const;
  void await_resume() const noexcept {}
};

// Wait the given seconds of frame time (nothing if <= 0). Thirty frames of
// 1/60 s end a Seconds(0.5) exactly (compared with an epsilon of 1e-9).
struct Seconds {
  explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return seconds <= 0; }
  void await_suspend(detail::Handle h) const;
  void await_resume() const noexcept {}
};

// Wait, testing once per frame, until the predicate holds (no wait if it
// already holds). Build a lambda with non-trivial captures in a named local.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  bool await_ready() const { return pred(); }
  void await_suspend(detail::Handle h);
  void await_resume() const noexcept {}
};

// Drives started sequences; one per Engine.
class SequenceRunner {
 public:
  SequenceRunner() = default;
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  // Starts a sequence owned by the object with this life token; it runs at
  // once up to its first wait.
  SequenceHandle Start(Sequence s, std::shared_ptr<const LifeToken> owner);
  // Stops it (ends it at the end of this step; its locals are destroyed once).
  void Stop(const SequenceHandle& h);
  void StopOwnedBy(const LifeToken* owner);
  // One frame: resumes every sequence whose wait is over.
  void Step(int64_t frame, double dt);
  // Destroys the sequences whose owner is gone or that were stopped.
  void Collect();
  void Clear();
  int64_t frame() const { return frame_; }
  // The frame now running (set at its start, so that waits begun in Update count from it).
  void SetFrame(int64_t f) { frame_ = f; }
  size_t size() const { return tasks_.size(); }

 private:
  std::vector<std::unique_ptr<detail::Task>> tasks_;
  int64_t frame_ = 0;
};

}  // namespace platform
