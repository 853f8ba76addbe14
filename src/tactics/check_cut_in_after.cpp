// The tests made on the position after a move, in their fixed order. The
// board, the index and the stable marks already include the move.
#include "tactics/board_bits.h"
#include "tactics/check_cut_in.h"
#include "tactics/x_squares.h"

namespace reversi::tactics {
namespace {

using Direction = ReversiIndex::Direction;
using namespace board_bits;

struct EdgeLook {
  Situation situation;
  bool isLarge;
};

EdgeLook LookOf(Edge edge) {
  switch (edge) {
    case Edge::WING:
      return {Situation::NEGATIVE, false};
    case Edge::MOUNT:
      return {Situation::POSITIVE, true};
    default:
      return {Situation::MIDDLE, false};  // BLOCK, BOMB
  }
}

// The squares of `group` (in its order) that lie in `mask`.
PositionList InOrder(const std::vector<Position>& group, Bits mask) {
  PositionList list;
  for (const Position& p : group) {
    if (mask & BitOf(p)) list.push_back(p);
  }
  return list;
}

}  // namespace

void CheckCutIn::CheckCutInAfterUpdate(int row, int col, bool isBlackTurn,
                                       const PositionList& flipPositions,
                                       std::vector<CutInInfo>& cutInList, int stoneCount,
                                       int /*turnCount*/) {
  auto add = [&](Tactics tactics, Situation situation, bool isLarge,
                 OptionalPositions emphasize = std::nullopt, Edge edge = Edge::NONE) {
    cutInList.push_back({tactics, std::move(emphasize), isLarge, situation, edge});
  };
  // The tests share this one variable; each test that fills it resets or overwrites it first, so
  // no squares leak from one tactic to the next.
  OptionalPositions emphasize;

  if (IsDumpling(row, col, isBlackTurn, stoneCount, emphasize)) {
    add(Tactics::DUMPLING, Situation::POSITIVE, false, emphasize);
  }
  // Must run before IsPull, which reads the wall recorded here. When no new wall is found, IsPull
  // still judges by the one kept from an earlier move.
  if (IsWall(row, col, isBlackTurn, flipPositions)) {
    add(Tactics::WALL, Situation::NEGATIVE, false, WallOf(isBlackTurn));
  }
  if (IsPull(isBlackTurn)) add(Tactics::PULL, Situation::POSITIVE, false);
  if (IsRasp(row, col, flipPositions)) add(Tactics::RASP, Situation::POSITIVE, false);
  if (IsLine(row, col, emphasize)) add(Tactics::LINE, Situation::POSITIVE, true, emphasize);
  if (IsStoner(row, col, isBlackTurn, emphasize)) {
    add(Tactics::STONER, Situation::POSITIVE, true, emphasize);
  }
  Edge edge = Edge::NONE;
  if (CheckEdge(row, col, edge, emphasize)) {
    const EdgeLook look = LookOf(edge);
    add(Tactics::EDGE, look.situation, look.isLarge, emphasize, edge);
  }
}

bool CheckCutIn::IsDumpling(int row, int col, bool isBlackTurn, int stoneCount,
                            OptionalPositions& emphasize) const {
  emphasize.reset();
  const Bits group = Flood4(BitOf(row, col), reversi.Own(isBlackTurn)) | BitOf(row, col);
  // The group reaches `stoneCount` only if it holds all the mover's discs: with 9 discs and one
  // standing apart, 8 < 9 fails.
  if (Count(group) < stoneCount) return false;
  if (!IsSequenceInIndex(isBlackTurn)) return false;
  // The mover's discs must touch strictly fewer empty squares than the opponent's; 10 against 10
  // is not enough.
  if (CountOpeness(isBlackTurn) >= CountOpeness(!isBlackTurn)) return false;
  // The mask knows which discs belong but not their order, so SearchStone supplies the order for
  // the emphasis.
  std::vector<Position> stones;
  SearchStone(row, col, isBlackTurn, stones);
  emphasize = InOrder(stones, group);
  return true;
}

// The literal procedure builds, for the move square and each flipped disc s,
// the mover's group G of s and its ring R, then takes chains of empty ring
// squares next to s one by one. Here the sets are masks: a chain is every
// empty ring square reached from its first square through straight steps,
// growing only from squares with no occupied ring square straight beside
// them; only the recorded wall needs G's order.
bool CheckCutIn::IsWall(int row, int col, bool isBlackTurn, const PositionList& flipPositions) {
  const Bits own = reversi.Own(isBlackTurn);
  const Bits empty = Empty(reversi);
  auto tryStart = [&](Position s) {
    const Bits group = Flood4(BitOf(s), own) | BitOf(s);
    Bits ring = Neighbours8(group) & ~group;
    // Computed once per start: the loop below takes only empty squares out of the ring, so its
    // occupied squares, and with them the stops, do not change.
    const Bits stops = Neighbours4(ring & ~empty);  // squares that end a chain's growth
    const Bits near = BitOf(s) | Neighbours8(BitOf(s));
    for (Bits first = ring & empty & near; first; first = ring & empty & near) {
      // Isolates the lowest set bit, the first candidate in row-major order: 0b1100 gives 0b0100.
      Bits chain = first & -first;
      for (Bits grown = chain; grown;) {
        // A stop square can join the chain but is masked out before the next step, so nothing
        // grows from it. Excluding squares already in the chain makes `grown` run empty in the
        // end.
        grown = Neighbours4(grown & ~stops) & empty & ring & ~chain;
        chain |= grown;
      }
      // Taking the chain out of the ring keeps it from being tried again and lets the outer loop
      // end.
      ring &= ~chain;
      const Bits facing = group & Neighbours8(chain);
      // The threshold counts the group's discs that touch the chain in any of the eight
      // directions, not the chain's length.
      if (Count(facing) >= 6) {
        std::vector<Position> stones;
        SearchStone(s.row, s.col, isBlackTurn, stones);
        WallOf(isBlackTurn) = InOrder(stones, facing);
        return true;
      }
    }
    return false;
  };
  // The move's own square comes before the flipped discs, and the first success decides which wall
  // is recorded. Without a success the mover's earlier wall stays as it was.
  if (tryStart({row, col})) return true;
  for (const Position& s : flipPositions) {
    if (tryStart(s)) return true;
  }
  return false;
}

// True when every legal reply of the opponent flips at least one disc of the mover's wall; a
// single reply that leaves the wall alone makes it false.
bool CheckCutIn::IsPull(bool isBlackTurn) const {
  const OptionalPositions& wall = WallOf(isBlackTurn);
  if (!wall) return false;
  const Bits wallMask = MaskOf(*wall);
  const Bits replies =
      bitboard::Mobility(reversi.Own(!isBlackTurn), reversi.Opponent(!isBlackTurn));
  // Without this check the loop would not run and an opponent with no reply would count as pulled.
  if (replies == 0) return false;
  for (Bits q = replies; q; q &= q - 1) {
    const Bits flips =
        bitboard::Flips(reversi.Own(!isBlackTurn), reversi.Opponent(!isBlackTurn), LowestSquare(q));
    if ((flips & wallMask) == 0) return false;
  }
  return true;
}

// Needs the stable marks brought up to date first: flipped discs that became stable through this
// very move count too. Four such discs suffice, three do not.
bool CheckCutIn::IsRasp(int row, int col, const PositionList& flipPositions) const {
  if (IsCorner(row, col)) return false;
  int stable = 0;
  for (const Position& p : flipPositions) stable += isFixStone[p.row][p.col] ? 1 : 0;
  return stable >= 4;
}

bool CheckCutIn::IsLine(int row, int col, OptionalPositions& emphasize) const {
  emphasize.reset();
  // No square lies on both long diagonals, since row == col and row + col == 7 would need row 3.5,
  // so the order of the two tests does not matter.
  if (row == col) return indexes.LineThrough(false, emphasize);
  if (row + col == 7) return indexes.LineThrough(true, emphasize);
  return false;
}

bool CheckCutIn::IsStoner(int row, int col, bool isBlackTurn, OptionalPositions& emphasize) const {
  struct Try {
    Position cSquare;
    Position corner;
  };
  // For a move diagonally next to a corner, the far ends of the two edges that meet in that
  // corner. A move at (1,1) looks at (0,6) beside corner (0,7) and at (6,0) beside corner (7,0).
  struct Trap {
    Position move;
    std::array<Try, 2> tries;
  };
  static constexpr std::array<Trap, 4> TRAPS = {{
      {{1, 1}, {{{{0, 6}, {0, 7}}, {{6, 0}, {7, 0}}}}},
      {{1, 6}, {{{{0, 1}, {0, 0}}, {{6, 7}, {7, 7}}}}},
      {{6, 6}, {{{{7, 1}, {7, 0}}, {{1, 7}, {0, 7}}}}},
      {{6, 1}, {{{{7, 6}, {7, 7}}, {{1, 0}, {0, 0}}}}},
  }};
  // Set even when the result is false, with a default second square, so callers should read it
  // only after true.
  emphasize = PositionList{Position(row, col), Position{}};
  const XSquare* x = XSquareAt(row, col);
  if (!x) return false;
  const Position corner = x->corner;
  if (reversi.GetStone(corner.row, corner.col) != Stone::NONE) return false;
  // The near corner must be empty and the opponent must have no flips there, or the reply could
  // simply take it.
  if (reversi.GetFlipPositions(corner.row, corner.col, !isBlackTurn)) return false;
  for (const Trap& trap : TRAPS) {
    if (trap.move != Position(row, col)) continue;
    for (const Try& t : trap.tries) {
      // The first far end that fits wins, so only one square is emphasised along with the move
      // even if both fit.
      if (IsOpponentDisc(t.cSquare.row, t.cSquare.col, isBlackTurn) &&
          reversi.GetStone(t.corner.row, t.corner.col) == Stone::NONE) {
        emphasize = PositionList{Position(row, col), t.cSquare};
        return true;
      }
    }
  }
  return false;
}

// Looks only at the edge the move was played on: (0,3) asks for the top edge, while an inner
// square such as (3,3) leaves NONE. Corners are left out as well, since the ranges run from 1 to
// 6.
bool CheckCutIn::CheckEdge(int row, int col, Edge& edge, OptionalPositions& emphasize) const {
  emphasize.reset();
  edge = Edge::NONE;
  if ((row == 0 || row == 7) && col >= 1 && col <= 6) {
    edge = indexes.CheckEdge(row == 7 ? Direction::BOTTOM : Direction::TOP, emphasize);
  } else if ((col == 0 || col == 7) && row >= 1 && row <= 6) {
    edge = indexes.CheckEdge(col == 7 ? Direction::RIGHT : Direction::LEFT, emphasize);
  }
  return edge != Edge::NONE;
}

}  // namespace reversi::tactics
