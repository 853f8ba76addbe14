/*
 * Shifts the rig along the camera's own down axis; an unrotated camera with the default shift
 * gives (0, -0.7, 0).
 */
#include "game/view_shift.h"

namespace reversi::game {

void ViewShift::Place() {
  platform::GameObject* cam = camera.get();
  if (!cam) return;
  object().localPosition = (cam->localRotation * platform::Vec3{0, 1, 0}) * -shift;
}

}  // namespace reversi::game
