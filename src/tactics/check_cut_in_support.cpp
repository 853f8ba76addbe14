// The detector's object, its list operations and the stable-disc marks.
#include <algorithm>

#include "tactics/board_bits.h"
#include "tactics/check_cut_in.h"

namespace reversi::tactics {
namespace {

// Up, down, left, right, then up-left, up-right, down-right, down-left.
constexpr std::array<Position, 8> STEPS = {
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
// Relies on the order of STEPS, whose first four entries are the straight ones.
constexpr std::span<const Position> STRAIGHT_STEPS(STEPS.data(), 4);

Position Step(int row, int col, const Position& step) { return {row + step.row, col + step.col}; }

bool Contains(std::span<const Position> positions, Position p) {
  return std::find(positions.begin(), positions.end(), p) != positions.end();
}

// The false result doubles as the visited test of the recursive searches, which return at once on
// a square already removed.
bool RemoveFrom(std::vector<Position>& positions, Position p) {
  const auto it = std::find(positions.begin(), positions.end(), p);
  if (it == positions.end()) return false;
  positions.erase(it);
  return true;
}

}  // namespace

CheckCutIn::CheckCutIn(const Reversi& reversi, const ReversiIndex& indexes)
    : reversi(reversi), indexes(indexes) {}

bool CheckCutIn::IsOpponentDisc(int row, int col, bool isBlackTurn) const {
  const Stone stone = reversi.GetStone(row, col);
  return stone != Stone::NONE && stone != OwnStone(isBlackTurn);
}

bool CheckCutIn::IsCorner(int row, int col) {
  return (row == 0 || row == 7) && (col == 0 || col == 7);
}

// Flood fill in all eight directions, with `blankPositions` as both the allowed area and the list
// of squares still to visit. Removing a square before recursing is what ends the recursion;
// squares not connected to the start stay in the list.
void CheckCutIn::SearchBlankBlock(int row, int col, std::vector<Position>& blankPositions,
                                  std::vector<Position>& blankBlock) {
  if (!RemoveFrom(blankPositions, {row, col})) return;
  blankBlock.push_back({row, col});
  for (const Position& step : STEPS) {
    const Position next = Step(row, col, step);
    if (next.IsOnBoard()) SearchBlankBlock(next.row, next.col, blankPositions, blankBlock);
  }
}

bool CheckCutIn::IncludePosition(int row, int col, std::span<const Position> positions) {
  return Contains(positions, {row, col});
}

bool CheckCutIn::IncludePosition(int row, int col, const OptionalPositions& positions) {
  if (!positions) return false;
  const std::vector<Position> list(positions->begin(), positions->end());
  return IncludePosition(row, col, list);
}

// Order counts: the same squares in another order are unequal, and so are lists of different
// length.
bool CheckCutIn::IsEqualPositions(std::span<const Position> positions1,
                                  std::span<const Position> positions2) {
  return std::equal(positions1.begin(), positions1.end(), positions2.begin(), positions2.end());
}

// Grows `reached` from the first square, then looks for a square left out. Only straight contact
// joins, so (2, 2) and (3, 3) alone are separated. An empty list gives false, which is why IsBreak
// tests for an empty remainder itself.
bool CheckCutIn::IsSeparated(std::span<const Position> positions) {
  if (positions.empty()) return false;
  std::vector<Position> reached{positions.front()};
  // The loop goes by index because push_back may reallocate the vector, which would invalidate an
  // iterator.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const Position& step : STRAIGHT_STEPS) {
      const Position next = Step(reached[i].row, reached[i].col, step);
      if (Contains(positions, next) && !Contains(reached, next)) reached.push_back(next);
    }
  }
  return std::any_of(positions.begin(), positions.end(),
                     [&](const Position& p) { return !Contains(reached, p); });
}

OptionalPositions CheckCutIn::GetIntersection(std::span<const Position> positions1,
                                              std::span<const Position> positions2) {
  PositionList both;
  for (const Position& p : positions1) {
    if (Contains(positions2, p)) both.push_back(p);
  }
  if (both.empty()) return std::nullopt;
  return both;
}

// The start square is added without a look at its colour; only the squares reached from it are
// checked. `stones` is also the visited list, so squares it holds on entry are not searched again.
void CheckCutIn::SearchStone(int row, int col, bool isBlack, std::vector<Position>& stones) const {
  if (Contains(stones, {row, col})) return;
  stones.push_back({row, col});
  for (const Position& step : STRAIGHT_STEPS) {
    const Position next = Step(row, col, step);
    if (next.IsOnBoard() && reversi.GetStone(next.row, next.col) == OwnStone(isBlack)) {
      SearchStone(next.row, next.col, isBlack, stones);
    }
  }
}

std::vector<Position> CheckCutIn::SearchAround(std::span<const Position> stones) {
  std::vector<Position> around;
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      if (IsNeighbor(row, col, stones)) around.push_back({row, col});
    }
  }
  return around;
}

// Collects empty squares of `around` joined by straight steps, taking each out as it goes. With
// (2, 2), (2, 3), (2, 4) empty and (3, 3) occupied, all in `around`, a start at (2, 2) yields (2,
// 2) and (2, 3) and leaves (2, 4), because (2, 3) touches the occupied square and is not extended.
void CheckCutIn::SearchBlankSequence(int row, int col, std::vector<Position>& around,
                                     std::vector<Position>& blankSequence) const {
  if (!RemoveFrom(around, {row, col})) return;
  blankSequence.push_back({row, col});
  // This check must finish before the loop below recurses; merged into it, the search could move
  // on in one direction before meeting an occupied square in another.
  for (const Position& step : STRAIGHT_STEPS) {
    const Position next = Step(row, col, step);
    if (Contains(around, next) && reversi.GetStone(next.row, next.col) != Stone::NONE) return;
  }
  for (const Position& step : STRAIGHT_STEPS) {
    const Position next = Step(row, col, step);
    if (next.IsOnBoard() && reversi.GetStone(next.row, next.col) == Stone::NONE) {
      SearchBlankSequence(next.row, next.col, around, blankSequence);
    }
  }
}

bool CheckCutIn::IsNeighbor(int row, int col, std::span<const Position> positions) {
  if (Contains(positions, {row, col})) return false;
  return std::any_of(positions.begin(), positions.end(), [&](const Position& p) {
    return std::abs(p.row - row) <= 1 && std::abs(p.col - col) <= 1;
  });
}

bool CheckCutIn::HasIntersection(const OptionalPositions& positions1,
                                 const OptionalPositions& positions2) {
  if (!positions1 || !positions2) return false;
  const std::vector<Position> second(positions2->begin(), positions2->end());
  return std::any_of(positions1->begin(), positions1->end(),
                     [&](const Position& p) { return Contains(second, p); });
}

// Every row, column and diagonal must hold the colour in one unbroken run or not at all. Stones at
// 2, 3 and 5 give held 3 but a span of 5 - 2 + 1 = 4, so that line fails.
bool CheckCutIn::IsSequenceInIndex(bool isBlack) const {
  const Stone own = OwnStone(isBlack);
  // A line from `start` in steps of `step` while on the board.
  auto passes = [&](Position start, Position step) {
    int first = -1, last = -1, held = 0, length = 0;
    for (Position p = start; p.IsOnBoard(); p = Step(p.row, p.col, step), ++length) {
      if (reversi.GetStone(p.row, p.col) != own) continue;
      if (first < 0) first = length;
      last = length;
      ++held;
    }
    return held == 0 || held == last - first + 1;
  };
  for (int i = 0; i < 8; ++i) {
    if (!passes({i, 0}, {0, 1}) || !passes({0, i}, {1, 0})) return false;
  }
  // Diagonals down to the right start on row 0 or column 0; those up to the
  // right on column 0 or row 7.
  for (int i = 0; i < 8; ++i) {
    if (!passes({0, i}, {1, 1}) || !passes({7, i}, {-1, 1})) return false;
    if (i > 0 && (!passes({i, 0}, {1, 1}) || !passes({7 - i, 0}, {-1, 1}))) return false;
  }
  return true;
}

// An empty square that touches several of the side's discs counts once, because the neighbours
// form a set of bits.
int CheckCutIn::CountOpeness(bool isBlack) const {
  using namespace board_bits;
  return Count(Empty(reversi) & Neighbours8(reversi.Own(isBlack)));
}

// Adds marks from each occupied corner and clears none, so marks from an earlier call remain.
void CheckCutIn::SetFixStone() {
  constexpr std::array<Position, 4> CORNERS = {{{0, 0}, {0, 7}, {7, 7}, {7, 0}}};
  for (const Position& corner : CORNERS) {
    const Stone colour = reversi.GetStone(corner.row, corner.col);
    if (colour == Stone::NONE) continue;
    const int rowStep = corner.row == 0 ? 1 : -1;
    const int colStep = corner.col == 0 ? 1 : -1;
    // One pass: lines taken from the corner's line toward the opposite edge,
    // each walked from the corner's side. `square(line, k)` is the k-th
    // square of a line.
    auto pass = [&](auto square) {
      int limit = 8;
      for (int line = 0; line < 8; ++line) {
        if (limit < 1) continue;
        int k = 0;
        for (; k < limit; ++k) {
          const Position p = square(line, k);
          if (reversi.GetStone(p.row, p.col) != colour) break;
          isFixStone[p.row][p.col] = true;
        }
        // The next line may reach one square less than this run, unless the run filled all eight.
        // A first line of 5 sets the limit to 4; a second line that stops after 2 sets it to 1; a
        // third line with 1 sets it to 0, and the rest are skipped.
        if (k < limit) {
          limit = k - 1;
        } else if (limit < 8) {
          limit -= 1;
        }
      }
    };
    pass([&](int line, int k) {
      return Position(corner.row + rowStep * line, corner.col + colStep * k);
    });
    // Swapping rows and columns finds what the first pass cannot: with only (0, 0), (1, 0) and (2,
    // 0) held, the row pass marks just the corner and this one marks all three.
    pass([&](int line, int k) {
      return Position(corner.row + rowStep * k, corner.col + colStep * line);
    });
  }
}

bool CheckCutIn::IsFixStone(int row, int col) const {
  if (!Position(row, col).IsOnBoard()) throw OutOfBoardError("IsFixStone outside the board");
  return isFixStone[row][col];
}

OptionalPositions CheckCutIn::GetFixStonePositions() const {
  PositionList marked;
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      if (isFixStone[row][col]) marked.push_back({row, col});
    }
  }
  if (marked.empty()) return std::nullopt;
  return marked;
}

}  // namespace reversi::tactics
