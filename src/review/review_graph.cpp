// Graph points of a review.
#include "review/review_graph.h"

#include <algorithm>

namespace reversi::review {

namespace {

constexpr double FULL_SCALE = 64.0;  // a wipe-out

double Scaled(double value) { return std::clamp(value / FULL_SCALE, -1.0, 1.0); }

}  // namespace

std::vector<GraphPoint> GraphOf(const Reviews& reviews) {
  std::vector<GraphPoint> points;
  // At least 1, so the division below holds for an empty list.
  const double n = static_cast<double>(std::max<std::size_t>(reviews.size(), 1));
  if (!reviews.empty() && reviews.front()) {
    const MoveReview& first = *reviews.front();
    // Values are for the side that moves, so white's is negated. Before the first move, the best
    // value is the position's value.
    const double black = first.isBlack ? first.bestValue : -first.bestValue;
    points.push_back({0, 0.0, Scaled(black), first.exact, std::nullopt, first.isBlack});
  }
  for (std::size_t i = 0; i < reviews.size(); ++i) {
    if (!reviews[i]) continue;
    const MoveReview& m = *reviews[i];
    // x follows the index in the whole list, so skipped moves leave their gap: of 60 moves, the
    // 30th is at 0.5.
    GraphPoint p{
        m.ply,    static_cast<double>(i + 1) / n, Scaled(BlackValueAfter(m)), m.exact, std::nullopt,
        m.isBlack};
    if (m.moveClass >= MoveClass::MISTAKE) p.error = m.moveClass;
    points.push_back(p);
  }
  return points;
}

}  // namespace reversi::review
