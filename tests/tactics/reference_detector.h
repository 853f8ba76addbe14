/*
 * Answers the detector's costly questions by brute force, so that the fast versions have something
 * to be compared with. Margin is decided by playing out alternatives on cloned boards, while even,
 * divide and the swindle square are read from the position before the move. The wall search reads
 * the detector's own board and therefore has to run after the move is made.
 */
#pragma once
// Slow, literal versions of the detector's costly tests, written step by step
// from their rules with the board's own operations and the detector's list
// operations, to check the fast versions against.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tactics/check_cut_in.h"

namespace reversi::testing {

// Tells whether the move at (row, col) stays available with exactly the same flips after whatever
// the opponent replies on buff. If the opponent must pass, the mover's other moves are tried
// recursively; each level adds a stone, so the recursion ends.
inline bool ReferenceIsFreeMove(int row, int col, bool isBlack, const PositionList& flips,
                                const Reversi& buff) {
  const auto replies = buff.GetMobilityPositions(!isBlack);
  if (replies) {
    for (const Position& q : *replies) {
      if (q == Position(row, col)) return false;
      Reversi c = buff.Clone();
      c.PutStone(q.row, q.col, !isBlack);
      const auto f = c.GetFlipPositions(row, col, isBlack);
      if (!f) return false;
      if (!tactics::CheckCutIn::IsEqualPositions(flips, *f)) return false;
    }
    return true;
  }
  const auto moves = buff.GetMobilityPositions(isBlack);
  // Neither side can move, so nothing is left that could spoil the square.
  if (!moves) return true;
  // With a single move left the mover has no alternative to play first, so the square does not
  // count as free.
  if (moves->size() == 1) return false;
  for (const Position& p : *moves) {
    if (p == Position(row, col)) continue;
    Reversi b2 = buff.Clone();
    b2.PutStone(p.row, p.col, isBlack);
    if (!ReferenceIsFreeMove(row, col, isBlack, flips, b2)) return false;
  }
  return true;
}

inline bool ReferenceIsMargin(const Reversi& board, int row, int col, bool isBlack,
                              const PositionList& flips) {
  // The mover must have a legal move, since the result is dereferenced unchecked.
  const auto moves = board.GetMobilityPositions(isBlack);
  if (moves->size() == 1) return false;
  for (const Position& p : *moves) {
    if (p == Position(row, col)) continue;
    Reversi b = board.Clone();
    b.PutStone(p.row, p.col, isBlack);
    if (!ReferenceIsFreeMove(row, col, isBlack, flips, b)) return false;
  }
  return true;
}

// The wall that WALL would record on the board after the move, or none.
inline OptionalPositions ReferenceWall(const tactics::CheckCutIn& detector, int row, int col,
                                       bool isBlack, const PositionList& flips) {
  // The played square is searched before the flipped ones, and the first wall found is returned,
  // so this order decides which one is reported.
  std::vector<Position> starts{{row, col}};
  starts.insert(starts.end(), flips.begin(), flips.end());
  for (const Position& s : starts) {
    std::vector<Position> group;
    detector.SearchStone(s.row, s.col, isBlack, group);
    std::vector<Position> ring = tactics::CheckCutIn::SearchAround(group);
    for (;;) {
      const auto first = std::find_if(ring.begin(), ring.end(), [&](const Position& p) {
        return detector.reversi.GetStone(p.row, p.col) == Stone::NONE &&
               std::abs(p.row - s.row) <= 1 && std::abs(p.col - s.col) <= 1;
      });
      if (first == ring.end()) break;
      std::vector<Position> chain;
      const Position start = *first;
      // The search has to take the visited squares out of ring, or the next pass would find the
      // same start again.
      detector.SearchBlankSequence(start.row, start.col, ring, chain);
      PositionList facing;
      for (const Position& g : group) {
        if (tactics::CheckCutIn::IsNeighbor(g.row, g.col, chain)) facing.push_back(g);
      }
      if (facing.size() >= 6) return facing;
    }
  }
  return std::nullopt;
}

// The empty squares in row-major order.
inline std::vector<Position> EmptySquares(const Reversi& board) {
  std::vector<Position> empty;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (board.GetStone(r, c) == Stone::NONE) empty.push_back({r, c});
    }
  }
  return empty;
}

inline bool ReferenceIsEven(const Reversi& board, int row, int col) {
  std::vector<Position> empty = EmptySquares(board);
  std::vector<Position> own;
  tactics::CheckCutIn::SearchBlankBlock(row, col, empty, own);
  // The region holding the move must be odd. With 3 there and others of 2 and 4 the answer is
  // true; others of 1 and 3 give false for want of an even one, and a region of 5 fails outright.
  if (own.size() % 2 == 0) return false;
  if (empty.empty()) return false;
  bool anyEven = false;
  while (!empty.empty()) {
    std::vector<Position> region;
    tactics::CheckCutIn::SearchBlankBlock(empty.front().row, empty.front().col, empty, region);
    if (region.size() > 4) return false;
    anyEven = anyEven || region.size() % 2 == 0;
  }
  return anyEven;
}

// The swindle square a move into (row, col) leaves pending, or -1.
inline int ReferenceSwindleSquare(const Reversi& board, int row, int col) {
  std::vector<Position> empty = EmptySquares(board);
  std::vector<Position> region;
  tactics::CheckCutIn::SearchBlankBlock(row, col, empty, region);
  if (region.size() != 2) return -1;
  // The search order is not relied on: whichever of the two squares is not the move is the one
  // left.
  const Position other = region[0] == Position(row, col) ? region[1] : region[0];
  return other.Square();
}

// True when no flipped stone touches an empty square other than the move itself, which is still
// empty on this board.
inline bool ReferenceIsDivide(const Reversi& board, int row, int col, const PositionList& flips) {
  for (const Position& f : flips) {
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        const Position n(f.row + dr, f.col + dc);
        if ((dr || dc) && n.IsOnBoard() && n != Position(row, col) &&
            board.GetStone(n.row, n.col) == Stone::NONE) {
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace reversi::testing
