#pragma once
// The help window's own texts: its title, and a line that says what the
// window is for until the first tactic of the match is shown, each in the
// language of the options.
#include "platform/anim2d.h"

namespace reversi::game {

class HelpWindowCaption : public platform::Component {
 public:
  platform::Handle<platform::AnimationRoot> titleJp, titleEn, emptyJp, emptyEn;
  void Update() override;
};

}  // namespace reversi::game
