#pragma once
// The stable-disc mark of one square: once a disc is known to be stable its
// mark shows whenever effects are on; it is never cleared during a match.
#include "platform/object.h"

namespace reversi::game {

class FixEffectController : public platform::Component {
 public:
  platform::Handle<platform::GameObject> renderBlack;
  platform::Handle<platform::GameObject> renderWhite;
  bool IsFixBlack = false;
  bool IsFixWhite = false;

  void FixStoneOn();
  void Start() override { FixStoneOn(); }
};

}  // namespace reversi::game
