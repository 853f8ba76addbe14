// The widget kit's behaviours for a layout's "components": Filter (a screen's
// dim under its dialogs), SceneUnload (the
// dialog removes itself and the filter beneath it) and SlideInOut (the
// frame's panel slides in from the right and out again; the root goes after);
// and the kinds sceneFade (a full screen's fade, of "colour") and toggle
// (screens/widgets.h).
#pragma once

namespace reversi::screens {

// Registers them (once).
void RegisterKitComponents();

}  // namespace reversi::screens
