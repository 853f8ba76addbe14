// AngleManager: the viewing angle of the board (the main camera's object
// and the board object move); CameraViewSetting: widens a camera's view on
// screens narrower than 9:16 so that the 540-unit width still fits.
#pragma once

#include "platform/camera.h"
#include "services/singleton.h"

namespace services {

class AngleManager : public SingletonComponent<AngleManager> {
 public:
  // The board object moved by ChangeAngle; if unset, the active object named "Board".
  platform::Handle<platform::GameObject> board;
  // θ in degrees (35, 20 or 0 from the option AngleNo): the camera goes to
  // (0, 6 cos θ, −6 sin θ) tilted 90 − θ about x; the board to (0, sin θ d, cos θ d)
  // with d = (cos θ sin θ 6) / (9 − sin² θ) − 0.15.
  void ChangeAngle(float angle);
  static platform::Vec3 CameraPosition(float angle);
  static platform::Vec3 BoardPosition(float angle);
};

class CameraViewSetting : public platform::Component {
 public:
  bool perspective = true;
  void Start() override;
  // The rule itself: the new field of view (perspective) or size factor for an aspect.
  static float AdjustedFieldOfView(float fov, float aspect);
  static float SizeFactor(float aspect);
};

}  // namespace services
