// SS6Init: stops an animation placed in a layout on its first frame, so that
// it does not start by itself.
#pragma once

#include "platform/anim2d.h"

namespace reversi::screens {

class SS6Init : public platform::Component {
 public:
  platform::AnimationRoot* ssRoot = nullptr;  // the first animation root among its children
  bool isStartFrame = true;

  void Awake() override { ssRoot = object().GetComponentInChildren<platform::AnimationRoot>(true); }
  void Start() override {
    isStartFrame = false;
    if (ssRoot) ssRoot->Stop();
  }
};

}  // namespace reversi::screens
