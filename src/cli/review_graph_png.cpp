// Draws the review graph as one component of a headless engine, on a
// background with its caption.
#include "cli/review_graph_png.h"

#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "review/review_graph.h"
#include "review_screen/graph_drawing.h"

namespace reversi::cli {
namespace {

// Surface size in pixels. It has the canvas's 2:1 shape, so one unit is 0.625 pixel in both
// directions and nothing is stretched.
constexpr int WIDTH = 1200, HEIGHT = 600;
// The canvas is 960 units high whatever the surface: 1920 x 960 here.
constexpr float HALF_W = 960.0f, HALF_H = 480.0f;
// The plot area runs from x -830 to 910 and from y -390 to 390. The wider left margin is 130 units
// against 50 on the right, and the caption at TOP + 50 = 440 falls in the 90-unit band above the
// plot.
constexpr float LEFT = -HALF_W + 130, RIGHT = HALF_W - 50;
constexpr float TOP = HALF_H - 90, BOTTOM = -HALF_H + 90;

const platform::Color BACKGROUND = platform::Color::Rgb(0x1d3b2a);
const platform::Color TEXT = platform::Color::Rgb(0xe8efe9);

class GraphView final : public platform::Component {
 public:
  GraphView(std::vector<review::GraphPoint> points, std::size_t moves)
      : points_(std::move(points)), moves_(moves) {}

  void Draw(platform::DrawContext& dc) override {
    const platform::Mat4 m;  // identity: canvas units
    dc.FillRect2D(m, {0, 0}, {2 * HALF_W, 2 * HALF_H}, BACKGROUND, 0);
    platform::TextStyle label;
    label.size = 30;
    dc.Text2D(m, {0, TOP + 50}, "black's value after each move (discs; squares: exact)", label,
              TEXT, 1);
    review_screen::DrawReviewGraph(dc, m, {LEFT, RIGHT, TOP, BOTTOM}, points_, moves_);
  }

 private:
  std::vector<review::GraphPoint> points_;
  std::size_t moves_;
};

}  // namespace

// The backend is built on the engine, so the engine is declared first and destroyed last. The
// graph component has to be attached before SavePng, or the picture would lack it.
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
