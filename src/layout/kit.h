// The kinds of objects every layout may use, and the dialog kit's pieces:
//   group    an empty object (a parent); "touch" [w, h] gives it a touch
//            area (of "order") and a button
//   rect     a plate of "size", "colour", corner "radius", "ellipse"; "shown"
//            false starts it hidden; "touch" gives it a touch area of its size
//   text     a single-language text of a key, in the build's language, or
//            a "label" as it stands
//   picture  an animation file of the assets ("picture"; "play" an animation
//            "times" times, 0 without end)
//   blocker  an invisible touch blocker of "size" (default: the whole canvas)
//   shade    a blocker that is seen (a dialog's dim, an overlay's plate)
//   frame    a dialog's frame: a root with a blocker over the whole canvas
//            and the panel "Slide" (edge and plate of "size") that holds the
//            children
//   camera   a camera of the 2D layer (orthographic, canvas,
//            orthographicSize, background; fitNarrow widens it on narrow
//            screens; every field of layout/camera_kind.h)
//   button   a rounded plate of "colour" with a caption ("text", "fontSize",
//            "textColour", "captionOrder") calling "handler" when tapped
//   buttonRow  its children (buttons of any kind) side by side, or one under
//            another with "vertical", "gap" apart (default: the theme's
//            row.gap), centred on "at"; a child's own "at" gives only its
//            offset across the row
// Any object may have "at" [x, y], "parent" (an object built before it,
// instead of the enclosing one), "active": false (built hidden), "stack": "overlay" (over every
// screen and fade) and "components" (behaviours registered by name; the kit's own: SoundManager).
#pragma once

#include "platform/math.h"

namespace reversi::layout {

// Registers the kinds above (once; every Build does it).
void RegisterKitKinds();

// A theme number or colour the kit needs; an error and 0 / white when missing.
float ThemeNumber(const char* name);
platform::Color ThemeColour(const char* name);
// A drawing order of the theme (order.dialog, order.widget, order.caption, ...).
int ThemeOrder(const char* name);

}  // namespace reversi::layout
