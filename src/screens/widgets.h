// The widgets drawn by the 2D animation player: an object with its picture
// (a child animation root of assets/front/) and the touch-target toggle of
// an on/off or choice pill whose picture follows the toggle's state; and
// the layout kind "toggle" that builds such a pill (both option dialogs).
#pragma once

#include <string>

#include "platform/anim2d.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace reversi::screens {

// A picture of assets/front/ on a new object, not playing.
platform::AnimationRoot* Picture(platform::Engine& e, const std::string& name,
                                 platform::GameObject* parent, const std::string& file,
                                 platform::Vec2 at, int order);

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

// Shows a pill at rest in its toggle's state, without an animation (a
// dialog's first frame).
void ShowPillAtRest(platform::Toggle& toggle);

// Registers the kind "toggle": a widget whose picture ("picture" of
// assets/front/) follows a touch-target toggle of "size" ("choice": ON_T/OFF_T,
// else ON_B/OFF_B); with "group" a member of its parent's ChoiceGroup (one
// of them on). Once.
void RegisterWidgetKinds();

}  // namespace reversi::screens
