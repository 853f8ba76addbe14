// SS6IconSelecter: a black or a white disc icon for a player. Against the
// computer, black is shown when the icon stands for the person exactly when
// the person moves first; in a two-player match black is player 1's.
#pragma once

#include "platform/anim2d.h"

namespace reversi::screens {

class SS6IconSelecter : public platform::Component {
 public:
  platform::AnimationRoot* black = nullptr;
  platform::AnimationRoot* white = nullptr;
  bool isPlayerIcon = false;  // the person's icon, or player 1's in a two-player match
  bool isStart = true;

  void Start() override;
};

}  // namespace reversi::screens
