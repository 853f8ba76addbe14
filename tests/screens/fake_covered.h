#pragma once
// A screen with a filter, as the title, game screen and option dialog are.
#include "platform/engine.h"
#include "screens/covered_screen.h"

namespace reversi::screens {

class FakeCovered : public platform::Component, public CoveredScreen {
 public:
  explicit FakeCovered(Kind k) : kind(k) {}
  Kind kind;
  int uncovered = 0;
  Kind CoveredKind() const override { return kind; }
  void UncoverFilter() override { ++uncovered; }
};

}  // namespace reversi::screens
