/*
 * Projects points on the board's frame through the main camera to the canvas and puts text labels
 * there. The builder creates eight letters and eight numbers, and Update moves or hides them every
 * frame, so they follow any change of camera or preference.
 */
#include "game/board_coordinates.h"

#include <string>

#include "game/board_controller.h"
#include "game/preferences_holder.h"
#include "layout/kit.h"
#include "platform/camera.h"

namespace reversi::game {

namespace {

// Three quarters of a square beyond the outer squares' centres: on the frame.
constexpr float OUTSIDE = 0.75f;

// The canvas point beyond `edge` on the line from `inner` through it.
platform::Vec2 Beyond(const platform::GameObject* edge, const platform::GameObject* inner,
                      const platform::Camera& camera) {
  // Continues the step from the inner to the outer centre. With centres at 1.0 and 1.4 the label
  // goes to 1.4 + 0.4 * 0.75 = 1.7, just past the square's edge at 1.6.
  const platform::Vec3 at = edge->position() + (edge->position() - inner->position()) * OUTSIDE;
  const platform::Vec3 screen = camera.WorldToScreenPoint(at);
  return platform::ScreenToCanvas({screen.x, screen.y});
}

void Place(platform::Text* text, platform::Vec2 at, bool shown) {
  if (!text) return;
  text->enabled = shown;
  text->object().localPosition = {at.x, at.y, 0};
}

}  // namespace

void BoardCoordinates::Update() {
  const BoardController* board = BoardController::Instance();
  const platform::Camera* camera = platform::Camera::Main();
  // Square (7,7) is the last one built, so its presence shows that the whole grid is there. Beyond
  // uses its squares without a null check and relies on this.
  const bool shown = Preferences().coordinates && board && camera && board->Square(7, 7);
  for (int i = 0; i < 8; ++i) {
    platform::Text* letter = letters[static_cast<size_t>(i)].get();
    platform::Text* number = numbers[static_cast<size_t>(i)].get();
    if (!shown) {
      Place(letter, {}, false);
      Place(number, {}, false);
      continue;
    }
    Place(letter, Beyond(board->Square(0, i), board->Square(1, i), *camera), true);
    Place(number, Beyond(board->Square(i, 0), board->Square(i, 1), *camera), true);
  }
}

void BuildBoardCoordinates(platform::Engine& e, platform::GameObject* ui) {
  platform::GameObject* o = e.CreateObject("BoardCoordinates", ui);
  auto* coordinates = o->AddComponent<BoardCoordinates>();
  const float size = layout::ThemeNumber("board3d.coordinates.font");
  const platform::Color colour = layout::ThemeColour("board3d.coordinates");
  const int order = static_cast<int>(layout::ThemeNumber("board3d.coordinates.order"));
  auto label = [&](const std::string& text) {
    platform::GameObject* t =
        platform::CreateText(e, "Coordinate" + text, o, {}, text, size, colour);
    auto* component = t->GetComponent<platform::Text>();
    component->order = order;  // under the panels and dialogs
    component->style.bold = true;
    return platform::Handle<platform::Text>(component);
  };
  for (int i = 0; i < 8; ++i) {
    coordinates->letters.push_back(label(std::string(1, static_cast<char>('a' + i))));
    coordinates->numbers.push_back(label(std::to_string(i + 1)));
  }
  // Places or hides the labels at once, so they do not wait at the origin for the first frame's
  // update.
  coordinates->Update();
}

}  // namespace reversi::game
