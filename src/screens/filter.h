// Filter: an image that, while enabled, covers the screen region beneath it
// and takes its touches (the touch area on the same object follows it).
#pragma once

#include "platform/input.h"
#include "platform/ui.h"

namespace reversi::screens {

class Filter : public platform::Component {
 public:
  platform::Image* filter = nullptr;  // on the same object

  void Awake() override { filter = object().GetComponent<platform::Image>(); }
  void FilterOn() { Set(true); }
  void FilterOff() { Set(false); }
  bool IsOn() const { return filter && filter->enabled; }

 private:
  void Set(bool on) {
    if (filter) filter->enabled = on;
    if (auto* area = object().GetComponent<platform::TouchArea>()) area->enabled = on;
  }
};

}  // namespace reversi::screens
