// The animated controls of the dialogs over the title. A controller hides its
// animation root on its first frame unless its manager has set it up first;
// InitButton shows it at the resting picture of its button (the last frame
// of the release animation); InitOnoff and InitToggle show a toggle's
// resting picture (ON_B/OFF_B of an on/off pair, ON_T/OFF_T of a choice).
#pragma once

#include "platform/anim2d.h"
#include "screens/ss6_button.h"
#include "screens/ss6_toggle.h"

namespace reversi::front {

class SS6DialogController : public platform::Component {
 public:
  platform::AnimationRoot* root = nullptr;  // the first animation root among its children
  bool isStartFrame = true;
  screens::SS6Button* button = nullptr;  // on the same object, if any
  screens::SS6Toggle* toggle = nullptr;  // on the same object, if any

  void InitButton();
  void InitOnoff();
  void InitToggle();

  void Awake() override;
  void Start() override;

 private:
  void ShowLastFrame(int animation);
};

class SS6ControllerSetting : public SS6DialogController {};
class SS6ControllerOption : public SS6DialogController {};
class SS6ControllerRecord : public SS6DialogController {};
class SS6ControllerConnectionError : public SS6DialogController {};
class SS6ControllerSigninError : public SS6DialogController {};

}  // namespace reversi::front
