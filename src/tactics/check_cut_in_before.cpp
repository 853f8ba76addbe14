// The tests made on the position before a move, in their fixed order.
#include "tactics/board_bits.h"
#include "tactics/check_cut_in.h"
#include "tactics/x_squares.h"

namespace reversi::tactics {
namespace {

using Direction = ReversiIndex::Direction;
using namespace board_bits;

bool IsEdgeLine(int line) { return line == 0 || line == 7; }

// The edge line through a move on an edge: the top or bottom row for a move
// on row 0 or 7 (corners included), else the left or right column.
struct EdgeLine {
  bool onRow;
  int fixed;  // the row (onRow) or the column
  int along;  // the move's position along the line
  Bits mask;
  Direction direction;
  Position Square(int q) const { return onRow ? Position(fixed, q) : Position(q, fixed); }
};

// The row is tested first, so a corner gets its row, never its column. Both masks number the
// squares row * 8 + col: a move at (7, 3) has along 3 and bits 56 to 63. A move off the edge gives
// nullopt, which callers must test before using a field.
std::optional<EdgeLine> EdgeLineOf(int row, int col) {
  if (IsEdgeLine(row)) {
    return EdgeLine{true, row, col, Bits{0xff} << (row * 8),
                    row == 0 ? Direction::TOP : Direction::BOTTOM};
  }
  if (IsEdgeLine(col)) {
    return EdgeLine{false, col, row, 0x0101010101010101ULL << col,
                    col == 0 ? Direction::LEFT : Direction::RIGHT};
  }
  return std::nullopt;
}

CutInInfo Candidate(Tactics tactics, Situation situation, bool isLarge,
                    OptionalPositions emphasize = std::nullopt) {
  return {tactics, std::move(emphasize), isLarge, situation, Edge::NONE};
}

// An edge move at one of the given positions along an edge that was empty.
bool IsPutOnEmptyEdge(const ReversiIndex& indexes, int row, int col, int a, int b) {
  const auto edge = EdgeLineOf(row, col);
  return edge && (edge->along == a || edge->along == b) && indexes.IsNone(edge->direction);
}

}  // namespace

// Call this once per move, before the disc is placed: the region tests count the move's own square
// as empty. It also changes state, since IsBreak updates the opponent's wall and the swindle step
// rewrites the mover's pending square, so a second call for the same move can answer differently.
void CheckCutIn::CheckCutInBeforeUpdate(int row, int col, bool isBlackTurn,
                                        const PositionList& flipPositions,
                                        std::vector<CutInInfo>& cutInList, int turnCount) {
  auto add = [&](Tactics tactics, Situation situation, bool isLarge,
                 OptionalPositions emphasize = std::nullopt) {
    cutInList.push_back(Candidate(tactics, situation, isLarge, std::move(emphasize)));
  };
  // Shared by the tests below; each one that takes it resets or refills it first, so squares from
  // an earlier test never reach a later candidate.
  OptionalPositions emphasize;

  if (flipPositions.size() == 1) add(Tactics::ONE, Situation::POSITIVE, false);
  if (IsDivide(row, col, flipPositions)) add(Tactics::DIVIDE, Situation::POSITIVE, false);
  if (IsBreak(flipPositions, isBlackTurn, emphasize)) {
    add(Tactics::BREAK, Situation::NEGATIVE, false, emphasize);
  }
  if (IsMiddle(row, col, flipPositions)) add(Tactics::MIDDLE, Situation::NEGATIVE, false);
  if (IsPutA(row, col)) add(Tactics::PUT_A, Situation::MIDDLE, false);
  if (IsPutB(row, col)) add(Tactics::PUT_B, Situation::MIDDLE, false);
  if (IsPutC(row, col)) add(Tactics::PUT_C, Situation::NEGATIVE, false);
  if (IsFollow(row, col, isBlackTurn, flipPositions, emphasize)) {
    add(Tactics::FOLLOW, Situation::POSITIVE, false, emphasize);
  }
  if (IsCounter(row, col, isBlackTurn, flipPositions, emphasize)) {
    add(Tactics::COUNTER, Situation::POSITIVE, false, emphasize);
  }
  if (IsMargin(row, col, isBlackTurn, flipPositions)) {
    add(Tactics::MARGIN, Situation::MIDDLE, false);
  }
  const auto moves = reversi.GetMobilityPositions(isBlackTurn);
  if (moves && moves->size() == 1) add(Tactics::SPECIFY, Situation::NEGATIVE, false);
  if (IsEven(row, col, turnCount)) add(Tactics::EVEN, Situation::POSITIVE, false);
  if (IsLast(row, col)) add(Tactics::LAST, Situation::POSITIVE, false);
  if (IsAttackC(row, col, isBlackTurn, emphasize)) {
    add(Tactics::ATTACK_C, Situation::POSITIVE, false, emphasize);
  }
  if (IsTwin(row, col, isBlackTurn, emphasize)) {
    add(Tactics::TWIN, Situation::MIDDLE, false, emphasize);
  }
  if (IsAttackWing(row, col, isBlackTurn, emphasize)) {
    add(Tactics::ATTACK_WING, Situation::POSITIVE, true, emphasize);
  }
  if (IsPutX(row, col)) add(Tactics::PUT_X, Situation::NEGATIVE, false);
  if (IsCorner(row, col)) add(Tactics::CORNER, Situation::POSITIVE, true);

  // The swindle check: the side's pending square is consumed or forgotten,
  // then the move may leave a new one.
  int& pending = SwindleOf(isBlackTurn);
  if (pending != -1) {
    // Squares are numbered 0 to 63, with -1 for none: a pending 63 matches a move at (7, 7), since
    // 7 * 8 + 7 = 63. The comparison must come before SetSwindlePosition, which overwrites the
    // same variable.
    if (row * 8 + col == pending) add(Tactics::REPEAT, Situation::POSITIVE, true);
    pending = -1;
  }
  SetSwindlePosition(row, col, isBlackTurn);
}

// The move's square is still empty on this board, so it is taken out of the empty set; otherwise a
// flipped disc beside it would always have an open neighbour.
bool CheckCutIn::IsDivide(int row, int col, const PositionList& flipPositions) const {
  const Bits open = Empty(reversi) & ~BitOf(row, col);
  return (Neighbours8(MaskOf(flipPositions)) & open) == 0;
}

// Takes the flipped squares out of the opponent's stored wall and reports a break when nothing
// remains or the remainder is no longer joined by straight steps. For a wall from (2, 1) to (2,
// 7), flipping (2, 4) leaves two groups of three, a break; flipping (2, 7) leaves six joined
// squares, which become the new wall; flipping (2, 6) and (2, 7) leaves five, and the wall is
// dropped.
bool CheckCutIn::IsBreak(const PositionList& flipPositions, bool isBlackTurn,
                         OptionalPositions& separator) {
  separator.reset();
  OptionalPositions& wall = WallOf(!isBlackTurn);
  if (!wall) return false;
  const std::vector<Position> w(wall->begin(), wall->end());
  const std::vector<Position> flips(flipPositions.begin(), flipPositions.end());
  std::vector<Position> rest;
  for (const Position& p : w) {
    if (!IncludePosition(p.row, p.col, flips)) {
      rest.push_back(p);
    }
  }
  if (rest.empty() || IsSeparated(rest)) {
    wall.reset();
    // `w` is a copy, so the wall's squares can still be read after the reset above.
    separator = GetIntersection(w, flips);
    return true;
  }
  if (rest.size() >= 6) {
    PositionList narrowed;
    for (const Position& p : rest) narrowed.push_back(p);
    wall = narrowed;
  } else {
    wall.reset();
  }
  return false;
}

// Holds for a move on row or column 1 or 6, outside their crossings, that flips a disc on that
// same line, also outside the crossings. A move at (1, 2) passes if it flips (1, 3), but not if it
// flips only (2, 3).
bool CheckCutIn::IsMiddle(int row, int col, const PositionList& flipPositions) const {
  if (IsEdgeLine(row) || IsEdgeLine(col)) return false;
  if (row == 1 || row == 6) {
    if (col == 1 || col == 6) return false;
    for (const Position& p : flipPositions) {
      if (p.row == row && p.col != 1 && p.col != 6) return true;
    }
    return false;
  }
  if (col == 1 || col == 6) {
    for (const Position& p : flipPositions) {
      if (p.col == col && p.row != 1 && p.row != 6) return true;
    }
  }
  return false;
}

bool CheckCutIn::IsPutA(int row, int col) const {
  return IsPutOnEmptyEdge(indexes, row, col, 2, 5);
}
bool CheckCutIn::IsPutB(int row, int col) const {
  return IsPutOnEmptyEdge(indexes, row, col, 3, 4);
}
bool CheckCutIn::IsPutC(int row, int col) const {
  return IsPutOnEmptyEdge(indexes, row, col, 1, 6);
}

// The edge must hold exactly one disc, an opponent's, right beside the move. For a move at (0, 3)
// and a disc at (0, 4), the empty (0, 2) is tried first, then the other side matches. On failure
// `emphasize` still holds the move and a default position, so go by the return value.
bool CheckCutIn::IsFollow(int row, int col, bool isBlackTurn, const PositionList& flipPositions,
                          OptionalPositions& emphasize) const {
  emphasize = PositionList{Position(row, col), Position{}};
  const auto edge = EdgeLineOf(row, col);
  if (!edge || edge->along < 2 || edge->along > 5) return false;
  if (Count(Occupied(reversi) & edge->mask) != 1) return false;
  Position neighbour = edge->Square(edge->along - 1);
  if (!IsOpponentDisc(neighbour.row, neighbour.col, isBlackTurn)) {
    neighbour = edge->Square(edge->along + 1);
    if (!IsOpponentDisc(neighbour.row, neighbour.col, isBlackTurn)) return false;
  }
  if (MaskOf(flipPositions) & edge->mask) return false;
  emphasize = PositionList{Position(row, col), neighbour};
  return true;
}

// Looks for the mover's own disc beside the move with an opponent's disc behind it, and no other
// disc on the edge. For a move at (0, 3), own (0, 2) and opponent (0, 1), the left walk passes
// position 2, stops at 1 and emphasizes (0, 1), (0, 2), (0, 3), from the far disc back to the
// move.
bool CheckCutIn::IsCounter(int row, int col, bool isBlackTurn, const PositionList& flipPositions,
                           OptionalPositions& emphasize) const {
  emphasize.reset();
  const auto edge = EdgeLineOf(row, col);
  if (!edge || edge->along < 2 || edge->along > 5) return false;
  if (Count(Occupied(reversi) & edge->mask) != 2) return false;
  const int p = edge->along;
  // One walk away from the move, to position `end`; true when it decides the test.
  auto walk = [&](int step, int end, bool& result) {
    // An `end` of 1 or 6 keeps the walk off the corners, so a disc there cannot decide the test.
    for (int q = p + step; q != end + step; q += step) {
      const Position s = edge->Square(q);
      const Stone stone = reversi.GetStone(s.row, s.col);
      if (stone == Stone::NONE) return false;
      if (stone == OwnStone(isBlackTurn)) continue;
      if (q == p + step) return false;  // an opponent's disc right beside the move
      result = (MaskOf(flipPositions) & edge->mask) == 0;
      if (result) {
        PositionList squares;
        for (int r = q; r != p - step; r -= step) squares.push_back(edge->Square(r));
        emphasize = squares;
      }
      return true;
    }
    return false;
  };
  bool result = false;
  if (walk(-1, 1, result) || walk(+1, 6, result)) return result;
  return false;
}

// The move's own empty region must be odd, at least one other region even, and no other region
// larger than 4. With 3 squares of its own, others of 2 and 4 pass; 1 and 3 fail for lack of an
// even one; 2 and 5 fail on size.
bool CheckCutIn::IsEven(int row, int col, int /*turnCount*/) const {
  const Bits empty = Empty(reversi);
  const Bits own = Flood8(BitOf(row, col), empty);
  if (Count(own) % 2 == 0) return false;
  Bits rest = empty & ~own;
  if (rest == 0) return false;
  bool anyEven = false;
  while (rest) {
    // `rest & -rest` keeps only the lowest set bit as the seed. Removing the whole region
    // afterwards makes each region count once and lets the loop end.
    const Bits region = Flood8(rest & -rest, rest);
    if (Count(region) > 4) return false;
    anyEven = anyEven || Count(region) % 2 == 0;
    rest &= ~region;
  }
  return anyEven;
}

bool CheckCutIn::IsLast(int row, int col) const {
  return (Neighbours8(BitOf(row, col)) & Empty(reversi)) == 0;
}

bool CheckCutIn::IsAttackC(int row, int col, bool isBlackTurn, OptionalPositions& emphasize) const {
  struct Attack {
    Position move;
    Direction direction;
    Position watched;
    bool isSymmetry;
  };
  static constexpr std::array<Attack, 8> ATTACKS = {{
      {{0, 2}, Direction::TOP, {0, 6}, false},
      {{0, 5}, Direction::TOP, {0, 1}, true},
      {{7, 2}, Direction::BOTTOM, {7, 6}, false},
      {{7, 5}, Direction::BOTTOM, {7, 1}, true},
      {{2, 0}, Direction::LEFT, {6, 0}, false},
      {{5, 0}, Direction::LEFT, {1, 0}, true},
      {{2, 7}, Direction::RIGHT, {6, 7}, false},
      {{5, 7}, Direction::RIGHT, {1, 7}, true},
  }};
  emphasize = PositionList{Position(row, col), Position{}};
  for (const Attack& a : ATTACKS) {
    if (a.move != Position(row, col)) continue;
    emphasize = PositionList{a.move, a.watched};
    return indexes.IsOnlyC(a.direction, !isBlackTurn, a.isSymmetry);
  }
  return false;
}

// Both corners of the edge must be empty and the opponent must hold the mirror square: a move at
// (0, 1) looks at column 7 - 1 = 6. `emphasize` lists position 1 before 6, whichever is played.
bool CheckCutIn::IsTwin(int row, int col, bool isBlackTurn, OptionalPositions& emphasize) const {
  emphasize = PositionList{Position{}, Position{}};
  if (IsEdgeLine(row)) {
    if (reversi.GetStone(row, 0) != Stone::NONE || reversi.GetStone(row, 7) != Stone::NONE) {
      return false;
    }
    if (col != 1 && col != 6) return false;
    emphasize = PositionList{Position(row, 1), Position(row, 6)};
    return IsOpponentDisc(row, 7 - col, isBlackTurn);
  }
  if (IsEdgeLine(col)) {
    if (reversi.GetStone(0, col) != Stone::NONE || reversi.GetStone(7, col) != Stone::NONE) {
      return false;
    }
    if (row != 1 && row != 6) return false;
    emphasize = PositionList{Position(1, col), Position(6, col)};
    return IsOpponentDisc(7 - row, col, isBlackTurn);
  }
  return false;
}

bool CheckCutIn::IsAttackWing(int row, int col, bool isBlackTurn,
                              OptionalPositions& emphasize) const {
  struct WingEdge {
    Direction direction;
    bool isSymmetry;
    std::array<Position, 5> wing;
  };
  struct Attack {
    Position move;
    std::array<WingEdge, 2> edges;
  };
  // Each move is paired with the two edges that meet at its corner. `wing` runs away from that
  // corner and skips the square beside it; isSymmetry is set where this order runs toward lower
  // positions.
  static constexpr std::array<Attack, 4> ATTACKS = {{
      {{1, 1},
       {{{Direction::TOP, false, {{{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}}},
         {Direction::LEFT, false, {{{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}}}}}},
      {{1, 6},
       {{{Direction::TOP, true, {{{0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}}},
         {Direction::RIGHT, false, {{{2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}}}}}}},
      {{6, 6},
       {{{Direction::BOTTOM, true, {{{7, 5}, {7, 4}, {7, 3}, {7, 2}, {7, 1}}}},
         {Direction::RIGHT, true, {{{5, 7}, {4, 7}, {3, 7}, {2, 7}, {1, 7}}}}}}},
      {{6, 1},
       {{{Direction::BOTTOM, false, {{{7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}}}},
         {Direction::LEFT, true, {{{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}}}}}},
  }};
  PositionList squares{Position(row, col)};
  for (int i = 1; i < 6; ++i) squares.push_back({});
  emphasize = squares;
  for (const Attack& a : ATTACKS) {
    if (a.move != Position(row, col)) continue;
    for (const WingEdge& e : a.edges) {
      // The first matching edge wins, so if both match, the row edge, listed first, is emphasized.
      if (!indexes.IsWing(e.direction, !isBlackTurn, e.isSymmetry)) continue;
      PositionList found{a.move};
      for (const Position& p : e.wing) found.push_back(p);
      emphasize = found;
      return true;
    }
    return false;
  }
  return false;
}

bool CheckCutIn::IsPutX(int row, int col) const {
  const XSquare* x = XSquareAt(row, col);
  return x && reversi.GetStone(x->corner.row, x->corner.col) == Stone::NONE;
}

// Needs the board before the move. If the move's empty region has exactly two squares, the other
// one becomes pending: a move at (7, 6) with only (7, 7) left beside it stores 63. Any other size
// stores -1.
void CheckCutIn::SetSwindlePosition(int row, int col, bool isBlack) {
  const Bits region = Flood8(BitOf(row, col), Empty(reversi));
  int& pending = SwindleOf(isBlack);
  pending = Count(region) == 2 ? LowestSquare(region & ~BitOf(row, col)) : -1;
}

}  // namespace reversi::tactics
