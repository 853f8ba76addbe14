#pragma once
// The review screen's scene, "Review", a full screen.
#include "platform/engine.h"

namespace reversi::review_screen {

void BuildReview(platform::Engine& e);
void RegisterReviewScene(platform::Engine& e);

}  // namespace reversi::review_screen
