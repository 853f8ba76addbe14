#pragma once
// The camera a layout node describes, shared by the 2D layer's `camera` and
// the world's `worldCamera` (they differ only in how the object is placed).
#include "layout/node.h"
#include "platform/camera.h"

namespace reversi::layout {

// "main", "orthographic" with "orthographicSize" or "fieldOfView", "canvas",
// "background", "clear"; "fitNarrow" widens the view on narrow screens.
platform::Camera* AddCamera(platform::GameObject& o, LayoutNode& n);

}  // namespace reversi::layout
