// SlideInOut: the slide of a dialog's panel from the right edge into place
// and back out, 1200 units in 0.2 seconds, one step per frame in elapsed
// frame time. A dialog opened while the retry flag is set is shown in place
// at once, and the flag is cleared.
#pragma once

#include "platform/object.h"

namespace reversi::screens {

class SlideInOut : public platform::Component {
 public:
  static constexpr float DISTANCE = 1200;
  static constexpr double SECONDS = 0.2;

  platform::GameObject* slide = nullptr;  // the panel that moves
  platform::GameObject* scene = nullptr;  // the dialog's root object, removed after sliding out

  void Start() override;
  platform::Sequence SlideIn();
  platform::Sequence SlideOut();
  // Slides out; then switches the title's filter off if a title screen is
  // present and removes `scene`, which unloads the dialog.
  platform::SequenceHandle SlideOutUnload();

 private:
  platform::Sequence Slide(float fromX, float toX);
  platform::Sequence SlideInAfterAFrame();
  platform::Sequence SlideOutAndRemove();
};

}  // namespace reversi::screens
