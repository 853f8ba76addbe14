#pragma once
// The review screen's kinds of objects beside the game's (game/layout_kinds.h):
//   wrapped      a WrappedText of "width", "lineHeight", "fontSize", "colour"
//   reviewBoard  the board at move N, "size" square
//   reviewGraph  the graph: its plot's "frame" [left, right, top, bottom],
//                line "scale" and "order", touched over "size" at "touchOrder"
//   stepButton   a plate of "size" and "colour" with the caption "text",
//                calling the screen's "handler"
#include "layout/layout.h"

namespace reversi::review_screen {

// The options of the review's layout: its kinds and the handlers of its buttons.
layout::BuildOptions ReviewLayoutOptions();

}  // namespace reversi::review_screen
