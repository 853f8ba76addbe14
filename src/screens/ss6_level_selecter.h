// SS6LevelSelecter: one picture per computer level, exactly one shown.
#pragma once

#include <vector>

#include "platform/anim2d.h"

namespace reversi::screens {

class SS6LevelSelecter : public platform::Component {
 public:
  std::vector<platform::AnimationRoot*> ssLevel;  // index = level - 1
  bool isStartFrame = true;

  // On its first frame every picture is hidden, unless a level was shown before.
  void Start() override;
  // Hides every picture and shows ssLevel[level] (index 0 to 11).
  void Display(int level);

 private:
  void HideAll();
};

}  // namespace reversi::screens
