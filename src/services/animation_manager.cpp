// The animation queue.
#include "services/animation_manager.h"

namespace services {

platform::Sequence AnimationManager::AnimationPlay() {
  isAnimating_ = true;
  isWaiting_ = true;
  while (!animationQueue.empty()) {
    // Moved out and popped before the wait, so that another AnimationPlay running meanwhile cannot
    // take the same sequence.
    platform::Sequence next = std::move(animationQueue.front());
    animationQueue.pop_front();
    ++playing_;
    co_await next;
    --playing_;
  }
  isAnimating_ = false;
  isWaiting_ = false;
}

}  // namespace services
