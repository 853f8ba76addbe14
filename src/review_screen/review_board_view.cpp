#include "review_screen/review_board_view.h"

#include <string>

namespace reversi::review_screen {
namespace {

using platform::Color;

const Color FRAME = Color::Rgb(0x0b2a21);
const Color SQUARE = Color::Rgb(0x1f7a4d);
const Color LINE = Color::Rgb(0x0f4a2e);
const Color LABEL = Color::Rgb(0xcfe8dc);
const Color BLACK = Color::Rgb(0x111111);
const Color WHITE = Color::Rgb(0xf2f2f2);
const Color BEST = Color::Rgb(0xf2c14e);

}  // namespace

platform::Vec2 ReviewBoardView::SquareCentre(Position p) const {
  const float step = size / 8;
  return {-size / 2 + step * (static_cast<float>(p.col) + 0.5f),
          size / 2 - step * (static_cast<float>(p.row) + 0.5f)};
}

void ReviewBoardView::Draw(platform::DrawContext& dc) {
  const platform::Mat4 m = object().LocalToWorld();
  const float step = size / 8;
  dc.FillRect2D(m, {0, 0}, {size + 30, size + 30}, FRAME, order);
  dc.FillRect2D(m, {0, 0}, {size, size}, LINE, order + 1);
  platform::TextStyle label;
  label.size = 15;
  for (int i = 0; i < 8; ++i) {
    const std::string file(1, static_cast<char>('a' + i)), rank(1, static_cast<char>('1' + i));
    dc.Text2D(m, {SquareCentre({0, i}).x, size / 2 + 8}, file, label, LABEL, order + 1);
    dc.Text2D(m, {-size / 2 - 8, SquareCentre({i, 0}).y}, rank, label, LABEL, order + 1);
  }
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      const platform::Vec2 c = SquareCentre({row, col});
      const bool isPlayed = played && played->row == row && played->col == col;
      // The move's square: a frame in its class's colour around the disc.
      if (isPlayed) dc.FillRect2D(m, c, {step - 1, step - 1}, playedColour, order + 2);
      dc.FillRect2D(m, c, {step - (isPlayed ? 9 : 2), step - (isPlayed ? 9 : 2)}, SQUARE,
                    order + 3);
      const Stone stone = position.board.GetStone(row, col);
      if (stone == Stone::NONE) continue;
      dc.Ellipse2D(m, c, {step * 0.4f, step * 0.4f}, stone == Stone::BLACK ? BLACK : WHITE,
                   order + 4);
    }
  }
  if (best && (!played || best->row != played->row || best->col != played->col)) {
    const platform::Vec2 c = SquareCentre(*best);
    dc.Ellipse2D(m, c, {step * 0.22f, step * 0.22f}, FRAME, order + 4);
    dc.Ellipse2D(m, c, {step * 0.17f, step * 0.17f}, BEST, order + 5);
  }
}

}  // namespace reversi::review_screen
