#pragma once
// The keyboard in a dialog over the match: Tab and the arrow keys move a
// visible focus over its buttons (in reading order), Enter or Space presses
// the focused one, Escape presses BACK. Only the topmost dialog listens.
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace reversi::game {

class DialogFocus : public platform::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // Whether a dialog takes the keys now (the match's keys wait).
  static bool AnyOpen();

 private:
  std::vector<platform::GameObject*> Buttons() const;
  void Move(int step);
  void ShowRing();
  platform::Handle<platform::GameObject> focused_;
  std::vector<platform::Handle<platform::GameObject>> ring_;  // four sides
  float ringWidth_ = 0;                                       // canvas units
};

void AddDialogFocus(platform::GameObject* dialogRoot);

}  // namespace reversi::game
