/*
 * Replaces whatever the board shows with a given position in one call, without drop or flip
 * animations. Running sequences are stopped first, then each square gets its disc, touch state and
 * cleared flags, and the stable discs are marked last.
 */
#include "game/board_restore.h"

#include "game/board_controller.h"
#include "game/board_touch.h"
#include "game/fix_effect_controller.h"
#include "platform/animator.h"
#include "platform/ui.h"

namespace reversi::game {

namespace {

// Where the drop clip leaves a disc, and its turn: black face up or white.
constexpr float REST_HEIGHT = 0.03f;

void PlaceDisc(BoardController& board, platform::GameObject& square, bool isBlack) {
  platform::GameObject* stone =
      board.engine().Instantiate(board.objStone, &square, platform::Vec3{0, 0, 0});
  stone->localScale = {1, 1, 1};
  stone->localPosition = {0, REST_HEIGHT, 0};
  stone->SetLocalEulerAngles({isBlack ? 0.0f : 180.0f, 0, 0});
  // Goes straight to the resting state instead of triggering the drop.
  if (auto* animator = stone->GetComponent<platform::Animator>())
    animator->Play(isBlack ? "Black" : "White");
}

}  // namespace

void ShowPositionAtOnce(BoardController& board, const Reversi& position,
                        const OptionalPositions& stable) {
  // A flip still waiting for its delay would otherwise turn one of the new discs.
  board.StopAllSequences();
  board.ClearFlipGuide();
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      platform::GameObject* square = board.Square(row, col);
      if (!square) continue;
      // The old disc must be looked up before the new one is added, as both are found under the
      // same name.
      if (platform::GameObject* old = board.GetChildStone(row, col)) old->Destroy();
      const Stone stone = position.GetStone(row, col);
      if (stone != Stone::NONE && board.objStone) PlaceDisc(board, *square, stone == Stone::BLACK);
      if (BoardTouch* touch = board.Touch(row, col)) {
        // Set both ways: placing a disc turns the area off, so a square that is empty in this
        // position needs it on again.
        if (auto* area = touch->object().GetComponent<platform::TouchArea>())
          area->enabled = stone == Stone::NONE;
      }
      if (FixEffectController* fix = board.Fix(row, col)) {
        fix->IsFixBlack = false;
        fix->IsFixWhite = false;
      }
    }
  }
  if (stable) {
    for (Position p : *stable) {
      FixEffectController* fix = board.Fix(p.row, p.col);
      if (!fix) continue;
      (position.GetStone(p.row, p.col) == Stone::BLACK ? fix->IsFixBlack : fix->IsFixWhite) = true;
    }
  }
  // Comes after the flags of all squares are final.
  board.FixEffectOn();
}

}  // namespace reversi::game
