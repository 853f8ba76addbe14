// SS6Button: a button drawn by the 2D animation player with a press and a
// release animation and a sound, the base of the screens' button classes.
// Its touch target calls PushSmall when pressed and the screen's handler when
// released over the button (BindButton). Handlers follow one pattern: nothing
// unless the button was pressed first, then the release animation, the
// accept or cancel sound, then the action (AcceptRelease, CancelRelease).
#pragma once

#include "platform/anim2d.h"
#include "platform/ui.h"

namespace reversi::screens {

class SS6Button : public platform::Component {
 public:
  static constexpr int PUSH_L = 0;
  static constexpr int RELEASE_L = 1;
  static constexpr int PUSH_S = 2;
  static constexpr int RELEASE_S = 3;
  static constexpr int PUSH_LONG = 6;
  static constexpr int RELEASE_LONG = 7;
  static constexpr int PUSH = 2;

  // The first animation root among the widget's children, found at creation.
  platform::AnimationRoot* button = nullptr;
  bool isPushing = false;
  bool isLargeButton = false;
  bool isLongButton = false;
  platform::Button* receiver = nullptr;

  bool IsLargeButton() const { return isLargeButton; }
  bool IsLongButton() const { return isLongButton; }
  // The press and release animations by the button's kind: long, else large, else small.
  int PushAnimation() const { return isLongButton ? PUSH_LONG : isLargeButton ? PUSH_L : PUSH_S; }
  int ReleaseAnimation() const {
    return isLongButton ? RELEASE_LONG : isLargeButton ? RELEASE_L : RELEASE_S;
  }

  void PushSmall();
  // The release animation, only after a press.
  void Release();
  // The press animation of a one-touch icon button; isPushing untouched.
  void Push();
  void PlayAcceptSE();
  void PlayCancelSE();
  // Whether the touch target takes touches.
  void SetInteractable(bool on);

  void Awake() override;

 protected:
  // The start of every handler: false (nothing happens) unless the button
  // was pressed first; otherwise releases it, plays the sound and returns true.
  bool AcceptRelease();
  bool CancelRelease();
};

}  // namespace reversi::screens
