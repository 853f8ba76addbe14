// Draws the review graph as one component of a headless engine: a frame
// with lines every 16 discs, black's value after each move as a line,
// exact points as small squares, mistakes and blunders as dots.
#include "cli/review_graph_png.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "review/review_graph.h"

namespace reversi::cli {
namespace {

using platform::Color;
using platform::Vec2;

constexpr int WIDTH = 1200, HEIGHT = 600;
// The canvas is 960 units high whatever the surface: 1920 x 960 here.
constexpr float HALF_W = 960.0f, HALF_H = 480.0f;
constexpr float LEFT = -HALF_W + 130, RIGHT = HALF_W - 50;
constexpr float TOP = HALF_H - 90, BOTTOM = -HALF_H + 90;
constexpr float LINE = 5.0f;

const Color BACKGROUND = Color::Rgb(0x1d3b2a);
const Color GRID = Color::Rgb(0x3f6b52);
const Color TEXT = Color::Rgb(0xe8efe9);
const Color VALUE = Color::Rgb(0xf4d35e);
const Color MISTAKE = Color::Rgb(0xff9f1c);
const Color BLUNDER = Color::Rgb(0xe63946);

Vec2 At(double x, double y) {
  return {LEFT + static_cast<float>(x) * (RIGHT - LEFT),
          (TOP + BOTTOM) / 2 + static_cast<float>(y) * (TOP - BOTTOM) / 2};
}

class GraphView final : public platform::Component {
 public:
  GraphView(std::vector<review::GraphPoint> points, std::size_t moves)
      : points_(std::move(points)), moves_(std::max<std::size_t>(moves, 1)) {}

  void Draw(platform::DrawContext& dc) override {
    const platform::Mat4 m;  // identity: canvas units
    dc.FillRect2D(m, {0, 0}, {2 * HALF_W, 2 * HALF_H}, BACKGROUND, 0);
    platform::TextStyle label;
    label.size = 30;
    label.align = platform::TextStyle::Align::Right;
    for (int v = -64; v <= 64; v += 16) {
      const Vec2 a = At(0, v / 64.0), b = At(1, v / 64.0);
      dc.FillRect2D(m, {(a.x + b.x) / 2, a.y}, {b.x - a.x, v == 0 ? 3.0f : 1.5f}, GRID, 1);
      char text[8];
      std::snprintf(text, sizeof text, v > 0 ? "%+d" : "%d", v);
      dc.Text2D(m, {LEFT - 16, a.y}, text, label, TEXT, 1);
    }
    label.align = platform::TextStyle::Align::Center;
    dc.Text2D(m, {0, TOP + 50}, "black's value after each move (discs; squares: exact)", label,
              TEXT, 1);
    const std::size_t step = moves_ > 20 ? 10 : 2;
    for (std::size_t ply = step; ply <= moves_; ply += step) {
      const double x = static_cast<double>(ply) / static_cast<double>(moves_);
      dc.Text2D(m, {At(x, -1).x, BOTTOM - 36}, std::to_string(ply), label, TEXT, 1);
    }
    for (std::size_t i = 1; i < points_.size(); ++i) Segment(dc, m, points_[i - 1], points_[i]);
    for (const review::GraphPoint& p : points_) Mark(dc, m, p);
  }

 private:
  static void Segment(platform::DrawContext& dc, const platform::Mat4& m,
                      const review::GraphPoint& a, const review::GraphPoint& b) {
    const Vec2 p = At(a.x, a.y), q = At(b.x, b.y);
    const float dx = q.x - p.x, dy = q.y - p.y;
    const float length = std::max(std::sqrt(dx * dx + dy * dy), 1e-3f);
    const Vec2 n{-dy / length * LINE / 2, dx / length * LINE / 2};
    const Vec2 quad[6] = {{p.x + n.x, p.y + n.y}, {q.x + n.x, q.y + n.y}, {q.x - n.x, q.y - n.y},
                          {p.x + n.x, p.y + n.y}, {q.x - n.x, q.y - n.y}, {p.x - n.x, p.y - n.y}};
    const Color colours[6] = {VALUE, VALUE, VALUE, VALUE, VALUE, VALUE};
    dc.Triangles2D(m, quad, colours, 6, 2);
  }

  static void Mark(platform::DrawContext& dc, const platform::Mat4& m,
                   const review::GraphPoint& p) {
    const Vec2 c = At(p.x, p.y);
    if (p.exact) dc.FillRect2D(m, c, {11, 11}, VALUE, 3);
    if (!p.error) return;
    // The dot in the class's colour, ringed in the colour of the side that erred.
    dc.Ellipse2D(m, c, {17, 17}, p.byBlack ? Color::Rgb(0x111111) : Color::Rgb(0xf5f5f5), 4);
    dc.Ellipse2D(m, c, {12, 12}, *p.error == review::MoveClass::BLUNDER ? BLUNDER : MISTAKE, 5);
  }

  std::vector<review::GraphPoint> points_;
  std::size_t moves_;
};

}  // namespace

bool WriteGraphPng(const review::Reviews& reviews, const std::string& path) {
  platform::PrepareHeadlessEnvironment();
  platform::Engine engine;
  platform::HeadlessBackend backend(engine, WIDTH, HEIGHT);
  if (!backend.ok()) return false;
  engine.CreateObject("Graph")->AddComponent<GraphView>(review::GraphOf(reviews), reviews.size());
  if (!backend.SavePng(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace reversi::cli
