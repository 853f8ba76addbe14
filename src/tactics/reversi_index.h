#pragma once
// Base-3 numbers for every row, every column and the two long diagonals of
// the game board, each read in both directions, and the edge shapes and
// diagonal lines read from them. The first square read is the most
// significant digit (3^7); NONE, BLACK, WHITE count 0, 1, 2.
#include <array>
#include <cstdint>

#include "rules/position_list.h"
#include "rules/reversi.h"
#include "tactics/tactics_types.h"

namespace reversi::tactics {

class ReversiIndex {
 public:
  // The four edges. Position p along an edge is the p-th square of its
  // normal reading: (0, p) TOP, (p, 0) LEFT, (p, 7) RIGHT, (7, p) BOTTOM.
  enum class Direction : std::int32_t { TOP = 0, LEFT = 1, RIGHT = 2, BOTTOM = 3, COUNT = 4 };

  // The black form of each shape in the normal reading; the white form of a
  // one-colour shape is twice the value.
  static constexpr int PUTTERN_WING1 = 363;   // positions 2-6
  static constexpr int PUTTERN_WING2 = 1089;  // positions 1-5
  static constexpr int PUTTERN_BLOCK = 360;   // positions 2-5
  static constexpr int PUTTERN_MOUNT = 1092;  // positions 1-6
  static constexpr int PUTTERN_BOMB1 = 468;   // 2 and 5 black, 3 and 4 white
  static constexpr int PUTTERN_BOMB2 = 612;   // 2 and 5 white, 3 and 4 black
  static constexpr int PUTTERN_C = 3;         // position 6 alone

  // Reads `reversi` (not owned, must outlive the index) and computes the arrays.
  explicit ReversiIndex(const Reversi& reversi);

  // Recomputes every element from the board.
  void SetIndex();

  // The named shape on an edge and the squares that form it (none for NONE).
  Edge CheckEdge(Direction direction, OptionalPositions& emphasize) const;
  // The edge line holds no disc.
  bool IsNone(Direction direction) const;
  // The edge holds exactly one disc, of the given colour, on a C-square:
  // position 6 of the normal reading, or position 1 when `isSymmetry`.
  bool IsOnlyC(Direction direction, bool isBlack, bool isSymmetry) const;
  // The edge holds exactly a wing of the given colour: positions 2-6 of the
  // normal reading, or positions 1-5 when `isSymmetry`.
  bool IsWing(Direction direction, bool isBlack, bool isSymmetry) const;
  // A long diagonal (rising when `isUpto`, else falling) holds exactly five
  // consecutive discs of one colour that include one of its X-squares.
  // `emphasize` always becomes five squares; they mean something only when
  // the result is true.
  bool LineThrough(bool isUpto, OptionalPositions& emphasize) const;

  const Reversi& reversi;
  std::array<int, 8> horizontal{};          // row r, columns 0 to 7
  std::array<int, 8> vertical{};            // column c, rows 0 to 7
  std::array<int, 2> diagonal{};            // 0: (7,0) to (0,7); 1: (0,0) to (7,7)
  std::array<int, 8> symmetryHorizontal{};  // row r, columns 7 to 0
  std::array<int, 8> symmetryVertical{};    // column c, rows 7 to 0
  std::array<int, 2> symmetryDiagonal{};    // 0: (0,7) to (7,0); 1: (7,7) to (0,0)

 private:
  // The edge line of a direction, normal or reversed; -1 outside 0-3.
  int EdgeLine(Direction direction, bool isSymmetry) const;
};

}  // namespace reversi::tactics
