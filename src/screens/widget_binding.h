// Wiring of the widgets' touch targets, as the screen layouts set it: a
// button's target calls PushSmall when pressed and the handler when released
// over it.
#pragma once

#include <functional>

#include "screens/ss6_button.h"

namespace reversi::screens {

// The button's receiver (its platform button) is created with a touch area
// of `size` when it has none.
void BindButton(SS6Button& b, std::function<void()> onRelease, platform::Vec2 size = {200, 80});

}  // namespace reversi::screens
