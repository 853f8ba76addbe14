// AnimationManager's queue order and flags, AnimatorCallback's flag.
#include <gtest/gtest.h>

#include "../platform/frame_step.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "services/animation_manager.h"

using namespace platform;
using namespace services;

namespace {

// Sequences log their name and the engine's frame count at their start and end, so a test can
// assert the order of play and the frame of each hand-over. The fixture gives a test a fresh
// engine with one manager; the test queues sequences, calls StartPlay, steps the engine by hand
// and compares the flags and the log. The last test uses neither queue nor manager: it builds an
// animator controller and follows a bool parameter through its states.
Sequence Step(std::vector<std::string>* log, std::string name, int frames, Engine* e) {
  // Calling Step runs none of this; the body starts when the queue reaches it. That is why "b
  // start 2" shows frame 2 although b was queued at frame 0.
  log->push_back(name + " start " + std::to_string(e->frameCount()));
  // With frames = 0 the loop never suspends, so start and end carry the same frame.
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  log->push_back(name + " end " + std::to_string(e->frameCount()));
}

class Queue : public ::testing::Test {
 protected:
  void SetUp() override {
    AnimationManager::ResetInstance();
    am = e.CreateObject("AnimationManager")->AddComponent<AnimationManager>();
  }
  // Declared before the engine and so destroyed after it: sequences write here through a raw
  // pointer.
  std::vector<std::string> log;
  Engine e;
  AnimationManager* am = nullptr;
};

TEST_F(Queue, FlagsAreFalseAtCreation) {
  EXPECT_FALSE(am->IsAnimating());
  EXPECT_FALSE(am->IsWaiting());
  EXPECT_TRUE(am->animationQueue.empty());
}

TEST_F(Queue, PlaysStrictlyOneAfterAnother) {
  am->Enqueue(Step(&log, "a", 2, &e));
  am->Enqueue(Step(&log, "b", 0, &e));
  am->Enqueue(Step(&log, "c", 1, &e));
  SequenceHandle run = am->StartPlay();
  EXPECT_TRUE(am->IsAnimating());
  EXPECT_TRUE(am->IsWaiting());
  // Frame 2 ends a, runs the whole of b and starts c; frame 3 ends c. A hand-over costs no frame.
  for (int i = 0; i < 3; ++i) e.Step(kDt);
  EXPECT_TRUE(run.IsDone());
  EXPECT_FALSE(am->IsAnimating());
  EXPECT_FALSE(am->IsWaiting());
  EXPECT_EQ(log, (std::vector<std::string>{"a start 0", "a end 2", "b start 2", "b end 2",
                                           "c start 2", "c end 3"}));
}

TEST_F(Queue, SequencesAddedWhilePlayingJoinTheRun) {
  am->Enqueue(Step(&log, "a", 1, &e));
  am->StartPlay();
  am->Enqueue(Step(&log, "late", 1, &e));
  e.Step(kDt);
  // a ended at frame 1, yet the run goes on because it found "late" in the queue.
  EXPECT_TRUE(am->IsAnimating());
  e.Step(kDt);
  EXPECT_FALSE(am->IsAnimating());
  EXPECT_EQ(log.back(), "late end 2");
}

TEST_F(Queue, EmptyRunSetsAndClearsTheFlagsInTheSameStep) {
  bool sawTrue = false;
  am->SetIsWaiting(false);
  // Observe the flags from inside the queue run: nothing queued, so it ends at once.
  SequenceHandle run = am->StartPlay();
  EXPECT_TRUE(run.IsDone());
  EXPECT_FALSE(am->IsAnimating());
  EXPECT_FALSE(am->IsWaiting());
  // With one empty sequence queued, the flags are seen true inside it.
  auto probe = [](AnimationManager* m, bool* saw) -> Sequence {
    *saw = m->IsAnimating() && m->IsWaiting();
    // Makes the lambda a coroutine; without it the body would be a plain function that returns no
    // Sequence.
    co_return;
  };
  // The pointers go in as parameters, which are copied into the coroutine's frame; captures would
  // stay in the lambda object.
  am->Enqueue(probe(am, &sawTrue));
  am->StartPlay();
  EXPECT_TRUE(sawTrue);
  EXPECT_FALSE(am->IsAnimating());
}

TEST_F(Queue, ASecondRunSharesTheQueueAndTheFirstToFindItEmptyClearsTheFlags) {
  am->Enqueue(Step(&log, "a", 3, &e));
  am->Enqueue(Step(&log, "b", 1, &e));
  am->Enqueue(Step(&log, "c", 3, &e));
  SequenceHandle run1 = am->StartPlay();  // takes a
  SequenceHandle run2 = am->StartPlay();  // takes b
  EXPECT_EQ(am->playing(), 2);
  e.Step(kDt);  // b ends, run2 takes c
  e.Step(kDt);
  e.Step(kDt);  // a ends at frame 3: run1 finds the queue empty and clears the flags
  EXPECT_TRUE(run1.IsDone());
  // The flags do not count runs: they drop at frame 3 although run2 plays c from frame 1 to frame
  // 4.
  EXPECT_FALSE(am->IsAnimating());
  EXPECT_FALSE(am->IsWaiting());
  EXPECT_TRUE(run2.IsRunning());  // c still plays
  e.Step(kDt);
  EXPECT_TRUE(run2.IsDone());
  EXPECT_EQ(log, (std::vector<std::string>{"a start 0", "b start 0", "b end 1", "c start 1",
                                           "a end 3", "c end 4"}));
}

TEST_F(Queue, RunEndsWithItsManager) {
  am->Enqueue(Step(&log, "a", 100, &e));
  SequenceHandle run = am->StartPlay();
  am->object().Destroy();
  // a needs 100 frames, so a run that is done after one step was ended by the manager's
  // destruction.
  e.Step(kDt);
  EXPECT_TRUE(run.IsDone());
}

TEST(AnimatorCallbackFlag, IsAnimatingWhileInAStateThatCarriesIt) {
  Engine e;
  auto ctl = std::make_shared<AnimatorController>();
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 0.25f;
  int idle = ctl->AddState("Idle");
  int put = ctl->AddState("PutBlack", clip);
  int black = ctl->AddState("Black");
  ctl->states[static_cast<size_t>(put)].behaviours.push_back(std::make_shared<AnimatorCallback>());
  ctl->defaultState = idle;
  ctl->bools["IsAnimating"] = false;
  ctl->AddTransition(idle, put).conditions = {
      {"PutBlack", AnimatorController::Condition::Mode::Trigger}};
  // No condition is set, so the state is left when its clip has played out.
  ctl->AddTransition(put, black).hasExitTime = true;
  auto* an = e.CreateObject("Disc")->AddComponent<Animator>(ctl);
  e.Step(kDt);
  EXPECT_EQ(an->currentState(), "Idle");
  an->SetTrigger("PutBlack");
  // The trigger is consumed in the next step, so the flag is still false here.
  EXPECT_FALSE(an->GetBool("IsAnimating"));
  e.Step(kDt);
  EXPECT_EQ(an->currentState(), "PutBlack");
  EXPECT_TRUE(an->GetBool("IsAnimating"));
  // Starts at 1 because the step that entered PutBlack counts too.
  int frames = 1;
  // The limit of 100 turns a flag that stays true into a failure instead of an endless loop.
  while (an->GetBool("IsAnimating") && frames < 100) {
    e.Step(kDt);
    ++frames;
  }
  EXPECT_EQ(an->currentState(), "Black");
  EXPECT_EQ(frames, 16);  // 15 frames of the 0.25 s clip, then the exit
}

}  // namespace
