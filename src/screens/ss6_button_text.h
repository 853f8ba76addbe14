// SS6ButtonText: a button caption that is hidden exactly when its button's
// picture (the animation root two levels up) is.
#pragma once

#include "platform/anim2d.h"

namespace reversi::screens {

class SS6ButtonText : public platform::Component {
 public:
  platform::AnimationRoot* text = nullptr;    // the caption, among the widget's children
  platform::AnimationRoot* parent = nullptr;  // the button's picture, on the object two levels up

  void Awake() override {
    text = object().GetComponentInChildren<platform::AnimationRoot>(true);
    platform::GameObject* up = object().parent() ? object().parent()->parent() : nullptr;
    parent = up ? up->GetComponent<platform::AnimationRoot>() : nullptr;
  }
  void Update() override {
    if (text && parent && text->hidden != parent->hidden) text->Hide(parent->hidden);
  }
};

}  // namespace reversi::screens
