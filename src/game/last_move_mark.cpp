#include "game/last_move_mark.h"

#include "game/board_controller.h"
#include "game/game_controller.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "rules/notation.h"

namespace reversi::game {

namespace {

constexpr float ABOVE_DISC = 0.075f;  // the disc's top face lies at about 0.056

}  // namespace

void LastMoveMark::Awake() {
  static auto dot = platform::Mesh::Ring(0.0f, 0.05f, 24, platform::Color::Rgb(0xe5383b));
  platform::GameObject* o = engine().CreateObject("LastMoveMark", gameObject());
  o->AddComponent<platform::MeshRenderer>(dot)->order = 3;  // over the discs
  o->SetActive(false);
  dot_ = o;
}

void LastMoveMark::Update() {
  platform::GameObject* dot = dot_.get();
  const GameController* game = GameController::Instance();
  const BoardController* board = object().GetComponent<BoardController>();
  if (!dot || !game || !board) return;
  const std::string& moves = game->moves();
  const std::optional<Position> last =
      moves.size() >= 2 ? ParseSquare(std::string_view(moves).substr(moves.size() - 2))
                        : std::nullopt;
  const bool shown = last && board->GetChildStone(last->row, last->col);
  dot->SetActive(shown);
  if (shown)
    dot->localPosition =
        board->SquareLocalPosition(last->row, last->col) + platform::Vec3{0, ABOVE_DISC, 0};
}

}  // namespace reversi::game
