// The widget kit's behaviours for a layout's "components": SceneUnload (the
// dialog removes itself and the filter beneath it) and SlideInOut (the
// frame's panel slides in from the right and out again; the root goes after).
#pragma once

namespace reversi::screens {

// Registers them (once).
void RegisterKitComponents();

}  // namespace reversi::screens
