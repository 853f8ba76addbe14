// The kinds of objects of the 3D world, for the scenes that show a board:
//   worldCamera  a camera: "main" (world drawing and touches) with
//                "fieldOfView", or "orthographic" with "orthographicSize";
//                "canvas" (views the 2D layer), "background", "clear"
//                (false: draws over what lies beneath), "fitNarrow" (widens
//                it on screens narrower than 9:16)
//   object3d     an empty object of the world; "touch" [w, d] gives it a
//                world touch area in its x-z plane
//   mesh         an object3d drawing a "shape": "box" ("size" [x, y, z]),
//                "cylinder" ("radius", "height", "segments", its "top",
//                "bottom" and "side" colours, each "colour" when left out),
//                "quad" ("size" [x, z]) or "ring" ("inner", "outer",
//                "segments"), of "colour", at "order", "lit" (default true)
// Each of them may have "position" [x, y, z], "rotation" (Euler angles in
// degrees [x, y, z]) and "scale" ([x, y, z] or one number); numbers may be
// theme names. Meshes of the same shape and colours are made once.
// Behaviours: AngleManager and AnimationManager.
#pragma once

namespace reversi::layout {

// Registers the kinds above (once).
void RegisterWorldKinds();

}  // namespace reversi::layout
