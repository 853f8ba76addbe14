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
//   particles    an object3d emitting particles: "count" at the start of
//                each cycle, "rate" a second, "life" seconds, "speed",
//                "size", the colours "from" and "to", "cone" (degrees about
//                its +y), "gravity", "duration" (the rest as the engine's)
// Each of them may have "position" [x, y, z], "rotation" (Euler angles in
// degrees [x, y, z]) and "scale" ([x, y, z] or one number); numbers may be
// theme names. Meshes of the same shape and colours are made once.
// Behaviours: AngleManager and AnimationManager.
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"

namespace reversi::layout {

// Registers the kinds above (once).
void RegisterWorldKinds();

// A template of the top object NAME of the layout FILE (a file of templates,
// not built as a scene): each copy, named after it, gets the children the
// object describes, then `behaviour` (what makes the copy act). A missing
// object is logged, and its copies get the behaviour only.
platform::Template TemplateOf(platform::Engine& e, const std::string& file, const std::string& name,
                              std::function<void(platform::GameObject&)> behaviour = {});

}  // namespace reversi::layout
