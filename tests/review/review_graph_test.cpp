/*
 * Turns reviews into graph points with GraphOf and checks their place, exactness and error mark.
 * Reviews hold values from the mover's side, while the graph shows black's side, so white's values
 * change sign on the way.
 */
#include "review/review_graph.h"

#include <gtest/gtest.h>

namespace reversi::review {
namespace {

// Loss and class are derived from the two values as in a real review, so a case cannot contradict
// itself. `value` is given from the mover's side.
MoveReview Move(int ply, bool black, double value, double bestValue, bool exact) {
  MoveReview m;
  m.ply = ply;
  m.isBlack = black;
  m.value = value;
  m.bestValue = bestValue;
  m.loss = bestValue - value;
  m.moveClass = ClassOfLoss(m.loss);
  m.exact = exact;
  return m;
}

TEST(ReviewGraphTest, PointsFollowBlacksValueAndMarkTheErrors) {
  const Reviews reviews = {Move(1, true, 4, 4, false),      // best: black +4
                           Move(2, false, -20, -4, false),  // white blunders: black +20
                           std::nullopt,                    // not analysed yet
                           Move(4, false, 80, 80, true)};   // beyond a wipe-out: held at -1
  const std::vector<GraphPoint> points = GraphOf(reviews);
  ASSERT_EQ(points.size(), 4u);
  struct Expected {
    int ply;
    double x, y;
    bool exact;
    std::optional<MoveClass> error;
  };
  // x is the ply divided by the number of moves, so ply 1 of 4 is 0.25. y is black's value over
  // 64: white's -20 becomes 20 / 64, and white's 80 would be -1.25 but is held at -1. Ply 3 has no
  // review and gives no point, and the start adds one at ply 0. Only the blunder carries an error
  // mark; best moves leave it empty.
  const Expected expected[] = {{0, 0.0, 4 / 64.0, false, std::nullopt},
                               {1, 0.25, 4 / 64.0, false, std::nullopt},
                               {2, 0.5, 20 / 64.0, false, MoveClass::BLUNDER},
                               {4, 1.0, -1.0, true, std::nullopt}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].ply, expected[i].ply) << i;
    EXPECT_DOUBLE_EQ(points[i].x, expected[i].x) << i;
    EXPECT_DOUBLE_EQ(points[i].y, expected[i].y) << i;
    EXPECT_EQ(points[i].exact, expected[i].exact) << i;
    EXPECT_EQ(points[i].error, expected[i].error) << i;
  }
  EXPECT_FALSE(points[2].byBlack);
}

// The start point depends on the review of the first move. A later move is still drawn by itself:
// white's -3 becomes 3 / 64 for black.
TEST(ReviewGraphTest, NoStartPointUntilTheFirstMoveIsAnalysed) {
  const Reviews reviews = {std::nullopt, Move(2, false, -3, -3, true)};
  const std::vector<GraphPoint> points = GraphOf(reviews);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].ply, 2);
  EXPECT_DOUBLE_EQ(points[0].y, 3 / 64.0);
}

}  // namespace
}  // namespace reversi::review
