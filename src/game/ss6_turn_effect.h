#pragma once
// The turn mark of one side of the screen: a frame that switches on, a glow
// that loops while that side is to move, and a switching-off part during
// which the glow fades with the frame.
#include "platform/anim2d.h"
#include "platform/object.h"

namespace reversi::game {

class SS6TurnEffect : public platform::Component {
 public:
  static constexpr int FRAME_IN = 7;
  static constexpr int FRAME_REPEAT = 91;
  static constexpr int FRAME_OUT = 99;

  platform::Handle<platform::AnimationRoot> frame;
  platform::Handle<platform::AnimationRoot> photon;

  void Start() override;
  platform::Sequence EffectOn();
  platform::Sequence EffectOff();
  bool isOn() const { return frame && frame->visible(); }

 private:
  platform::Sequence SwitchOff();
  platform::SequenceHandle switchOff_;
  bool isStartFrame_ = true;
  bool isAnimating_ = false;
};

}  // namespace reversi::game
