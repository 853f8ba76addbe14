#pragma once
// The review screen's scene, "Review", a full screen.
#include "platform/engine.h"

namespace reversi::screens {

void BuildReview(platform::Engine& e);
void RegisterReviewScene(platform::Engine& e);

}  // namespace reversi::screens
