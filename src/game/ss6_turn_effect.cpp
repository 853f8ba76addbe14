/*
 * Plays the frame's entry (0 to 7), starts the glow's loop (8 to 91) when that ends, and plays the
 * exit (92 to 99) in a sequence of its own. EffectOff returns after one frame and keeps the handle
 * of that sequence, so that EffectOn can stop an unfinished fade.
 */
#include "game/ss6_turn_effect.h"

namespace reversi::game {

using platform::AnimationRoot;

void SS6TurnEffect::Start() {
  // Once EffectOn has run, Start must not hide the mark again.
  if (!isStartFrame_) return;
  isStartFrame_ = false;
  if (frame) frame->Hide(true);
  if (photon) photon->Hide(true);
}

platform::Sequence SS6TurnEffect::EffectOn() {
  isStartFrame_ = false;
  // A mark switched on again while it still fades out (the same side moves
  // again after a pass) stops the fade first.
  if (switchOff_.IsRunning()) StopSequence(switchOff_);
  isAnimating_ = false;
  AnimationRoot* f = frame.get();
  if (f) {
    platform::Handle<AnimationRoot> glow = photon;
    f->onPlayEnd = [glow](AnimationRoot& r) {
      r.onPlayEnd = nullptr;
      if (AnimationRoot* g = glow.get()) {
        g->Hide(false);
        // An earlier fade may have left the glow nearly transparent, so its opacity is put back
        // before the loop.
        g->opacity = 1;
        g->PlayRange(0, 0, "_start", FRAME_IN + 1, "_start", FRAME_REPEAT);
      }
    };
    f->Hide(false);
    f->PlayRange(0, 1, "_start", 0, "_start", FRAME_IN);
  }
  co_await platform::NextFrame{};
}

platform::Sequence SS6TurnEffect::EffectOff() {
  switchOff_ = StartSequence(SwitchOff());
  co_await platform::NextFrame{};
}

platform::Sequence SS6TurnEffect::SwitchOff() {
  AnimationRoot* f = frame.get();
  if (!f) co_return;
  isAnimating_ = true;
  f->onPlayEnd = [this](AnimationRoot& r) {
    r.onPlayEnd = nullptr;
    isAnimating_ = false;
  };
  if (!f->PlayRange(0, 1, "_start", FRAME_REPEAT + 1, "_start", FRAME_OUT)) isAnimating_ = false;
  while (isAnimating_) {
    if (AnimationRoot* g = photon.get()) g->opacity = f->OverallOpacity();
    co_await platform::NextFrame{};
  }
  f->Hide(true);
  if (AnimationRoot* g = photon.get()) g->Hide(true);
}

}  // namespace reversi::game
