#pragma once
// A row of choice pills of which exactly one is on (an on/off pair, the
// three viewing angles, the two languages): the pills are the toggles of
// the row's ChoiceGroup, as in the title's option dialog. A touch on
// another pill moves the selection and reports its index; the chosen pill
// takes no touch.
#include <functional>
#include <vector>

#include "platform/ui.h"

namespace reversi::game {

class OptionChoice : public platform::Component {
 public:
  std::vector<platform::Handle<platform::Toggle>> toggles;
  std::function<void(int index)> onChoose;

  // Takes the toggles of the row's ChoiceGroup and wires their listeners
  // (once, after the pills are built).
  void Bind();
  // Shows `index` as chosen, at rest, without reporting it.
  void Select(int index);
  int selected() const { return selected_; }

 private:
  void Changed(int index, bool isOn);
  int selected_ = -1;
};

}  // namespace reversi::game
