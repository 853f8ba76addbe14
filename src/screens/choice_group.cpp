/*
 * Keeps a set of toggles exclusive through a listener on each one.
 */
#include "screens/choice_group.h"

namespace reversi::screens {

void ChoiceGroup::Add(platform::Toggle* toggle) {
  toggles_.emplace_back(toggle);
  platform::Handle<ChoiceGroup> self(this);
  platform::Handle<platform::Toggle> handle(toggle);
  // Handles are captured so the listener can tell when the group is gone. Toggles switched off by
  // Chosen arrive here with on false, so they do not call Chosen again.
  toggle->onValueChanged.AddListener([self, handle](bool on) {
    ChoiceGroup* group = self.get();
    if (!group) return;
    if (on) group->Chosen(handle.get());
    for (auto& t : group->toggles_)
      if (t)
        if (auto* lock = t->object().GetComponent<NoChangeAtOn>()) lock->TurnOnOff();
  });
}

void ChoiceGroup::Chosen(const platform::Toggle* chosen) {
  for (auto& t : toggles_)
    if (t && t.get() != chosen) t->SetIsOn(false);
}

}  // namespace reversi::screens
