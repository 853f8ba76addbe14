#pragma once
// The tactics detector of a match. It is asked twice per move: before the
// move, while the board and the line-pattern index still show the position
// before it, and after the move has been applied, the index recomputed and
// the stable discs updated. Each half appends one CutInInfo per recognised
// tactic, in its fixed order. Walls, pending swindle squares and stable-disc
// marks carry over from move to move.
//
// Callers pass legal moves: (row, col) empty before the move and
// `flipPositions` the board's flip list for it, never empty.
#include <array>
#include <span>
#include <vector>

#include "rules/position_list.h"
#include "rules/reversi.h"
#include "tactics/reversi_index.h"
#include "tactics/tactics_types.h"

namespace reversi::tactics {

class CheckCutIn {
 public:
  // Both are shared with the match, not owned, and must outlive the detector.
  CheckCutIn(const Reversi& reversi, const ReversiIndex& indexes);

  // Before the move: ONE, DIVIDE, BREAK, MIDDLE, PUT_A, PUT_B, PUT_C, FOLLOW,
  // COUNTER, MARGIN, SPECIFY, EVEN, LAST, ATTACK_C, TWIN, ATTACK_WING,
  // PUT_X, CORNER, REPEAT. Narrows the opponent's wall and records the
  // mover's swindle square. `turnCount` (moves before this one) is unused.
  void CheckCutInBeforeUpdate(int row, int col, bool isBlackTurn, const PositionList& flipPositions,
                              std::vector<CutInInfo>& cutInList, int turnCount);
  // After the move: DUMPLING, WALL, PULL, RASP, LINE, STONER, EDGE. Records
  // the mover's wall. `stoneCount` is the mover's discs after the move;
  // `turnCount` (moves including this one) is unused.
  void CheckCutInAfterUpdate(int row, int col, bool isBlackTurn, const PositionList& flipPositions,
                             std::vector<CutInInfo>& cutInList, int stoneCount, int turnCount);

  // ---- tests made before the move
  bool IsDivide(int row, int col, const PositionList& flipPositions) const;
  // Also narrows or clears the opponent's wall, whatever the result.
  bool IsBreak(const PositionList& flipPositions, bool isBlackTurn, OptionalPositions& separator);
  bool IsMiddle(int row, int col, const PositionList& flipPositions) const;
  bool IsPutA(int row, int col) const;
  bool IsPutB(int row, int col) const;
  bool IsPutC(int row, int col) const;
  bool IsFollow(int row, int col, bool isBlackTurn, const PositionList& flipPositions,
                OptionalPositions& emphasize) const;
  bool IsCounter(int row, int col, bool isBlackTurn, const PositionList& flipPositions,
                 OptionalPositions& emphasize) const;
  bool IsMargin(int row, int col, bool isBlackTurn, const PositionList& flipPositions) const;
  bool IsEven(int row, int col, int turnCount) const;
  bool IsLast(int row, int col) const;
  bool IsAttackC(int row, int col, bool isBlackTurn, OptionalPositions& emphasize) const;
  bool IsTwin(int row, int col, bool isBlackTurn, OptionalPositions& emphasize) const;
  bool IsAttackWing(int row, int col, bool isBlackTurn, OptionalPositions& emphasize) const;
  bool IsPutX(int row, int col) const;
  static bool IsCorner(int row, int col);
  // The mover's pending swindle square: the other square of a two-square
  // empty region that the move enters, else -1.
  void SetSwindlePosition(int row, int col, bool isBlack);
  // Whether (row, col) stays the mover's to play, with the same flips, after
  // any reply of the opponent on `buffReversi` (recursing over the mover's
  // further moves when the opponent must pass).
  bool IsFreeMove(int row, int col, bool isBlackTurn, const PositionList& flipPositions,
                  const Reversi& buffReversi) const;

  // ---- tests made after the move
  bool IsDumpling(int row, int col, bool isBlackTurn, int stoneCount,
                  OptionalPositions& emphasize) const;
  // Records the mover's wall when true.
  bool IsWall(int row, int col, bool isBlackTurn, const PositionList& flipPositions);
  bool IsPull(bool isBlackTurn) const;
  bool IsRasp(int row, int col, const PositionList& flipPositions) const;
  bool IsLine(int row, int col, OptionalPositions& emphasize) const;
  bool IsStoner(int row, int col, bool isBlackTurn, OptionalPositions& emphasize) const;
  bool CheckEdge(int row, int col, Edge& edge, OptionalPositions& emphasize) const;

  // ---- stable discs
  // Extends the marks from the four corners; marks are never removed.
  void SetFixStone();
  bool IsFixStone(int row, int col) const;
  // Every marked square in row-major order, whatever its colour; none if none.
  OptionalPositions GetFixStonePositions() const;

  // ---- support operations on lists of squares
  // Moves the 8-connected empty region of (row, col) from `blankPositions`
  // to `blankBlock` (up, down, left, right, up-left, up-right, down-right,
  // down-left from each square).
  static void SearchBlankBlock(int row, int col, std::vector<Position>& blankPositions,
                               std::vector<Position>& blankBlock);
  static bool IncludePosition(int row, int col, std::span<const Position> positions);
  static bool IncludePosition(int row, int col, const OptionalPositions& positions);
  // Same length and equal element by element, in order.
  static bool IsEqualPositions(std::span<const Position> positions1,
                               std::span<const Position> positions2);
  // The (non-empty) squares do not form one group through up, down, left, right.
  static bool IsSeparated(std::span<const Position> positions);
  // Elements of `positions1` also in `positions2`, in the order of the first; none if none.
  static OptionalPositions GetIntersection(std::span<const Position> positions1,
                                           std::span<const Position> positions2);
  // Appends the group of the colour that contains (row, col): (row, col)
  // first, then from each neighbour of the colour up, down, left, right.
  void SearchStone(int row, int col, bool isBlack, std::vector<Position>& stones) const;
  // The squares not in `stones` that touch one of them, in row-major order.
  static std::vector<Position> SearchAround(std::span<const Position> stones);
  // Moves a chain of empty squares of `around`, starting at (row, col), to
  // `blankSequence`; the chain stops growing at a square whose straight
  // neighbour is an occupied square of `around`.
  void SearchBlankSequence(int row, int col, std::vector<Position>& around,
                           std::vector<Position>& blankSequence) const;
  // (row, col) is not among `positions` and touches one of them.
  static bool IsNeighbor(int row, int col, std::span<const Position> positions);
  // Some element of the first occurs in the second; false if either is none.
  static bool HasIntersection(const OptionalPositions& positions1,
                              const OptionalPositions& positions2);
  // On every row, column and diagonal the colour's discs stand without gaps.
  bool IsSequenceInIndex(bool isBlack) const;
  // Empty squares next to a disc of the colour.
  int CountOpeness(bool isBlack) const;

  const Reversi& reversi;
  const ReversiIndex& indexes;
  std::array<std::array<bool, 8>, 8> isFixStone{};
  OptionalPositions blackWall;  // black discs facing an open stretch of empty squares
  OptionalPositions whiteWall;
  int swindlePositionBlack = -1;  // square number of the pending swindle square, -1 none
  int swindlePositionWhite = -1;

 private:
  bool IsOpponentDisc(int row, int col, bool isBlackTurn) const;
  OptionalPositions& WallOf(bool isBlack) { return isBlack ? blackWall : whiteWall; }
  const OptionalPositions& WallOf(bool isBlack) const { return isBlack ? blackWall : whiteWall; }
  int& SwindleOf(bool isBlack) { return isBlack ? swindlePositionBlack : swindlePositionWhite; }
};

}  // namespace reversi::tactics
