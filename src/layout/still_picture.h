#pragma once
// A one-frame animation of the animation player, built from its parts (texts,
// rectangles): a text drawn this way hides and shows as the pictures do.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/anim2d.h"
#include "platform/engine.h"

namespace reversi::layout {

// A parse fault of the parts is logged with `name`.
platform::AnimationRoot* StillPicture(platform::Engine& e, const std::string& name,
                                      platform::GameObject* parent, platform::Vec2 at,
                                      const nlohmann::json& parts, int order);

}  // namespace reversi::layout
