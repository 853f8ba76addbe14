// Viewing angle and narrow-screen camera rule.
#include "services/angle.h"

#include <cmath>

namespace services {

using namespace platform;

// The camera stays 6 units from the origin at any angle: 0 gives (0, 6, 0), straight above, and 35
// gives about (0, 4.91, -3.44).
Vec3 AngleManager::CameraPosition(float angle) {
  double t = angle * M_PI / 180;
  return {0, static_cast<float>(6 * std::cos(t)), static_cast<float>(-6 * std::sin(t))};
}

Vec3 AngleManager::BoardPosition(float angle) {
  double t = angle * M_PI / 180, s = std::sin(t), c = std::cos(t);
  // The divisor lies between 8 and 9, so it is never zero. At 0 degrees d is -0.15 and the board
  // sits at (0, 0, -0.15); at 35 degrees d is about 0.175.
  double d = (c * s * 6) / (9 - s * s) - 0.15;
  return {0, static_cast<float>(s * d), static_cast<float>(c * d)};
}

void AngleManager::ChangeAngle(float angle) {
  object().localPosition = CameraPosition(angle);
  object().localRotation = Quat::Euler(90 - angle, 0, 0);
  GameObject* b = board.get();
  if (!b) b = engine().Find("Board");
  if (b) b->localPosition = BoardPosition(angle);
}

float CameraViewSetting::SizeFactor(float aspect) {
  // An aspect of 0.5 gives 1.125: the view grows by an eighth in height, which keeps its width
  // that of a 9:16 screen.
  return aspect >= 0.5625f ? 1 : 0.5625f / aspect;
}

float CameraViewSetting::AdjustedFieldOfView(float fov, float aspect) {
  if (aspect >= 0.5625f) return fov;
  double x = 0.5625 / aspect;
  return static_cast<float>(std::atan(x * std::tan(fov * M_PI / 180)) * 180 / M_PI);
}

void CameraViewSetting::Start() {
  auto* cam = object().GetComponent<Camera>();
  if (!cam) return;
  Vec2 s = engine().screenSize();
  // A zero height counts as aspect 1, which avoids the division and leaves the camera as it is.
  float a = s.y > 0 ? s.x / s.y : 1;
  if (a >= 0.5625f) return;
  if (perspective)
    cam->fieldOfView = AdjustedFieldOfView(cam->fieldOfView, a);
  else
    cam->orthographicSize *= SizeFactor(a);
}

}  // namespace services
