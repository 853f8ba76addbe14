/*
 * Draws the position in flat layers around the centre of the view's object: frame, line colour,
 * squares, discs, then the best-move dot. The public members are inputs that the owner may change
 * between drawings; nothing derived from them is kept. SquareCentre is the one place that maps
 * rows and columns to canvas units, and labels, squares and marks all use it.
 */
#include "review_screen/review_board_view.h"

#include <string>

#include "layout/kit.h"

namespace reversi::review_screen {

ReviewBoardView::Look ReviewBoardView::Look::FromTheme() {
  using layout::ThemeColour;
  using layout::ThemeNumber;
  // The values are matched to Look's members by position, so a member added or moved there must be
  // added or moved here too.
  return {ThemeColour("reviewScreen.board.frame"),
          ThemeColour("reviewScreen.board.square"),
          ThemeColour("reviewScreen.board.line"),
          ThemeColour("text.soft"),
          ThemeColour("reviewScreen.disc.black"),
          ThemeColour("reviewScreen.disc.white"),
          ThemeColour("gold"),
          ThemeNumber("reviewScreen.board.margin"),
          ThemeNumber("reviewScreen.board.font"),
          ThemeNumber("reviewScreen.board.labelGap"),
          ThemeNumber("reviewScreen.board.gap"),
          ThemeNumber("reviewScreen.board.ring"),
          ThemeNumber("reviewScreen.board.edge"),
          ThemeNumber("reviewScreen.disc"),
          ThemeNumber("reviewScreen.best.rim"),
          ThemeNumber("reviewScreen.best.dot")};
}

// Row 0 is at the top and y grows upwards, hence the opposite signs. With a size of 800 a step is
// 100, so row 0, column 0 is centred at (-350, 350) and row 7, column 7 at (350, -350).
platform::Vec2 ReviewBoardView::SquareCentre(Position p) const {
  const float step = size / 8;
  return {-size / 2 + step * (static_cast<float>(p.col) + 0.5f),
          size / 2 - step * (static_cast<float>(p.row) + 0.5f)};
}

void ReviewBoardView::Draw(platform::DrawContext& dc) {
  if (!look_) look_ = Look::FromTheme();
  const Look& k = *look_;
  const platform::Mat4 m = object().LocalToWorld();
  const float step = size / 8;
  // The margin is added to the whole side, so half of it shows at each edge.
  dc.FillRect2D(m, {}, {size + k.margin, size + k.margin}, k.frame, order);
  // The lines are not drawn one by one: the whole board is filled with their colour, and the
  // smaller squares laid on top leave the gaps showing.
  dc.FillRect2D(m, {}, {size, size}, k.line, order + 1);
  platform::TextStyle label;
  label.size = k.font;
  for (int i = 0; i < 8; ++i) {
    // Files run a to h with the columns, ranks 1 to 8 downwards with the rows.
    const std::string file(1, static_cast<char>('a' + i)), rank(1, static_cast<char>('1' + i));
    dc.Text2D(m, {SquareCentre({0, i}).x, size / 2 + k.labelGap}, file, label, k.label, order + 1);
    dc.Text2D(m, {-size / 2 - k.labelGap, SquareCentre({i, 0}).y}, rank, label, k.label, order + 1);
  }
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      const platform::Vec2 c = SquareCentre({row, col});
      const bool isPlayed = played && played->row == row && played->col == col;
      // The move's square: a frame in its class's colour around the disc.
      if (isPlayed) dc.FillRect2D(m, c, {step - k.edge, step - k.edge}, playedColour, order + 2);
      // The played square is inset by the ring's amount instead of the gap's, so the colour laid
      // under it shows as a band as far as ring exceeds edge.
      const float inset = isPlayed ? k.ring : k.gap;
      dc.FillRect2D(m, c, {step - inset, step - inset}, k.square, order + 3);
      const Stone stone = position.board.GetStone(row, col);
      if (stone == Stone::NONE) continue;
      dc.Ellipse2D(m, c, {step * k.disc, step * k.disc}, stone == Stone::BLACK ? k.black : k.white,
                   order + 4);
    }
  }
  // When the best move was played its square already carries the class colour. Otherwise the best
  // square is still empty after the move, so the rim can share the discs' layer.
  if (best && (!played || best->row != played->row || best->col != played->col)) {
    const platform::Vec2 c = SquareCentre(*best);
    dc.Ellipse2D(m, c, {step * k.bestRim, step * k.bestRim}, k.frame, order + 4);
    dc.Ellipse2D(m, c, {step * k.bestDot, step * k.bestDot}, k.best, order + 5);
  }
}

}  // namespace reversi::review_screen
