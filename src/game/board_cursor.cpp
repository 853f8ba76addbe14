/*
 * Turns key events into moves of a remembered square and passes a play key on to the game
 * controller. A frame of four bars, a child of the board, is shown at that square; it is placed
 * again every frame from the square and the shown flag.
 */
#include "game/board_cursor.h"

#include <algorithm>

#include "game/board_controller.h"
#include "game/dialog_focus.h"
#include "game/game_controller.h"
#include "layout/kit.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace reversi::game {

void BoardCursor::Awake() {
  // The component must sit on the same object as the BoardController, whose boardScale is the side
  // of a square.
  const float side = object().GetComponent<BoardController>()->boardScale;
  const float thickness = layout::ThemeNumber("board3d.cursor.bar");
  const float height = layout::ThemeNumber("board3d.cursor.height");
  lift_ = height;
  const platform::Color colour = layout::ThemeColour("board3d.cursor");
  const int order = static_cast<int>(layout::ThemeNumber("board3d.order.cursor"));
  // The two meshes are made once and shared, so later cursors reuse the size and colour of the
  // first.
  static auto across = platform::Mesh::Box({side, height, thickness}, colour);
  static auto along = platform::Mesh::Box({thickness, height, side}, colour);
  platform::GameObject* frame = engine().CreateObject("BoardCursor", gameObject());
  for (int i = 0; i < 4; ++i) {
    platform::GameObject* bar = engine().CreateObject("Side", frame);
    // Bars 0 and 1 lie across at the two z edges, 2 and 3 along the x edges. With a side of 0.4
    // and a thickness of 0.02 the offset is 0.19, which puts the outer faces exactly on the
    // square's edge.
    const float offset = (i % 2 ? 0.5f : -0.5f) * (side - thickness);
    bar->localPosition = i < 2 ? platform::Vec3{0, 0, offset} : platform::Vec3{offset, 0, 0};
    bar->AddComponent<platform::MeshRenderer>(i < 2 ? across : along)->order = order;
  }
  frame->SetActive(false);
  frame_ = frame;
}

void BoardCursor::Step(int rows, int cols) {
  // The first arrow key shows the cursor where it was.
  if (shown_)
    square_ = {std::clamp(square_.row + rows, 0, 7), std::clamp(square_.col + cols, 0, 7)};
  shown_ = true;
}

void BoardCursor::Update() {
  GameController* game = GameController::Instance();
  // Hiding comes before the keys are read, so an arrow key in the same frame as a touch shows the
  // cursor again.
  if (engine().input().pressedThisFrame()) shown_ = false;
  if (game && !DialogFocus::AnyOpen()) {
    for (const platform::KeyEvent& key : engine().input().keys()) {
      if (key.Is("Left")) Step(0, -1);
      if (key.Is("Right")) Step(0, 1);
      if (key.Is("Up")) Step(-1, 0);
      if (key.Is("Down")) Step(1, 0);
      const bool play = key.Is("Return") || key.Is("Space") || key.Is("Keypad Enter");
      // AcceptsPersonMove is asked for each key, so a second play key in one frame is checked
      // against the state the first one left.
      if (play && shown_ && game->AcceptsPersonMove()) game->OnBoardTouch(square_.row, square_.col);
    }
  }
  if (platform::GameObject* frame = frame_.get()) {
    frame->SetActive(shown_);
    const BoardController* board = object().GetComponent<BoardController>();
    frame->localPosition =
        board->SquareLocalPosition(square_.row, square_.col) + platform::Vec3{0, lift_, 0};
  }
}

}  // namespace reversi::game
