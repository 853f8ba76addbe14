#pragma once
// The pace of the game screen: at "quick" every animation, panel and cut-in
// runs at twice the speed and a click during a cut-in skips the rest of it;
// the computer's wait of a second keeps the clock's time.
#include "platform/object.h"

namespace reversi::game {

class PaceControl : public platform::Component {
 public:
  static constexpr double QUICK = 2.0;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace reversi::game
