#include "game/comfort_parts.h"

#include "game/board_controller.h"
#include "game/board_coordinates.h"
#include "game/board_cursor.h"
#include "game/board_hover.h"
#include "game/comfort_button.h"
#include "game/game_keys.h"
#include "game/hint_panel.h"
#include "game/last_move_mark.h"
#include "game/pace_control.h"

namespace reversi::game {

void AddComfortParts(platform::Engine& e, platform::GameObject* ui, float half,
                     platform::GameObject* controller) {
  // In the top bar, left of the pause icon.
  BuildTakeBackButton(e, ui, {70, half - 44}, {84, 52});
  controller->AddComponent<GameKeys>();
  controller->AddComponent<PaceControl>();
  BuildBoardCoordinates(e, ui);
  BuildHintPanel(e, ui, half);
  if (BoardController* board = BoardController::Instance()) {
    board->object().AddComponent<LastMoveMark>();
    board->object().AddComponent<BoardCursor>();
  }
  controller->AddComponent<BoardHover>();
}

}  // namespace reversi::game
