#include "game/option_choice.h"

namespace reversi::game {

void OptionChoice::Bind() {
  platform::Handle<OptionChoice> self(this);
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (platform::Toggle* t = toggles[i].get()) {
      t->onValueChanged.AddListener([self, i](bool isOn) {
        if (OptionChoice* c = self.get()) c->Changed(static_cast<int>(i), isOn);
      });
    }
  }
}

void OptionChoice::Select(int index) {
  selected_ = index;
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (platform::Toggle* t = toggles[i].get()) t->SetIsOnWithoutNotify(static_cast<int>(i) == index);
  }
}

void OptionChoice::Changed(int index, bool isOn) {
  const bool moved = isOn && index != selected_;
  Select(moved ? index : selected_);
  if (moved && onChoose) onChoose(index);
}

}  // namespace reversi::game
