// ChoiceGroup: touch-target toggles of which exactly one is on (a level, an
// angle, the on or the off of an option). Turning one on turns the others
// off, each notifying its listeners; the chosen one refuses touches, so it
// cannot be switched off by touching it again.
#pragma once

#include <vector>

#include "platform/ui.h"
#include "screens/no_change_at_on.h"

namespace reversi::screens {

class ChoiceGroup : public platform::Component {
 public:
  // Adds a toggle of the group (it needs a NoChangeAtOn on its object).
  void Add(platform::Toggle* toggle);
  const std::vector<platform::Handle<platform::Toggle>>& toggles() const { return toggles_; }

 private:
  void Chosen(const platform::Toggle* chosen);
  std::vector<platform::Handle<platform::Toggle>> toggles_;
};

}  // namespace reversi::screens
