#pragma once
// The board's coordinates, a-h along the top and 1-8 down the left, on the
// board's frame at every viewing angle (placed through the main camera each
// frame); shown while the preference is on.
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace reversi::game {

class BoardCoordinates : public platform::Component {
 public:
  std::vector<platform::Handle<platform::Text>> letters;  // a-h
  std::vector<platform::Handle<platform::Text>> numbers;  // 1-8
  void Update() override;
};

void BuildBoardCoordinates(platform::Engine& e, platform::GameObject* ui);

}  // namespace reversi::game
