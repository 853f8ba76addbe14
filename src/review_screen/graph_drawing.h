#pragma once
// The review graph drawn into a rectangle of the 2D layer: lines every 16
// discs with their labels, black's value after each move as a line, exact
// points as small squares, mistakes and blunders as dots ringed in the
// colour of the side that made them, and optionally the move shown. The
// review screen and `reversi-cli review --png` draw it alike.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/render.h"
#include "review/review_graph.h"

namespace reversi::review_screen {

struct GraphFrame {
  float left = 0, right = 0, top = 0, bottom = 0;  // the plot, in canvas units
  float scale = 1;        // of the line, the marks and the labels (1: a 1920 x 960 picture)
  int order{};            // the lowest drawing order used
  bool plyLabels = true;  // the move numbers under the plot
};

// The x of the plot for a ply of `moves`, and the ply nearest to an x.
float PlyX(const GraphFrame& frame, std::size_t ply, std::size_t moves);
std::size_t PlyAt(const GraphFrame& frame, float x, std::size_t moves);

void DrawReviewGraph(platform::DrawContext& dc, const platform::Mat4& m, const GraphFrame& frame,
                     const std::vector<review::GraphPoint>& points, std::size_t moves,
                     std::optional<std::size_t> shownPly = std::nullopt);

}  // namespace reversi::review_screen
