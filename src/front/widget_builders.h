// Builders of the front screens' widgets: an object with its picture (a
// child animation root of assets/front/), the touch target of a button, and
// the touch-target toggle of an on/off or choice control whose picture
// follows the toggle's state.
#pragma once

#include <string>

#include "platform/anim2d.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "screens/ss6_toggle.h"

namespace reversi::front {

struct Widget {
  platform::GameObject* object;
  platform::AnimationRoot* picture;
};

// An object `name` at `at` with a child "Picture" showing `file`.
Widget WidgetObject(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                    platform::Vec2 at, const std::string& file, int order);

// A toggle on the widget: a touch area of `size`, the touch-target toggle and
// the SS6Toggle picture, which plays ON_T/OFF_T (a choice) or ON_B/OFF_B
// (an on/off pair) whenever the toggle changes. With `locked` the toggle
// also gets a NoChangeAtOn (a member of a ChoiceGroup).
platform::Toggle* AddToggle(Widget& w, platform::Vec2 size, bool isChoice, bool locked);

}  // namespace reversi::front
