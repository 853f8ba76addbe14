// A widget's resting picture: an animation shown at its last frame, stopped.
#pragma once

#include "platform/anim2d.h"

namespace reversi::screens {

inline void ShowLastFrame(platform::AnimationRoot& root, int animation) {
  if (!root.data || animation < 0 || animation >= root.AnimationCount()) return;
  root.Play(animation, 1, root.data->animations[static_cast<size_t>(animation)].frames - 1);
  root.Stop();
}

}  // namespace reversi::screens
