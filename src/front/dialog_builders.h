// A number shown in a text field, as the dialogs over the title show their
// counts (the layouts' "number" objects).
#pragma once

#include <string>

#include "platform/engine.h"
#include "screens/number_display.h"

namespace reversi::front {

// A number display: the count's digits in a text field.
screens::TextNumber* Number(platform::Engine& e, const std::string& name,
                            platform::GameObject* parent, platform::Vec2 at, float size,
                            platform::Color colour);

}  // namespace reversi::front
