// Objects named by a path for scripts: a plain NAME is the first active
// object of that name (as Engine::Find), SCENE/NAME[/NAME...] an active
// object of that loaded scene whose ancestors include the earlier names in
// order, top down; any level may be skipped.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace platform {

GameObject* FindByPath(const Engine& e, std::string_view path);

}  // namespace platform
