/*
 * Marks the last move by working out the dot's place afresh each frame from the game's move string
 * and the board's discs. No state of earlier moves is kept, so a take-back needs no call here.
 */
#include "game/last_move_mark.h"

#include "game/board_controller.h"
#include "game/game_controller.h"
#include "layout/kit.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "rules/notation.h"

namespace reversi::game {

void LastMoveMark::Awake() {
  // Static, so the mesh is built and its theme values are read once for all instances.
  static auto dot = platform::Mesh::Ring(0.0f, layout::ThemeNumber("board3d.lastMove.radius"), 24,
                                         layout::ThemeColour("board3d.lastMove"));
  platform::GameObject* o = engine().CreateObject("LastMoveMark", gameObject());
  o->AddComponent<platform::MeshRenderer>(dot)->order =  // over the discs
      static_cast<int>(layout::ThemeNumber("board3d.order.lastMove"));
  o->SetActive(false);
  dot_ = o;
  lift_ = layout::ThemeNumber("board3d.lastMove.lift");
}

void LastMoveMark::Update() {
  platform::GameObject* dot = dot_.get();
  const GameController* game = GameController::Instance();
  const BoardController* board = object().GetComponent<BoardController>();
  if (!dot || !game || !board) return;
  const std::string& moves = game->moves();
  // Each move is two characters: "f5d6" has length 4, so the text from index 2, "d6", is parsed.
  const std::optional<Position> last =
      moves.size() >= 2 ? ParseSquare(std::string_view(moves).substr(moves.size() - 2))
                        : std::nullopt;
  // A parsed square is not enough: the dot stays hidden until a disc stands there.
  const bool shown = last && board->GetChildStone(last->row, last->col);
  dot->SetActive(shown);
  if (shown)
    dot->localPosition =
        board->SquareLocalPosition(last->row, last->col) + platform::Vec3{0, lift_, 0};
}

}  // namespace reversi::game
