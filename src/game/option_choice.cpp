/*
 * Keeps selected_ in step with the group's toggles. Select sets both without raising events, while
 * a toggle's own event passes through Changed, which reports only a new choice to onChoose.
 */
#include "game/option_choice.h"

#include "screens/choice_group.h"
#include "screens/widgets.h"

namespace reversi::game {

void OptionChoice::Bind() {
  if (auto* group = object().GetComponent<screens::ChoiceGroup>()) toggles = group->toggles();
  // The listeners check this handle at each event, so one that outlives the component does
  // nothing.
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
    if (platform::Toggle* t = toggles[i].get()) {
      t->SetIsOnWithoutNotify(static_cast<int>(i) == index);
      screens::ShowPillAtRest(*t);
    }
  }
}

void OptionChoice::Changed(int index, bool isOn) {
  if (!isOn || index == selected_) return;  // the group turns the others off
  selected_ = index;
  if (onChoose) onChoose(index);
}

}  // namespace reversi::game
