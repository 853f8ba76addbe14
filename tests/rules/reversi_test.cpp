/*
 * Checks the board's rules: which discs a move flips, which squares a side may play, and how
 * stones are set, flipped and removed. Small hand-made positions cover one rule each, and random
 * games then compare the board with a plain scan written here. Flip and move lists are optionals
 * that hold nothing when there is no entry, and their order is part of what is compared. PutStone
 * builds on the flip list, so a square that flips nothing is an error there.
 */
#include "rules/reversi.h"

#include <gtest/gtest.h>

#include <random>

#include "rules/notation.h"

namespace reversi {
namespace {

// Names the list type for comparisons with an optional list, and its parentheses keep the commas
// of the braces from splitting the arguments of the test macros.
PositionList L(std::initializer_list<Position> items) { return PositionList(items); }

// Builds a board from 8 rows of X, O and '.'.
Reversi BoardOf(const std::array<const char*, 8>& rows) {
  // A new board already holds the four opening discs, so the loops write all 64 squares, empty
  // ones included; skipping the dots would leave those discs in place.
  Reversi board;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const char ch = rows[r][c];
      board.SetStone(r, c, ch == 'X' ? Stone::BLACK : ch == 'O' ? Stone::WHITE : Stone::NONE);
    }
  }
  return board;
}

TEST(ReversiTest, StartPositionHoldsFourDiscs) {
  Reversi board;
  EXPECT_EQ(board.GetStone(3, 3), Stone::WHITE);
  EXPECT_EQ(board.GetStone(3, 4), Stone::BLACK);
  EXPECT_EQ(board.GetStone(4, 3), Stone::BLACK);
  EXPECT_EQ(board.GetStone(4, 4), Stone::WHITE);
  EXPECT_EQ(board.Count(Stone::NONE), 60);
}

TEST(ReversiTest, StartPositionMovesForBothColours) {
  Reversi board;
  // Moves come row by row and by column within a row, and the comparison depends on that order.
  EXPECT_EQ(board.GetMobilityPositions(true), L({{2, 3}, {3, 2}, {4, 5}, {5, 4}}));
  EXPECT_EQ(board.GetMobilityPositions(false), L({{2, 4}, {3, 5}, {4, 2}, {5, 3}}));
}

TEST(ReversiTest, FlipsListDirectionByDirectionNearestFirst) {
  // Black plays d4 (3,3) and flips in all eight directions, two discs deep
  // in some of them.
  const Reversi board = BoardOf({
      "X..X..X.",
      ".O.O.O..",
      "..OOO...",
      "XOO.OOOX",
      "..OOO...",
      ".O.O.O..",
      "X..X..X.",
      "........",
  });
  // The run to the right is three discs long and the other seven are two, so 17 discs flip. Each
  // run is listed outward from d4 and ends before the black disc that closes it.
  const auto flips = board.GetFlipPositions(3, 3, true);
  EXPECT_EQ(flips, L({
                       {2, 3},
                       {1, 3},  // up
                       {4, 3},
                       {5, 3},  // down
                       {3, 2},
                       {3, 1},  // left
                       {3, 4},
                       {3, 5},
                       {3, 6},  // right
                       {2, 2},
                       {1, 1},  // up-left
                       {2, 4},
                       {1, 5},  // up-right
                       {4, 4},
                       {5, 5},  // down-right
                       {4, 2},
                       {5, 1},  // down-left
                   }));
}

TEST(ReversiTest, LinesThatFlipNothing) {
  struct Case {
    const char* name;
    std::array<const char*, 8> rows;
    Position move;
  };
  const Case cases[] = {
      // Own disc adjacent: nothing flips even with opponent discs beyond.
      {"own disc adjacent",
       {"XXOX....", "........", "........", "........", "........", "........", "........",
        "........"},
       {0, 0}},
      // Opponent discs up to the edge without an own disc.
      {"run to the edge",
       {".OOOOOOO", "........", "........", "........", "........", "........", "........",
        "........"},
       {0, 0}},
      // An empty square breaks the line.
      {"gap in the line",
       {".O.X....", "........", "........", "........", "........", "........", "........",
        "........"},
       {0, 0}},
      // A corner move whose long diagonal of opponent discs runs into the far corner.
      {"diagonal to the far corner",
       {"O.......", ".O......", "..O.....", "...O....", "....O...", ".....O..", "......O.",
        "........"},
       {7, 7}},
  };
  // The two runs without a closing disc are seven long, the longest a line can be: b1 to h1 seen
  // from a1, and g7 back to a1 seen from h8. Both must stop at the edge and give no list.
  for (const Case& c : cases) {
    const Reversi board = BoardOf(c.rows);
    EXPECT_FALSE(board.GetFlipPositions(c.move.row, c.move.col, true)) << c.name;
  }
}

TEST(ReversiTest, HorizontalLinesDoNotWrapAroundRows) {
  // h1 white, a2 black: a move at g1 must not reach a2 through the row end.
  const Reversi board = BoardOf({"......O.", "X.......", "........", "........", "........",
                                 "........", "........", "........"});
  // The square tried is f1: to its right come white g1 and then the empty h1, which ends the line
  // before a2 could close it.
  EXPECT_FALSE(board.GetFlipPositions(0, 5, true));
  EXPECT_FALSE(board.GetMobilityPositions(true));
}

TEST(ReversiTest, FlipPositionsIgnoreTheContentOfTheSquare) {
  Reversi board;
  board.SetStone(2, 3, Stone::WHITE);
  // White now stands on d3 itself, yet the line d4, d5 below it still counts as a flip for black.
  // GetFlipPositions leaves the check for an empty square to its caller; GetMobilityPositions
  // makes that check itself, as the loop below shows.
  EXPECT_EQ(board.GetFlipPositions(2, 3, true), L({{3, 3}}));
  const auto moves = board.GetMobilityPositions(true);
  ASSERT_TRUE(moves);
  for (const Position& p : *moves) EXPECT_NE(p, Position(2, 3));
}

TEST(ReversiTest, NoMoveGivesNoneNotAnEmptyList) {
  Reversi board;
  // With all four discs black, white has no disc to close a line and black has none to flip, so
  // neither side can move.
  board.SetStone(3, 3, Stone::BLACK);
  board.SetStone(4, 4, Stone::BLACK);
  EXPECT_FALSE(board.GetMobilityPositions(true).has_value());
  EXPECT_FALSE(board.GetMobilityPositions(false).has_value());
}

TEST(ReversiTest, PutStoneFlipsAndPlaces) {
  Reversi board;
  board.PutStone(2, 3, true);
  EXPECT_EQ(board.GetStone(2, 3), Stone::BLACK);
  EXPECT_EQ(board.GetStone(3, 3), Stone::BLACK);
  // 2 black + 1 placed + 1 flipped.
  EXPECT_EQ(board.Count(Stone::BLACK), 4);
  EXPECT_EQ(board.Count(Stone::WHITE), 1);
}

TEST(ReversiTest, CallerErrorsChangeNothing) {
  Reversi board;
  // Snapshot for the square by square comparison at the end, which shows that none of the failing
  // calls left a trace.
  const Reversi before = board.Clone();
  EXPECT_THROW(board.PutStone(0, 0, true), MissingListError);
  EXPECT_THROW(board.FlipStone(std::nullopt, true), MissingListError);
  // The first square is valid and the second is not, so the whole list has to be checked before
  // any disc turns; otherwise d4 would stay black.
  EXPECT_THROW(board.FlipStone(L({{3, 3}, {8, 0}}), true), OutOfBoardError);
  // Each position is one step past a different edge, with the other coordinate valid.
  for (const Position bad : {Position(-1, 0), Position(0, 8), Position(8, 0), Position(0, -1)}) {
    EXPECT_THROW(board.GetStone(bad.row, bad.col), OutOfBoardError);
    EXPECT_THROW(board.SetStone(bad.row, bad.col, Stone::BLACK), OutOfBoardError);
    EXPECT_THROW(board.PutStone(bad.row, bad.col, true), OutOfBoardError);
    EXPECT_THROW(board.GetFlipPositions(bad.row, bad.col, true), OutOfBoardError);
    EXPECT_THROW(board.RemoveStone(bad.row, bad.col), OutOfBoardError);
  }
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) EXPECT_EQ(board.GetStone(r, c), before.GetStone(r, c));
  }
}

TEST(ReversiTest, SetRemoveAndFlipStone) {
  Reversi board;
  board.SetStone(0, 0, Stone::COUNT);
  EXPECT_EQ(board.GetStone(0, 0), Stone::COUNT);
  // Any other content counts as the opponent's for both colours.
  board.SetStone(0, 1, Stone::BLACK);
  // From c1 white sees black b1 and then a1, which holds COUNT. That is not a white disc, so it
  // cannot close the line.
  EXPECT_EQ(board.GetFlipPositions(0, 2, false), std::nullopt);
  board.SetStone(0, 1, Stone::WHITE);
  board.SetStone(0, 2, Stone::NONE);
  board.RemoveStone(3, 3);
  EXPECT_EQ(board.GetStone(3, 3), Stone::NONE);
  // The list is taken as given: the two discs turn black although no line of play links them.
  board.FlipStone(L({{4, 4}, {0, 1}}), true);
  EXPECT_EQ(board.GetStone(4, 4), Stone::BLACK);
  EXPECT_EQ(board.GetStone(0, 1), Stone::BLACK);
}

TEST(ReversiTest, ClonesAreIndependent) {
  Reversi board;
  Reversi copy = board.Clone();
  copy.PutStone(2, 3, true);
  EXPECT_EQ(board.GetStone(2, 3), Stone::NONE);
  // The clone was changed first and the original second, so sharing would show in either
  // direction.
  board.PutStone(2, 4, false);
  EXPECT_EQ(copy.GetStone(2, 4), Stone::NONE);
  EXPECT_EQ(copy.GetStone(3, 3), Stone::BLACK);
  EXPECT_EQ(board.GetStone(3, 3), Stone::WHITE);
}

// A plain eight-direction scan beside the bit-parallel board, compared over
// random games.
PositionList ReferenceFlips(const Reversi& b, int row, int col, bool isBlack) {
  // The steps run in the order of GetFlipPositions: up, down, left, right, then the diagonals
  // clockwise from up-left. Another order would find the same discs but fail the list comparison.
  static const int steps[8][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                  {-1, -1}, {-1, 1}, {1, 1},  {1, -1}};
  const Stone own = OwnStone(isBlack);
  PositionList flips;
  for (const auto& s : steps) {
    int r = row + s[0], c = col + s[1], k = 1;
    // The bounds test comes first because GetStone throws off the board.
    while (Position(r, c).IsOnBoard() && b.GetStone(r, c) != Stone::NONE &&
           b.GetStone(r, c) != own) {
      r += s[0], c += s[1], ++k;
    }
    // k is the distance to the square where the run stopped, so k >= 2 means at least one disc
    // lies between. For a run of two, k ends at 3 and the discs at distances 1 and 2 are added.
    if (k >= 2 && Position(r, c).IsOnBoard() && b.GetStone(r, c) == own) {
      for (int i = 1; i < k; ++i) flips.push_back({row + s[0] * i, col + s[1] * i});
    }
  }
  return flips;
}

TEST(ReversiTest, MatchesAPlainScanOverRandomGames) {
  // The fixed seed makes each run play the same 200 games, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int game = 0; game < 200; ++game) {
    Reversi board;
    bool black = true;
    // Two passes in a row end a game; a move sets the count back to 0.
    for (int passes = 0; passes < 2;) {
      PositionList expected;
      for (int sq = 0; sq < 64; ++sq) {
        const Position p = Position::FromSquare(sq);
        const auto flips = board.GetFlipPositions(p.row, p.col, black);
        ASSERT_EQ(flips.value_or(PositionList{}), ReferenceFlips(board, p.row, p.col, black));
        // Squares are visited in ascending order, which also builds the expected move list in the
        // board's own order.
        if (board.GetStone(p.row, p.col) == Stone::NONE && flips) expected.push_back(p);
      }
      const auto moves = board.GetMobilityPositions(black);
      ASSERT_EQ(moves.value_or(PositionList{}), expected);
      if (!moves) {
        ++passes;
      } else {
        passes = 0;
        // A list that exists is not empty, so the remainder never divides by zero.
        const Position m = (*moves)[rng() % moves->size()];
        board.PutStone(m.row, m.col, black);
      }
      // The side changes after a pass as well as after a move.
      black = !black;
    }
  }
}

}  // namespace
}  // namespace reversi
