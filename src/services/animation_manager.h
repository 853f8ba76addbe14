// AnimationManager: the game screen's animation queue, which plays timed
// sequences strictly one after another; AnimatorCallback: keeps an animation
// state machine's bool "IsAnimating" true while it is in a state that carries it.
#pragma once

#include <deque>

#include "platform/animator.h"
#include "services/singleton.h"

namespace services {

class AnimationManager : public SingletonComponent<AnimationManager> {
 public:
  std::deque<platform::Sequence> animationQueue;

  void Enqueue(platform::Sequence animation) { animationQueue.push_back(std::move(animation)); }
  // The sequence that plays the queue: both flags true; each queued sequence
  // in turn (those added meanwhile too); both flags false when the queue is empty.
  platform::Sequence AnimationPlay();
  // Starts AnimationPlay() on the manager.
  platform::SequenceHandle StartPlay() { return StartSequence(AnimationPlay()); }
  bool IsAnimating() const { return isAnimating_; }
  bool IsWaiting() const { return isWaiting_; }
  void SetIsWaiting(bool on) { isWaiting_ = on; }
  // Number of sequences playing now (one per running AnimationPlay).
  int playing() const { return playing_; }

 private:
  bool isAnimating_ = false;
  bool isWaiting_ = false;
  int playing_ = 0;
};

class AnimatorCallback : public platform::StateMachineBehaviour {
 public:
  void OnStateEnter(platform::Animator& a) override { a.SetBool("IsAnimating", true); }
  void OnStateExit(platform::Animator& a) override { a.SetBool("IsAnimating", false); }
};

}  // namespace services
