#pragma once
// The last move's mark: a small red dot on the disc just played, for both
// sides, unlike the yellow rings of legal moves and the blue diamonds of
// stable discs; it moves with every move and goes with a take-back.
#include "platform/object.h"

namespace reversi::game {

class LastMoveMark : public platform::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  platform::Handle<platform::GameObject> dot_;
  float lift_ = 0;  // above the disc's top face (about 0.056)
};

}  // namespace reversi::game
