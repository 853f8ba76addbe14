// Timed sequences: frames, exact frame time, conditions, nesting, ownership.
#include <gtest/gtest.h>

#include <string>

#include "frame_step.h"
#include "platform/engine.h"
#include "platform/log.h"

using namespace platform;

namespace {

// Runs coroutines owned by components and counts the frames they take. StartSequence runs the body
// up to its first wait, and each Step then resumes those whose wait is over. Host is an empty
// component that serves as owner, so a sequence ends when it returns, is stopped or loses its
// object. The coroutines report through pointers to locals of the test, which must outlive them.
struct Host : Component {};

// Counts destructions, and so shows when a coroutine's frame is released. Moving clears the
// source's pointer, so a moved-from probe adds nothing and each value is counted once.
struct Probe {
  int* counter;
  explicit Probe(int* c) : counter(c) {}
  Probe(Probe&& o) noexcept : counter(o.counter) { o.counter = nullptr; }
  ~Probe() {
    if (counter) ++*counter;
  }
};

Sequence WaitHalfSecond(int* frames, bool* done, Engine* e) {
  // Read when the body first runs, which is at the start call, so the difference is the number of
  // frames waited.
  int64_t start = e->frameCount();
  co_await Seconds(0.5);
  *frames = static_cast<int>(e->frameCount() - start);
  *done = true;
}

// After 29 frames only about 0.483 s have passed. The thirtieth must be enough although 1/60 has
// no exact binary form; a plain sum that fell short would cost one more frame.
TEST(Sequences, ThirtyFramesOfOneSixtiethAreHalfASecond) {
  Engine e;
  auto* h = e.CreateObject("H")->AddComponent<Host>();
  int frames = 0;
  bool done = false;
  h->StartSequence(WaitHalfSecond(&frames, &done, &e));
  for (int i = 0; i < 29; ++i) e.Step(kDt);
  EXPECT_FALSE(done);
  e.Step(kDt);
  EXPECT_TRUE(done);
  EXPECT_EQ(frames, 30);
}

// Starts its sequence from within a frame, and only once thanks to the flag.
struct StartsInUpdate : Component {
  int frames = 0;
  bool done = false;
  bool started = false;
  void Update() override {
    if (started) return;
    started = true;
    StartSequence(WaitHalfSecond(&frames, &done, &engine()));
  }
};

// The frame in which the sequence starts does not count towards the wait, so 31 steps are needed
// in all: one to start and 30 to wait.
TEST(Sequences, StartedInUpdateWaitsFromThatFrame) {
  Engine e;
  auto* c = e.CreateObject("H")->AddComponent<StartsInUpdate>();
  e.Step(kDt);  // started here
  for (int i = 0; i < 29; ++i) e.Step(kDt);
  EXPECT_FALSE(c->done);
  e.Step(kDt);
  EXPECT_TRUE(c->done);
  EXPECT_EQ(c->frames, 30);
}

// Never ends by itself; the counter rises once at the start and once for each resumption.
Sequence CountFrames(int* n) {
  for (;;) {
    ++*n;
    co_await NextFrame{};
  }
}

TEST(Sequences, StartsAtOnceAndResumesOncePerFrame) {
  Engine e;
  auto* h = e.CreateObject("H")->AddComponent<Host>();
  int n = 0;
  h->StartSequence(CountFrames(&n));
  EXPECT_EQ(n, 1);
  e.Step(kDt);
  EXPECT_EQ(n, 2);
  e.Step(kDt);
  EXPECT_EQ(n, 3);
}

// The loop has no exit, so the probe can only be destroyed along with the suspended frame.
Sequence Holder(int* destroyed) {
  Probe p(destroyed);
  for (;;) co_await NextFrame{};
}

// Destroying the object finishes the sequence, releases its locals and removes it from the
// engine's list.
TEST(Sequences, EndWithTheirObject) {
  Engine e;
  GameObject* o = e.CreateObject("H");
  auto* h = o->AddComponent<Host>();
  int destroyed = 0;
  SequenceHandle sh = h->StartSequence(Holder(&destroyed));
  e.Step(kDt);
  EXPECT_TRUE(sh.IsRunning());
  o->Destroy();
  e.Step(kDt);
  EXPECT_TRUE(sh.IsDone());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(e.sequences().size(), 0u);
}

// Takes exactly two frames, and logs the frame numbers at both ends.
Sequence Child(std::vector<std::string>* log, Engine* e) {
  log->push_back("child start " + std::to_string(e->frameCount()));
  co_await NextFrame{};
  co_await NextFrame{};
  log->push_back("child end " + std::to_string(e->frameCount()));
}

// Awaits one child as a temporary and one through a named variable; both must behave alike.
Sequence Parent(std::vector<std::string>* log, Engine* e) {
  log->push_back("parent start");
  co_await Child(log, e);
  log->push_back("parent resumed " + std::to_string(e->frameCount()));
  Sequence named = Child(log, e);
  co_await named;
  log->push_back("parent end " + std::to_string(e->frameCount()));
}

TEST(Sequences, NestedSequencesStartAtOnceAndResumeTheParentInTheirLastFrame) {
  Engine e;
  auto* h = e.CreateObject("H")->AddComponent<Host>();
  std::vector<std::string> log;
  h->StartSequence(Parent(&log, &e));
  for (int i = 0; i < 5; ++i) e.Step(kDt);
  // The first child runs from frame 0 to 2. The parent resumes in that same frame and starts the
  // second, which ends in frame 4, so nesting costs no extra frames.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start 0", "child end 2",
                                           "parent resumed 2", "child start 2", "child end 4",
                                           "parent end 4"}));
}

// Holds a probe of its own while the awaited Holder has another on the same counter.
Sequence NestedHolder(int* destroyed) {
  Probe p(destroyed);
  co_await Holder(destroyed);
}

TEST(Sequences, DestroyingTheOwnerDestroysNestedFramesOnce) {
  Engine e;
  GameObject* o = e.CreateObject("H");
  auto* h = o->AddComponent<Host>();
  int destroyed = 0;
  h->StartSequence(NestedHolder(&destroyed));
  e.Step(kDt);
  o->Destroy();
  e.Step(kDt);
  // Two probes give exactly 2: a lower count would mean a leaked frame, a higher one a double
  // destruction.
  EXPECT_EQ(destroyed, 2);
}

Sequence Until(bool* flag, bool* done) {
  co_await WaitUntil([flag] { return *flag; });
  *done = true;
}

TEST(Sequences, WaitUntilTestsOncePerFrame) {
  Engine e;
  auto* h = e.CreateObject("H")->AddComponent<Host>();
  bool flag = false, done = false;
  h->StartSequence(Until(&flag, &done));
  e.Step(kDt);
  EXPECT_FALSE(done);
  flag = true;
  // Setting the flag does nothing by itself; the condition is looked at again in the next step.
  EXPECT_FALSE(done);
  e.Step(kDt);
  EXPECT_TRUE(done);
  // Already true: no wait.
  bool done2 = false;
  h->StartSequence(Until(&flag, &done2));
  EXPECT_TRUE(done2);
}

// Waits a frame first, so the exception arises during a step and not inside the start call.
Sequence Thrower() {
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

// The exception of the awaited sequence comes out of the co_await, where an ordinary handler
// catches it.
Sequence Catcher(std::string* what) {
  try {
    co_await Thrower();
  } catch (const std::exception& ex) {
    *what = ex.what();
  }
}

TEST(Sequences, ExceptionsReachTheAwaitingParent) {
  Engine e;
  auto* h = e.CreateObject("H")->AddComponent<Host>();
  std::string what;
  h->StartSequence(Catcher(&what));
  e.Step(kDt);
  EXPECT_EQ(what, "boom");
  LogCapture cap;
  // With no parent to receive it, the exception is logged and does not escape from Step.
  h->StartSequence(Thrower());
  e.Step(kDt);
  EXPECT_TRUE(cap.Contains("boom"));
}

Sequence WaitOther(SequenceHandle other, bool* done) {
  co_await other;
  *done = true;
}

// The awaited sequence would count forever, so its waiter can only go on because stopping counts
// as an end. Afterwards the counter no longer moves.
TEST(Sequences, AwaitAStartedSequenceByHandleAndStop) {
  Engine e;
  auto* h = e.CreateObject("H")->AddComponent<Host>();
  int n = 0;
  SequenceHandle counting = h->StartSequence(CountFrames(&n));
  bool done = false;
  h->StartSequence(WaitOther(counting, &done));
  e.Step(kDt);
  EXPECT_FALSE(done);
  h->StopSequence(counting);
  e.Step(kDt);
  EXPECT_TRUE(done);
  int before = n;
  e.Step(kDt);
  EXPECT_EQ(n, before);
}

Sequence NamedLambda(int* out) {
  std::string s = "captured";
  // The captured string must still be intact at each later test. The tests happen at the start and
  // then once per step, so the count reaches 3 in the second step.
  auto pred = [s, out] { return !s.empty() && ++*out >= 3; };  // named first (g++ 12)
  co_await WaitUntil(pred);
}

TEST(Sequences, WaitUntilWithANamedCapturingLambda) {
  Engine e;
  auto* h = e.CreateObject("H")->AddComponent<Host>();
  int n = 0;
  SequenceHandle s = h->StartSequence(NamedLambda(&n));
  for (int i = 0; i < 3; ++i) e.Step(kDt);
  EXPECT_TRUE(s.IsDone());
}

TEST(Sequences, SecondsAtOtherFrameRates) {
  for (double dt : {1 / 30.0, 1 / 60.0, 1 / 120.0, 0.1}) {
    Engine e;
    auto* h = e.CreateObject("H")->AddComponent<Host>();
    int frames = 0;
    bool done = false;
    h->StartSequence(WaitHalfSecond(&frames, &done, &e));
    int steps = 0;
    // The limit keeps a sequence that never finishes from hanging the test.
    while (!done && steps < 1000) {
      e.Step(dt);
      ++steps;
    }
    // The expected steps are 15, 30, 60 and 5. Rounding is needed because a quotient just below a
    // whole number would be cut down by the cast.
    EXPECT_EQ(steps, static_cast<int>(std::lround(0.5 / dt))) << dt;
  }
}

}  // namespace
