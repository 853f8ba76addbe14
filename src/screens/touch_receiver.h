// TouchReceiver: a touch area that stands on an animated part: on its first
// frame it moves to the target, and every frame while `follow` is set.
#pragma once

#include "platform/object.h"

namespace reversi::screens {

class TouchReceiver : public platform::Component {
 public:
  platform::Handle<platform::GameObject> target;  // the part to follow
  bool follow = false;
  platform::GameObject* receiver = nullptr;  // its own placement (this object)

  void Awake() override { receiver = gameObject(); }
  void Start() override { MoveToTarget(); }
  void Update() override {
    if (follow) MoveToTarget();
  }

 private:
  void MoveToTarget() {
    if (platform::GameObject* t = target.get()) receiver->SetPosition(t->position());
  }
};

}  // namespace reversi::screens
