#pragma once
// The computer's thinking mark: a frame and a dot that animates without end
// while the computer searches.
#include "platform/anim2d.h"
#include "platform/object.h"

namespace reversi::game {

class SS6InformationThink : public platform::Component {
 public:
  enum AnimState { THINK = 0 };
  platform::Handle<platform::AnimationRoot> frame;
  platform::Handle<platform::AnimationRoot> dot;

  void Start() override {
    if (!isStart_) EndThink();
    isStart_ = true;
  }
  void BeginThink();
  void EndThink();
  bool IsThinking() const { return isThinking_; }

 private:
  bool isStart_ = false;
  bool isThinking_ = false;
};

}  // namespace reversi::game
