#pragma once
// A key standing for a touch: the press, release and click that a tap on
// the object's touch area would send, to every enabled component of it.
#include "platform/object.h"

namespace reversi::game {

// False when the object is missing, inactive or takes no touches.
bool PressByKey(platform::GameObject* target);

}  // namespace reversi::game
