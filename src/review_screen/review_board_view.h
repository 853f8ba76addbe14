#pragma once
// The reviewed position drawn flat in the 2D layer: the board with its
// coordinates, the discs, the square of the move shown ringed in its
// class's colour and the best move as a gold dot.
#include <optional>

#include "platform/object.h"
#include "platform/render.h"
#include "rules/notation.h"

namespace reversi::review_screen {

class ReviewBoardView : public platform::Component {
 public:
  float size = 420;  // the board's side, in canvas units
  int order = 10;
  BoardSetup position;
  std::optional<Position> played;
  std::optional<Position> best;  // drawn only when it differs from `played`
  platform::Color playedColour = platform::Color::Rgb(0xffffff);

  void Draw(platform::DrawContext& dc) override;
  // The centre of a square, relative to the view's object.
  platform::Vec2 SquareCentre(Position p) const;
};

}  // namespace reversi::review_screen
