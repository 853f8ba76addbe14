#include "game/comfort_parts.h"

#include "game/board_controller.h"
#include "game/board_coordinates.h"
#include "game/board_cursor.h"
#include "game/board_hover.h"
#include "game/game_keys.h"
#include "game/hint_panel.h"
#include "game/last_move_mark.h"
#include "game/pace_control.h"

namespace reversi::game {

void AddComfortParts(platform::Engine& e, const layout::BuildOptions& onCanvas,
                     platform::GameObject* controller) {
  controller->AddComponent<GameKeys>();
  controller->AddComponent<PaceControl>();
  BuildBoardCoordinates(e, onCanvas.parent);
  // The take-back and hint buttons in the top bar, the hints' panel in the
  // help window's place.
  WireHintPanel(layout::Build(e, "comforts.json", onCanvas));
  if (BoardController* board = BoardController::Instance()) {
    board->object().AddComponent<LastMoveMark>();
    board->object().AddComponent<BoardCursor>();
  }
  controller->AddComponent<BoardHover>();
}

}  // namespace reversi::game
