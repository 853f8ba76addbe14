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
  float size{};  // the board's side, in canvas units (the layout's)
  int order{};
  BoardSetup position;
  std::optional<Position> played;
  std::optional<Position> best;  // drawn only when it differs from `played`
  platform::Color playedColour;

  void Draw(platform::DrawContext& dc) override;
  // The centre of a square, relative to the view's object.
  platform::Vec2 SquareCentre(Position p) const;

 private:
  // The colours and sizes of the drawing, from the theme (read on the first drawing).
  struct Look {
    platform::Color frame, square, line, label, black, white, best;
    float margin, font, labelGap;
    float gap, ring, edge;  // the square's insets: beside the lines, in the ring, of the ring
    float disc, bestRim, bestDot;  // radii in squares
    static Look FromTheme();
  };
  std::optional<Look> look_;
};

}  // namespace reversi::review_screen
