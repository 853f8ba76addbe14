// What the record widgets need of a number display: show a count. The game
// screen's digit counter is one; TextNumber shows the digits in a text field.
#pragma once

#include <string>

#include "platform/ui.h"

namespace reversi::screens {

class NumberDisplay {
 public:
  virtual ~NumberDisplay() = default;
  virtual void Display(long long count) = 0;
};

// A number display that writes the decimal digits into the Text on its object.
class TextNumber : public platform::Component, public NumberDisplay {
 public:
  void Display(long long count) override {
    shown = count;
    if (auto* t = object().GetComponent<platform::Text>()) t->text = std::to_string(count);
  }
  long long shown = -1;  // the count last displayed, -1 before the first
};

}  // namespace reversi::screens
