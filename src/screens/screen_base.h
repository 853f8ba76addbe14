// A full screen's base: its cameras (the 2D layer fitted to narrow
// screens), sound manager, background and fade, built from
// assets/layouts/screen_base.json; and the drawing orders of the screens.
#pragma once

#include "platform/engine.h"

namespace reversi::screens {

// Drawing orders of the screens, bottom to top (the theme's order.* numbers).
namespace layer {
inline constexpr int BACKGROUND = 0;
inline constexpr int CONTENT = 20;
inline constexpr int FILTER = 150;   // the title's filter, under every dialog
inline constexpr int DIALOG = 200;   // a dialog's touch blocker and panel
inline constexpr int WIDGET = 220;   // a dialog's widgets
inline constexpr int CAPTION = 240;  // captions over widgets
inline constexpr int CONFIRM = 100;  // added to the above for a confirmation over a dialog
}  // namespace layer

void BuildScreenBase(platform::Engine& e);

}  // namespace reversi::screens
