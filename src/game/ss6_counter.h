#pragma once
// A counter made of digit parts, units digit first; digit d is animation
// 2 × d of its part, played from frame 6.
#include <vector>

#include "platform/anim2d.h"
#include "platform/object.h"

namespace reversi::game {

class SS6Counter : public platform::Component {
 public:
  std::vector<platform::Handle<platform::AnimationRoot>> number;

  void Start() override;
  // Every digit part, with leading zeros; higher digits than parts are dropped.
  void DisplayFillZero(long long count);
  // Only the significant digits (at least one), at most as many as there are parts.
  void Display(long long count);
  // The digits now shown, highest first ("" when nothing is shown); for tests.
  std::string Shown() const;

 private:
  void ShowDigit(size_t part, int digit);
  bool isStartFrame_ = true;
  std::vector<int> shown_;
};

}  // namespace reversi::game
