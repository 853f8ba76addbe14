// A full screen's base: its cameras (the 2D layer fitted to narrow
// screens), sound manager, background and fade, built from
// assets/layouts/screen_base.json.
#pragma once

#include "platform/engine.h"

namespace reversi::screens {

void BuildScreenBase(platform::Engine& e);

}  // namespace reversi::screens
