#pragma once
// The rig of the main camera: moves the camera along its own downward axis so
// that the board stands higher on the screen, midway between the opponent's
// panel and the person's, whatever the viewing angle the camera is set to.
#include "platform/object.h"

namespace reversi::game {

class ViewShift : public platform::Component {
 public:
  platform::Handle<platform::GameObject> camera;  // a child of this object
  float shift = 0.7f;  // world units: about 70 pixels of a 540x960 screen at the board

  void Start() override { Place(); }
  void Update() override { Place(); }

 private:
  void Place();
};

}  // namespace reversi::game
