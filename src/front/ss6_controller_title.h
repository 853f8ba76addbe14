// SS6ControllerTitle: one animated part of the title screen (a logo, the
// glow behind it or a button). It is hidden on its first frame; afterwards
// its animation root is hidden exactly when IsHidden. A button grows in from
// nothing over six frames and takes touches from the last.
#pragma once

#include "platform/anim2d.h"

namespace reversi::front {

class SS6ButtonTitle;

class SS6ControllerTitle : public platform::Component {
 public:
  static constexpr int LOGO_BEGIN = 1;
  static constexpr int LOGO_REPEAT = 0;
  static constexpr int BACK_BEGIN = 1;
  static constexpr int BACK_REPEAT = 0;

  platform::AnimationRoot* root = nullptr;  // the first animation root among its children
  bool isStartFrame = true;
  bool isAnimating = false;
  SS6ButtonTitle* button = nullptr;  // on the same object
  bool isRootHidden = false;
  bool isForceHide = false;

  SS6ButtonTitle* ssButton() const { return button; }
  bool IsHidden() const { return isRootHidden || isForceHide; }

  void LogoAnimationPlay();
  void RogoAnimationRepeat();
  void ScaleIn(bool isLargeButton, bool isLongButton);
  void SetForceHide(bool on) { isForceHide = on; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::Sequence Grow();
  void Show();
};

}  // namespace reversi::front
