/*
 * Encodes the rows, the columns and the two long diagonals as base-three numbers and recognises
 * disc shapes by comparing them with constants. SetIndex reads the board and fills every stored
 * number, in normal and in mirrored order; the queries then use the stored numbers alone. They
 * describe the board as it was at the last SetIndex, which the constructor runs once and which
 * must run again before a later change can show. A comparison covers all eight squares, so a shape
 * matches only when the rest of its line fits too.
 */
#include "tactics/reversi_index.h"

namespace reversi::tactics {
namespace {

using Direction = ReversiIndex::Direction;

// Square at position p of a direction's edge line (normal reading).
Position EdgeSquare(Direction direction, int p) {
  switch (direction) {
    case Direction::TOP:
      return {0, p};
    case Direction::LEFT:
      return {p, 0};
    case Direction::RIGHT:
      return {p, 7};
    // BOTTOM is handled here. An invalid direction would be too, but CheckEdge turns it away
    // first.
    default:
      return {7, p};
  }
}

// One edge shape: its values (black and white forms) and the positions it covers.
struct EdgeShape {
  int black;
  int white;
  Edge edge;
  int first;  // positions first..last, in increasing order
  int last;
};

// Doubling a number whose digits are 0 and 1 turns each 1 into a 2 without a carry, so twice the
// black form is the same shape in white.
constexpr std::array<EdgeShape, 5> EDGE_SHAPES = {{
    {ReversiIndex::PUTTERN_BLOCK, 2 * ReversiIndex::PUTTERN_BLOCK, Edge::BLOCK, 2, 5},
    {ReversiIndex::PUTTERN_WING1, 2 * ReversiIndex::PUTTERN_WING1, Edge::WING, 2, 6},
    {ReversiIndex::PUTTERN_WING2, 2 * ReversiIndex::PUTTERN_WING2, Edge::WING, 1, 5},
    {ReversiIndex::PUTTERN_MOUNT, 2 * ReversiIndex::PUTTERN_MOUNT, Edge::MOUNT, 1, 6},
    {ReversiIndex::PUTTERN_BOMB1, ReversiIndex::PUTTERN_BOMB2, Edge::BOMB, 2, 5},
}};

// A diagonal line of five: the value (black form) and its squares in order.
struct DiagonalLine {
  bool isUpto;
  int black;
  std::array<Position, 5> squares;
};

constexpr std::array<DiagonalLine, 4> DIAGONAL_LINES = {{
    {true, ReversiIndex::PUTTERN_WING1, {{{5, 2}, {4, 3}, {3, 4}, {2, 5}, {1, 6}}}},
    {true, ReversiIndex::PUTTERN_WING2, {{{6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}}}},
    {false, ReversiIndex::PUTTERN_WING1, {{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}}},
    {false, ReversiIndex::PUTTERN_WING2, {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}},
}};

bool IsEdgeDirection(Direction direction) {
  const auto d = static_cast<std::int32_t>(direction);
  return d >= 0 && d < static_cast<std::int32_t>(Direction::COUNT);
}

}  // namespace

ReversiIndex::ReversiIndex(const Reversi& reversi) : reversi(reversi) { SetIndex(); }

// The first square read becomes the highest digit. A lone stone of value 1 in column 6 makes that
// row's `horizontal` 3 and its `symmetryHorizontal` 3^6 = 729, so one constant can be tested from
// either end.
void ReversiIndex::SetIndex() {
  auto digit = [this](int row, int col) { return static_cast<int>(reversi.GetStone(row, col)); };
  for (int i = 0; i < 8; ++i) {
    int h = 0, sh = 0, v = 0, sv = 0;
    for (int j = 0; j < 8; ++j) {
      h = h * 3 + digit(i, j);
      sh = sh * 3 + digit(i, 7 - j);
      v = v * 3 + digit(j, i);
      sv = sv * 3 + digit(7 - j, i);
    }
    horizontal[i] = h;
    symmetryHorizontal[i] = sh;
    vertical[i] = v;
    symmetryVertical[i] = sv;
  }
  int up = 0, sup = 0, down = 0, sdown = 0;
  for (int j = 0; j < 8; ++j) {
    up = up * 3 + digit(7 - j, j);
    sup = sup * 3 + digit(j, 7 - j);
    down = down * 3 + digit(j, j);
    sdown = sdown * 3 + digit(7 - j, 7 - j);
  }
  // LineThrough relies on this order: entry 0 runs from (7, 0) up to (0, 7), entry 1 from (0, 0)
  // down to (7, 7).
  diagonal = {up, down};
  symmetryDiagonal = {sup, sdown};
}

int ReversiIndex::EdgeLine(Direction direction, bool isSymmetry) const {
  switch (direction) {
    case Direction::TOP:
      return isSymmetry ? symmetryHorizontal[0] : horizontal[0];
    case Direction::LEFT:
      return isSymmetry ? symmetryVertical[0] : vertical[0];
    case Direction::RIGHT:
      return isSymmetry ? symmetryVertical[7] : vertical[7];
    case Direction::BOTTOM:
      return isSymmetry ? symmetryHorizontal[7] : horizontal[7];
    default:
      return -1;
  }
}

Edge ReversiIndex::CheckEdge(Direction direction, OptionalPositions& emphasize) const {
  emphasize.reset();
  if (!IsEdgeDirection(direction)) return Edge::NONE;
  const int value = EdgeLine(direction, false);
  // The normal reading is enough here, because both wing forms have their own entry in the table.
  for (const EdgeShape& shape : EDGE_SHAPES) {
    if (value != shape.black && value != shape.white) continue;
    PositionList squares;
    for (int p = shape.first; p <= shape.last; ++p) squares.push_back(EdgeSquare(direction, p));
    emphasize = squares;
    return shape.edge;
  }
  return Edge::NONE;
}

bool ReversiIndex::IsNone(Direction direction) const {
  return IsEdgeDirection(direction) && EdgeLine(direction, false) == 0;
}

bool ReversiIndex::IsOnlyC(Direction direction, bool isBlack, bool isSymmetry) const {
  return IsEdgeDirection(direction) &&
         EdgeLine(direction, isSymmetry) == (isBlack ? PUTTERN_C : 2 * PUTTERN_C);
}

bool ReversiIndex::IsWing(Direction direction, bool isBlack, bool isSymmetry) const {
  return IsEdgeDirection(direction) &&
         EdgeLine(direction, isSymmetry) == (isBlack ? PUTTERN_WING1 : 2 * PUTTERN_WING1);
}

// On failure `emphasize` holds five default positions, not nullopt as after CheckEdge, so callers
// must go by the return value.
bool ReversiIndex::LineThrough(bool isUpto, OptionalPositions& emphasize) const {
  emphasize = PositionList{Position{}, Position{}, Position{}, Position{}, Position{}};
  const int value = diagonal[isUpto ? 0 : 1];
  for (const DiagonalLine& line : DIAGONAL_LINES) {
    if (line.isUpto != isUpto || (value != line.black && value != 2 * line.black)) continue;
    emphasize = PositionList{line.squares[0], line.squares[1], line.squares[2], line.squares[3],
                             line.squares[4]};
    return true;
  }
  return false;
}

}  // namespace reversi::tactics
