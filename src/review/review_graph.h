#pragma once
// The graph of a reviewed game: black's value after each move, with the
// exact points and the mistakes and blunders marked; in units of the graph
// (x from 0 at the start to 1 after the last move, y from -1 for a white
// wipe-out to +1 for a black one), for whatever draws it.
#include <optional>
#include <vector>

#include "review/game_review.h"

namespace reversi::review {

struct GraphPoint {
  int ply = 0;  // 0: the start
  double x = 0.0;
  double y = 0.0;  // black's value / 64, held within [-1, 1]
  bool exact = false;
  // A mistake or a blunder of the side that moved.
  std::optional<MoveClass> error;
  bool byBlack = true;
};

// The analysed moves as points, the start's value first when the first move
// is analysed; the moves not analysed yet are left out.
std::vector<GraphPoint> GraphOf(const Reviews& reviews);

}  // namespace reversi::review
