/*
 * Turns graph points into rectangles, triangles, ellipses and texts of the 2D layer. At maps graph
 * units into the frame, and everything placed on the plot goes through it, so the rules, the
 * curve, the marks and the cursor stay aligned. PlyAt goes the other way, from a canvas x to a
 * move number, for taps. Layers run from the frame's order + 1 for rules and labels to + 5 for the
 * error dots, so a caller must leave that range free.
 */
#include "review_screen/graph_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "layout/kit.h"

namespace reversi::review_screen {
namespace {

using layout::ThemeColour;
using layout::ThemeNumber;
using platform::Color;
using platform::Vec2;

// The graph's colours and sizes (at scale 1), from the theme.
struct GraphLook {
  // The members read the theme as the object is constructed, so one made per drawing picks up the
  // current theme.
  Color grid = ThemeColour("reviewScreen.graph.grid");
  Color text = ThemeColour("reviewScreen.graph.text");
  Color value = ThemeColour("reviewScreen.graph.value");
  Color mistake = ThemeColour("reviewScreen.class.mistake");
  Color blunder = ThemeColour("reviewScreen.graph.blunder");
  Color shown = ThemeColour("reviewScreen.graph.shown");
  Color ringBlack = ThemeColour("reviewScreen.graph.ring.black");
  Color ringWhite = ThemeColour("reviewScreen.graph.ring.white");
  float line = ThemeNumber("reviewScreen.graph.line");
  float exact = ThemeNumber("reviewScreen.graph.exact");
  float ring = ThemeNumber("reviewScreen.graph.ring");
  float dot = ThemeNumber("reviewScreen.graph.dot");
  float font = ThemeNumber("reviewScreen.graph.font");
  float labelGap = ThemeNumber("reviewScreen.graph.labelGap");
  float plyGap = ThemeNumber("reviewScreen.graph.plyGap");
  float axis = ThemeNumber("reviewScreen.graph.axis");
  float rule = ThemeNumber("reviewScreen.graph.rule");
  float thinnest = ThemeNumber("reviewScreen.graph.thinnest");
  float cursor = ThemeNumber("reviewScreen.graph.cursor");
};

// x runs from 0 at the left edge to 1 at the right, y from -1 at the bottom to 1 at the top, with
// 0 halfway. With top 100 and bottom -100, a y of 0.5 lands at 50.
Vec2 At(const GraphFrame& f, double x, double y) {
  return {f.left + static_cast<float>(x) * (f.right - f.left),
          (f.top + f.bottom) / 2 + static_cast<float>(y) * (f.top - f.bottom) / 2};
}

void Segment(platform::DrawContext& dc, const platform::Mat4& m, const GraphFrame& f,
             const GraphLook& look, Vec2 p, Vec2 q) {
  const float width = look.line * f.scale;
  const float dx = q.x - p.x, dy = q.y - p.y;
  // Two points may coincide; the floor keeps the division below from dividing by zero, and the
  // quad then has no area.
  const float length = std::max(std::sqrt(dx * dx + dy * dy), 1e-3f);
  // The normal of the segment, half a line width long. Adding it to and taking it from both ends
  // gives the four corners, drawn as two triangles.
  const Vec2 n{-dy / length * width / 2, dx / length * width / 2};
  const Vec2 quad[6] = {{p.x + n.x, p.y + n.y}, {q.x + n.x, q.y + n.y}, {q.x - n.x, q.y - n.y},
                        {p.x + n.x, p.y + n.y}, {q.x - n.x, q.y - n.y}, {p.x - n.x, p.y - n.y}};
  const Color colours[6] = {look.value, look.value, look.value, look.value, look.value, look.value};
  dc.Triangles2D(m, quad, colours, 6, f.order + 2);
}

void Mark(platform::DrawContext& dc, const platform::Mat4& m, const GraphFrame& f,
          const GraphLook& look, const review::GraphPoint& p) {
  const Vec2 c = At(f, p.x, p.y);
  const float s = f.scale;
  if (p.exact) dc.FillRect2D(m, c, {look.exact * s, look.exact * s}, look.value, f.order + 3);
  // Exactness and error are independent marks: a point may have either, both or none.
  if (!p.error) return;
  dc.Ellipse2D(m, c, {look.ring * s, look.ring * s}, p.byBlack ? look.ringBlack : look.ringWhite,
               f.order + 4);
  // Drawn over the ring, so the ring's colour shows just where it reaches beyond the dot.
  dc.Ellipse2D(m, c, {look.dot * s, look.dot * s},
               *p.error == review::MoveClass::BLUNDER ? look.blunder : look.mistake, f.order + 5);
}

}  // namespace

// Uses the same ply / moves ratio as the points' x, so the cursor and the labels fall on the
// points. A game without moves counts as one, to avoid dividing by zero.
float PlyX(const GraphFrame& frame, std::size_t ply, std::size_t moves) {
  return At(frame, static_cast<double>(ply) / static_cast<double>(std::max<std::size_t>(moves, 1)),
            0)
      .x;
}

// The inverse of PlyX. An x outside the plot is held to the nearer end, and the rest rounds to the
// nearest move: with 60 moves, 0.26 of the width is 15.6, so move 16. The frame must have a width
// other than zero.
std::size_t PlyAt(const GraphFrame& frame, float x, std::size_t moves) {
  const float t = (x - frame.left) / (frame.right - frame.left);
  const long ply = std::lround(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(moves));
  return static_cast<std::size_t>(ply);
}

void DrawReviewGraph(platform::DrawContext& dc, const platform::Mat4& m, const GraphFrame& f,
                     const std::vector<review::GraphPoint>& points, std::size_t moves,
                     std::optional<std::size_t> shownPly) {
  moves = std::max<std::size_t>(moves, 1);
  const GraphLook look;
  platform::TextStyle label;
  label.size = look.font * f.scale;
  label.align = platform::TextStyle::Align::Right;
  for (int v = -64; v <= 64; v += 16) {
    const Vec2 a = At(f, 0, v / 64.0), b = At(f, 1, v / 64.0);
    // The thickness shrinks with the scale, but not below the thinnest factor, so that the rules
    // of a small graph stay visible.
    dc.FillRect2D(m, {(a.x + b.x) / 2, a.y},
                  {b.x - a.x, (v == 0 ? look.axis : look.rule) * std::max(f.scale, look.thinnest)},
                  look.grid, f.order + 1);
    if (f.scale < 1 && v % 32 != 0) continue;  // a small graph labels every other line
    char text[8];
    // Zero is written without a sign, the values above it with a plus.
    std::snprintf(text, sizeof text, v > 0 ? "%+d" : "%d", v);
    dc.Text2D(m, {f.left - look.labelGap * f.scale, a.y}, text, label, look.text, f.order + 1);
  }
  if (shownPly) {
    // A ply past the end is held at the last move. The cursor's width is not scaled with the
    // frame.
    const float x = PlyX(f, std::min(*shownPly, moves), moves);
    dc.FillRect2D(m, {x, (f.top + f.bottom) / 2}, {look.cursor, f.top - f.bottom}, look.shown,
                  f.order + 1);
  }
  label.align = platform::TextStyle::Align::Center;
  if (f.plyLabels) {
    // Long games are labelled every ten moves, short ones every two: 60 moves give 10, 20 to 60,
    // and 20 moves give 2, 4 to 20.
    const std::size_t step = moves > 20 ? 10 : 2;
    for (std::size_t ply = step; ply <= moves; ply += step)
      dc.Text2D(m, {PlyX(f, ply, moves), f.bottom - look.plyGap * f.scale}, std::to_string(ply),
                label, look.text, f.order + 1);
  }
  // Starting at 1 makes an empty list or a single point draw no line. Neighbours in the list are
  // joined even when moves not analysed lie between them.
  for (std::size_t i = 1; i < points.size(); ++i)
    Segment(dc, m, f, look, At(f, points[i - 1].x, points[i - 1].y),
            At(f, points[i].x, points[i].y));
  for (const review::GraphPoint& p : points) Mark(dc, m, f, look, p);
}

}  // namespace reversi::review_screen
