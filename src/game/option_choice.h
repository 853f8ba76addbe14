#pragma once
// A group of touch-target toggles of which exactly one is on (an on/off
// pair, the three viewing angles, the two languages). A touch on another
// choice moves the selection and reports its index; a touch on the chosen
// one changes nothing.
#include <functional>
#include <vector>

#include "platform/ui.h"

namespace reversi::game {

class OptionChoice : public platform::Component {
 public:
  std::vector<platform::Handle<platform::Toggle>> toggles;
  std::function<void(int index)> onChoose;

  // Wires the toggles' listeners (once, after the toggles are set).
  void Bind();
  // Shows `index` as chosen without reporting it.
  void Select(int index);
  int selected() const { return selected_; }

 private:
  void Changed(int index, bool isOn);
  int selected_ = -1;
};

}  // namespace reversi::game
