/*
 * Checks the base-3 readings of rows, columns and main diagonals, and the shape tests that rest on
 * them. Boards are drawn as text with X for black and O for white, then an index is built and
 * asked about an edge or diagonal. The readings are a snapshot: after the board changes, SetIndex
 * or a new index is needed. Shape queries take a direction, and some also a colour and a flag for
 * reading the line from its other end.
 */
#include "tactics/reversi_index.h"

#include <gtest/gtest.h>

#include "boards.h"

namespace reversi::tactics {
namespace {

using testing::BoardOf;
using testing::Squares;
using Direction = ReversiIndex::Direction;

constexpr std::array<Direction, 4> EDGES = {Direction::TOP, Direction::LEFT, Direction::RIGHT,
                                            Direction::BOTTOM};

// A line read square by square, first square most significant.
int Read(const Reversi& board, Position start, Position step) {
  int value = 0;
  for (int i = 0; i < 8; ++i) {
    value = value * 3 +
            static_cast<int>(board.GetStone(start.row + i * step.row, start.col + i * step.col));
  }
  return value;
}

TEST(ReversiIndex, StartingPosition) {
  const Reversi board;
  const ReversiIndex index(board);
  // Column 3 weighs 81 and column 4 weighs 27, so white then black reads 162 + 27 = 189. Read from
  // the other end the same row is 81 + 54 = 135.
  EXPECT_EQ(index.horizontal[3], 2 * 81 + 1 * 27);
  EXPECT_EQ(index.horizontal[4], 1 * 81 + 2 * 27);
  EXPECT_EQ(index.symmetryHorizontal[3], 135);
  EXPECT_EQ(index.vertical[3], 189);
  EXPECT_EQ(index.symmetryVertical[3], 135);
  for (Direction d : EDGES) {
    // It starts out holding a list so that the test can see CheckEdge clear it when there is no
    // shape.
    OptionalPositions emphasize = PositionList{};
    EXPECT_TRUE(index.IsNone(d));
    EXPECT_EQ(index.CheckEdge(d, emphasize), Edge::NONE);
    EXPECT_FALSE(emphasize);
  }
  EXPECT_EQ(index.horizontal[0], 0);
  EXPECT_EQ(index.vertical[7], 0);
}

TEST(ReversiIndex, ReadingsMatchTheBoardOnRandomPositions) {
  std::mt19937_64 rng(7);
  for (int game = 0; game < 200; ++game) {
    // The move limit runs from 0 to 60, the number of squares empty at the start, so both opening
    // and finished boards can come up.
    const Reversi board = testing::RandomGame(rng, static_cast<int>(rng() % 61));
    const ReversiIndex index(board);
    for (int i = 0; i < 8; ++i) {
      // The expected start and step spell out the reading order: rows from the left, columns from
      // the top, and the symmetry arrays from the opposite end.
      EXPECT_EQ(index.horizontal[i], Read(board, {i, 0}, {0, 1}));
      EXPECT_EQ(index.symmetryHorizontal[i], Read(board, {i, 7}, {0, -1}));
      EXPECT_EQ(index.vertical[i], Read(board, {0, i}, {1, 0}));
      EXPECT_EQ(index.symmetryVertical[i], Read(board, {7, i}, {-1, 0}));
    }
    // Diagonal 0 rises from the bottom left corner, and diagonal 1 falls from the top left.
    EXPECT_EQ(index.diagonal[0], Read(board, {7, 0}, {-1, 1}));
    EXPECT_EQ(index.symmetryDiagonal[0], Read(board, {0, 7}, {1, -1}));
    EXPECT_EQ(index.diagonal[1], Read(board, {0, 0}, {1, 1}));
    EXPECT_EQ(index.symmetryDiagonal[1], Read(board, {7, 7}, {-1, -1}));
  }
}

TEST(ReversiIndex, SetIndexFollowsTheBoardInPlace) {
  Reversi board;
  ReversiIndex index(board);
  // The address is kept to show that recomputing fills the same array, so a pointer taken earlier
  // sees the new values.
  const int* before = index.horizontal.data();
  // Black at row 2, column 3 flips the white stone below it, leaving three black stones in column
  // 3, so its reading goes from 189 to 351.
  board.PutStone(2, 3, true);
  EXPECT_EQ(index.vertical[3], 189);  // not yet recomputed
  index.SetIndex();
  EXPECT_EQ(index.horizontal.data(), before);
  EXPECT_EQ(index.vertical[3], 1 * 243 + 1 * 81 + 1 * 27);  // d3, d4, d5 black
}

TEST(ReversiIndex, WingOnTheTopEdge) {
  const Reversi board = BoardOf({"..XXXXX.", "........", "........", "...OX...", "...XO...",
                                 "........", "........", "........"});
  const ReversiIndex index(board);
  OptionalPositions emphasize;
  // A wing is five stones of one colour with one empty square at one end of the edge and two at
  // the other. Here row 0 reads 243 + 81 + 27 + 9 + 3 = 363.
  EXPECT_EQ(index.CheckEdge(Direction::TOP, emphasize), Edge::WING);
  EXPECT_EQ(Squares(emphasize), Squares({{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}));
  // With the last argument false the wing must reach the square before the end of the normal
  // reading, here column 6; true asks for the mirror image.
  EXPECT_TRUE(index.IsWing(Direction::TOP, true, false));
  EXPECT_FALSE(index.IsWing(Direction::TOP, true, true));
  EXPECT_FALSE(index.IsWing(Direction::TOP, false, false));
  EXPECT_FALSE(index.IsNone(Direction::TOP));
}

TEST(ReversiIndex, WingTowardTheOtherCorner) {
  const Reversi board = BoardOf({".XXXXX..", "........", "........", "...OX...", "...XO...",
                                 "........", "........", "........"});
  const ReversiIndex index(board);
  OptionalPositions emphasize;
  // CheckEdge finds the wing in either orientation, while IsWing separates them. This row reads
  // 1089 normally and 363 from the other end.
  EXPECT_EQ(index.CheckEdge(Direction::TOP, emphasize), Edge::WING);
  EXPECT_EQ(Squares(emphasize), Squares({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
  EXPECT_TRUE(index.IsWing(Direction::TOP, true, true));
  EXPECT_FALSE(index.IsWing(Direction::TOP, true, false));
}

TEST(ReversiIndex, ADiscOnACornerSpoilsTheShape) {
  // The five stones are the same as in the wing at columns 2 to 6; the occupied corner at column 0
  // alone turns the answer to NONE.
  const Reversi board = BoardOf({"X.XXXXX.", "........", "........", "...OX...", "...XO...",
                                 "........", "........", "........"});
  const ReversiIndex index(board);
  OptionalPositions emphasize;
  EXPECT_EQ(index.CheckEdge(Direction::TOP, emphasize), Edge::NONE);
  EXPECT_FALSE(emphasize);
  EXPECT_FALSE(index.IsWing(Direction::TOP, true, false));
}

struct ShapeCase {
  // Used as the test name suffix, so it must be unique and made of letters, digits or underscores.
  const char* name;
  std::string_view bottom;  // row 7
  Edge edge;
  // Listed by ascending column, and left empty for NONE, which is what Squares gives for an unset
  // result.
  std::vector<Position> squares;
};

class BottomEdgeShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BottomEdgeShapes, ClassifyAndEmphasize) {
  // Only row 7 varies between cases; the four centre stones touch no edge and so cannot affect the
  // result.
  const ShapeCase& c = GetParam();
  const Reversi board = BoardOf({"........", "........", "........", "...OX...", "...XO...",
                                 "........", "........", c.bottom});
  const ReversiIndex index(board);
  OptionalPositions emphasize;
  EXPECT_EQ(index.CheckEdge(Direction::BOTTOM, emphasize), c.edge);
  EXPECT_EQ(Squares(emphasize), c.squares);
}

// The cases pair each shape with near misses. Four middle stones of one colour are a block, but
// XXOX is nothing; a bomb needs the outer two to differ from the inner two; six stones make a
// mount, but a seventh on a corner undoes it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BottomEdgeShapes,
    ::testing::Values(
        ShapeCase{"WhiteBlock", "..OOOO..", Edge::BLOCK, {{7, 2}, {7, 3}, {7, 4}, {7, 5}}},
        ShapeCase{"BlackBlock", "..XXXX..", Edge::BLOCK, {{7, 2}, {7, 3}, {7, 4}, {7, 5}}},
        ShapeCase{"BombBlackOutside", "..XOOX..", Edge::BOMB, {{7, 2}, {7, 3}, {7, 4}, {7, 5}}},
        ShapeCase{"BombWhiteOutside", "..OXXO..", Edge::BOMB, {{7, 2}, {7, 3}, {7, 4}, {7, 5}}},
        ShapeCase{"WhiteMount",
                  ".OOOOOO.",
                  Edge::MOUNT,
                  {{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}}},
        ShapeCase{
            "WhiteWingRight", "..OOOOO.", Edge::WING, {{7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}}},
        ShapeCase{
            "WhiteWingLeft", ".OOOOO..", Edge::WING, {{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}},
        ShapeCase{"MixedColoursAreNoBlock", "..XXOX..", Edge::NONE, {}},
        ShapeCase{"FullEdge", "XXXXXXXX", Edge::NONE, {}},
        ShapeCase{"MountWithCorner", "XXXXXXX.", Edge::NONE, {}},
        ShapeCase{"ThreeDiscs", "..XXX...", Edge::NONE, {}}),
    [](const auto& info) { return info.param.name; });

TEST(ReversiIndex, EveryEdgeMapsItsPositions) {
  // The same block on each edge, in the normal reading's positions.
  const Reversi left = BoardOf({"........", "........", "O.......", "O..OX...", "O..XO...",
                                "O.......", "........", "........"});
  const Reversi right = BoardOf({"........", "........", ".......X", "...OX..X", "...XO..X",
                                 ".......X", "........", "........"});
  OptionalPositions emphasize;
  EXPECT_EQ(ReversiIndex(left).CheckEdge(Direction::LEFT, emphasize), Edge::BLOCK);
  EXPECT_EQ(Squares(emphasize), Squares({{2, 0}, {3, 0}, {4, 0}, {5, 0}}));
  // The same variable is passed again, so this also shows the previous edge's squares being
  // replaced.
  EXPECT_EQ(ReversiIndex(right).CheckEdge(Direction::RIGHT, emphasize), Edge::BLOCK);
  EXPECT_EQ(Squares(emphasize), Squares({{2, 7}, {3, 7}, {4, 7}, {5, 7}}));
  // The block lies on the right edge, so asking about the top must not report it.
  EXPECT_EQ(ReversiIndex(right).CheckEdge(Direction::TOP, emphasize), Edge::NONE);
}

TEST(ReversiIndex, DirectionsOutsideTheEdgesAnswerNothing) {
  const Reversi board;
  const ReversiIndex index(board);
  OptionalPositions emphasize;
  // These values fall on both sides of the four edges. On the starting board the real edges answer
  // true to IsNone, so false here means no answer rather than an occupied edge.
  for (int d : {-1, 4, 9}) {
    const auto direction = static_cast<Direction>(d);
    EXPECT_EQ(index.CheckEdge(direction, emphasize), Edge::NONE);
    EXPECT_FALSE(index.IsNone(direction));
    EXPECT_FALSE(index.IsOnlyC(direction, true, false));
    EXPECT_FALSE(index.IsWing(direction, true, false));
  }
}

TEST(ReversiIndex, LoneCSquareDisc) {
  const Reversi low = BoardOf({"........", "........", "........", "...OX...", "...XO...",
                               "........", "O.......", "........"});
  const ReversiIndex lowIndex(low);
  // The column is read from the top, so the normal reading looks for the stone at row 6, near its
  // end, and the reversed one at row 1. The second argument is the colour, true for black.
  EXPECT_TRUE(lowIndex.IsOnlyC(Direction::LEFT, false, false));
  EXPECT_FALSE(lowIndex.IsOnlyC(Direction::LEFT, false, true));
  EXPECT_FALSE(lowIndex.IsOnlyC(Direction::LEFT, true, false));

  const Reversi high = BoardOf({"........", "O.......", "........", "...OX...", "...XO...",
                                "........", "........", "........"});
  const ReversiIndex highIndex(high);
  EXPECT_FALSE(highIndex.IsOnlyC(Direction::LEFT, false, false));
  EXPECT_TRUE(highIndex.IsOnlyC(Direction::LEFT, false, true));

  // The C-squares of each edge in the normal and the reversed reading.
  const std::array<std::pair<Direction, std::array<Position, 2>>, 4> cSquares = {{
      {Direction::TOP, {{{0, 6}, {0, 1}}}},
      {Direction::LEFT, {{{6, 0}, {1, 0}}}},
      {Direction::RIGHT, {{{6, 7}, {1, 7}}}},
      {Direction::BOTTOM, {{{7, 6}, {7, 1}}}},
  }};
  for (const auto& [direction, squares] : cSquares) {
    for (int reversed = 0; reversed < 2; ++reversed) {
      // The board is rebuilt in each round because the round ends by adding a white stone to it.
      Reversi board = BoardOf({"........", "........", "........", "...OX...", "...XO...",
                               "........", "........", "........"});
      board.SetStone(squares[reversed].row, squares[reversed].col, Stone::BLACK);
      const ReversiIndex index(board);
      EXPECT_TRUE(index.IsOnlyC(direction, true, reversed == 1));
      EXPECT_FALSE(index.IsOnlyC(direction, true, reversed == 0));
      // A stone on the opposite C-square, even of the other colour, means the first is no longer
      // alone on its edge.
      board.SetStone(squares[1 - reversed].row, squares[1 - reversed].col, Stone::WHITE);
      EXPECT_FALSE(ReversiIndex(board).IsOnlyC(direction, true, reversed == 1));
    }
  }
}

TEST(ReversiIndex, FallingDiagonalLine) {
  Reversi board = BoardOf({"........", ".X......", "..X.....", "...X....", "....X...", ".....X..",
                           "........", "........"});
  OptionalPositions emphasize;
  // False selects the falling diagonal. Five black stones from (1, 1) to (5, 5) qualify, with (6,
  // 6) and both corners empty.
  EXPECT_TRUE(ReversiIndex(board).LineThrough(false, emphasize));
  EXPECT_EQ(Squares(emphasize), Squares({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
  // A failed query leaves the earlier squares in place, unlike CheckEdge, which clears them; use
  // the list only when the call returned true.
  EXPECT_FALSE(ReversiIndex(board).LineThrough(true, emphasize));
  ASSERT_TRUE(emphasize);
  EXPECT_EQ(emphasize->size(), 5u);
  // A sixth stone fills the remaining gap between the corners, and the diagonal no longer counts
  // as a line.
  board.SetStone(6, 6, Stone::BLACK);
  EXPECT_FALSE(ReversiIndex(board).LineThrough(false, emphasize));
}

TEST(ReversiIndex, RisingDiagonalLinesOfEitherColour) {
  // The five stones may sit at either end of the rising diagonal: this line leaves (1, 6) empty,
  // and the next board leaves (6, 1) empty.
  const Reversi low = BoardOf({"........", "........", ".....O..", "....O...", "...O....",
                               "..O.....", ".O......", "........"});
  OptionalPositions emphasize;
  EXPECT_TRUE(ReversiIndex(low).LineThrough(true, emphasize));
  EXPECT_EQ(Squares(emphasize), Squares({{6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}}));
  const Reversi high = BoardOf({"........", "......X.", ".....X..", "....X...", "...X....",
                                "..X.....", "........", "........"});
  EXPECT_TRUE(ReversiIndex(high).LineThrough(true, emphasize));
  EXPECT_EQ(Squares(emphasize), Squares({{5, 2}, {4, 3}, {3, 4}, {2, 5}, {1, 6}}));
  // One white stone at (3, 4) among four black ones breaks the line, although the same five
  // squares are filled.
  const Reversi mixed = BoardOf({"........", "......X.", ".....X..", "....O...", "...X....",
                                 "..X.....", "........", "........"});
  EXPECT_FALSE(ReversiIndex(mixed).LineThrough(true, emphasize));
}

}  // namespace
}  // namespace reversi::tactics
