#pragma once
// The game screen's world: the camera rig and cameras, the managers, the
// board with its mesh and filter (assets/layouts/game_board.json), and the
// board's templates.
#include "platform/engine.h"

namespace reversi::game {

class BoardController;

struct BoardScene {
  BoardController* board = nullptr;
  platform::GameObject* filter = nullptr;  // the board's touch filter (off while a person may move)
};

BoardScene BuildBoardScene(platform::Engine& e);

}  // namespace reversi::game
