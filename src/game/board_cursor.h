#pragma once
// The keyboard on the board: the arrow keys move a square cursor (shown
// from the first arrow key until the next touch), Enter or Space plays the
// square under it when a person may move there.
#include "platform/object.h"
#include "rules/position.h"

namespace reversi::game {

class BoardCursor : public platform::Component {
 public:
  void Awake() override;
  void Update() override;
  Position square() const { return square_; }
  bool shown() const { return shown_; }

 private:
  void Step(int rows, int cols);
  platform::Handle<platform::GameObject> frame_;
  float lift_ = 0;  // over the board's face
  Position square_{3, 3};
  bool shown_ = false;
};

}  // namespace reversi::game
