// The search board against the slow references and the game board.
#include "ai/board.h"

#include <gtest/gtest.h>

#include <random>

#include "ai/perft.h"
#include "reference.h"
#include "rules/perft.h"
#include "rules/reversi.h"

namespace reversi::ai {
namespace {

using test::Grid;

// Turns an absent list into an empty vector, so that tests can compare move lists with == whether
// or not there are moves. The order of the list is kept, which makes the comparisons check the
// order as well.
std::vector<int> Squares(const OptionalSquares& list) {
  std::vector<int> v;
  if (list) v.assign(list->begin(), list->end());
  return v;
}

// Copies share the tables, so a copy of one board is quicker than a new one.
Board BoardOf(const Grid& g, bool blackToMove) {
  // Built once, on the first call, and then only copied; SetPosition changes the copy, so one
  // test's position does not reach the next.
  static const Board prototype;
  Board b = prototype;
  b.SetPosition(g, blackToMove);
  return b;
}

// Every index equals the encoding of its line, read square by square.
void ExpectIndicesMatchGrid(const Board& b) {
  // The grid is read back from the board itself, so the check is that squares and indices agree
  // with each other, not that the position is the right one. A failing ASSERT leaves this helper
  // but not the test that called it.
  const Grid g = test::GridOf(b);
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(b.GetHorizontalPuttern(i), test::RefIndex(g, test::RowSquares(i))) << "row " << i;
    ASSERT_EQ(b.GetVerticalPuttern(i), test::RefIndex(g, test::ColSquares(i))) << "col " << i;
  }
  // Eleven diagonals in each direction have an index: number i has 8 - |i - 5| squares, so 0 and
  // 10 have three and 5 is the long one. Lines of one or two squares have no room for a flip.
  for (int i = 0; i <= 10; ++i) {
    ASSERT_EQ(b.GetDiagUptoPuttern(i), test::RefIndex(g, test::UpDiagSquares(i))) << "up " << i;
    ASSERT_EQ(b.GetDiagDowntoPuttern(i), test::RefIndex(g, test::DownDiagSquares(i)))
        << "down " << i;
  }
}

TEST(BoardTest, StartIndicesAndMoves) {
  Board b;
  // Row 3 has white on column 3 and black on column 4: 2 * 81 + 1 * 27 = 189. Row 4 has the
  // colours swapped: 81 + 54 = 135.
  EXPECT_EQ(b.Horizontal()[3], 189);
  EXPECT_EQ(b.Horizontal()[4], 135);
  EXPECT_EQ(b.Vertical()[3], 189);
  EXPECT_EQ(b.Vertical()[4], 135);
  // Up-diagonals 4 and 6 have seven squares with one white disc in the middle, 2 * 27 = 54; the
  // long one holds the two black discs, 81 + 27 = 108.
  EXPECT_EQ(b.DiagUpto(4), 54);
  EXPECT_EQ(b.DiagUpto(5), 108);
  EXPECT_EQ(b.DiagUpto(6), 54);
  EXPECT_EQ(b.DiagDownto(4), 27);
  EXPECT_EQ(b.DiagDownto(5), 216);
  EXPECT_EQ(b.DiagDownto(6), 27);
  int nonzero = 0;
  for (int i = 0; i < 8; ++i) nonzero += (b.Horizontal()[i] != 0) + (b.Vertical()[i] != 0);
  for (int i = 0; i <= 10; ++i) nonzero += (b.DiagUpto(i) != 0) + (b.DiagDownto(i) != 0);
  // Two rows, two columns and three diagonals in each direction touch the four discs: 2 + 2 + 3 +
  // 3 = 10. The remaining lines have to be zero.
  EXPECT_EQ(nonzero, 10);
  // Squares are row * 8 + column, so 19 is (2, 3), from where black flips (3, 3) against its disc
  // on (4, 3).
  EXPECT_EQ(Squares(b.GetMobility()), (std::vector<int>{19, 26, 37, 44}));
  EXPECT_EQ(b.BlackCount(), 2);
  EXPECT_EQ(b.WhiteCount(), 2);
  EXPECT_EQ(b.TurnCount(), 0);
  EXPECT_TRUE(b.IsBlackTurn());
  EXPECT_FALSE(b.IsFinished());
  EXPECT_EQ(b.NextStone(), Stone::BLACK);
  EXPECT_EQ(b.WaitStone(), Stone::WHITE);
  ExpectIndicesMatchGrid(b);
  Board copy = b;
  // Rebuilding the indices from the squares must change nothing on a fresh board.
  copy.SetIndexByBoard();
  EXPECT_TRUE(copy.SameState(b));
}

TEST(BoardTest, ThreePowersAndConstants) {
  Board b;
  int p = 1;
  for (int i = 0; i < Board::UPPER_POWER3; ++i, p *= 3) EXPECT_EQ(b.ThreePowers(i), p);
  // 3^10 is the number of patterns of ten squares, the size of the edge and triangle patterns
  // tested further down.
  EXPECT_EQ(b.ThreePowers(10), 59049);
}

TEST(BoardTest, MobilityTableMatchesDefinition) {
  Board b;
  // A few hand-checked entries: "_XO_____"-like lines written as digits.
  auto index = [](std::array<int, 8> d) {
    // Builds the number from the most significant digit on: position 0 ends up with weight 3^7 and
    // position 7 with weight 1.
    int p = 0;
    for (int x : d) p = p * 3 + x;
    return p;
  };
  // Black at 0, white at 1-3, empty at 4: black playing 4 flips 3 toward 0.
  EXPECT_EQ(b.MobilityTable(0, index({1, 2, 2, 2, 0, 0, 0, 0}), 4), 8 * 3 + 0);
  // Empty 0, white 1..6, black 7: black playing 0 flips 6 toward 7.
  EXPECT_EQ(b.MobilityTable(0, index({0, 2, 2, 2, 2, 2, 2, 1}), 0), 6);
  // Both ways: B W _ W B.
  EXPECT_EQ(b.MobilityTable(0, index({1, 2, 0, 2, 1, 0, 0, 0}), 2), 8 * 1 + 1);
  // No anchor: W W _ .
  EXPECT_EQ(b.MobilityTable(0, index({2, 2, 0, 0, 0, 0, 0, 0}), 2), 0);
  // White's table is the mirror in colours.
  EXPECT_EQ(b.MobilityTable(1, index({2, 1, 1, 1, 0, 0, 0, 0}), 4), 8 * 3);
  // Occupied position is 0.
  EXPECT_EQ(b.MobilityTable(0, index({1, 2, 2, 2, 1, 0, 0, 0}), 4), 0);
  // Against the reference scan on every line pattern and position.
  for (int k = 0; k < 2; ++k) {
    // Table 0 is for black as the mover, table 1 for white.
    const Stone s = k == 0 ? Stone::BLACK : Stone::WHITE;
    for (int p = 0; p < Board::LINE_PATTERNS; ++p) {
      Grid g{};
      g.fill(Stone::NONE);
      int rest = p;
      // Takes the digits off from the least significant end, so column 7 is filled first. The line
      // is laid into row 0 of an otherwise empty grid, where the reference scan can find flips
      // along that row alone.
      for (int c = 7; c >= 0; --c, rest /= 3) g[c] = static_cast<Stone>(rest % 3);
      for (int q = 0; q < 8; ++q) {
        int f0 = 0, f7 = 0;
        // Flipped squares left of q count toward position 0, the others toward position 7. An
        // entry packs both as 8 * f0 + f7; neither can exceed 6, so they do not mix. For B W W _ W
        // B with black playing 3 the entry is 8 * 2 + 1 = 17.
        for (int f : test::RefFlips(g, q, s)) (f < q ? f0 : f7)++;
        ASSERT_EQ(b.MobilityTable(k, p, q), 8 * f0 + f7) << "k " << k << " p " << p << " q " << q;
      }
    }
  }
}

TEST(BoardTest, SymmetryInverseAndFixTables) {
  Board b;
  for (int p = 0; p < Board::LINE_PATTERNS; ++p) {
    int d[8], rest = p;
    for (int q = 7; q >= 0; --q, rest /= 3) d[q] = rest % 3;
    int sym = 0, inv = 0;
    // Reads the digits from position 7 back to 0, which gives the number of the mirrored line.
    for (int q = 7; q >= 0; --q) sym = sym * 3 + d[q];
    // Swaps the colours and keeps empty squares: 3 - 1 = 2, 3 - 2 = 1, while 0 has to be left out
    // of the subtraction.
    for (int q = 0; q < 8; ++q) inv = inv * 3 + (d[q] == 0 ? 0 : 3 - d[q]);
    ASSERT_EQ(b.SymmetryTable(p), sym);
    ASSERT_EQ(b.InverseTable(p), inv);
    // Fix discs: the black run from position 7 plus the run from position 0.
    int run7 = 0, run0 = 0;
    while (run7 < 8 && d[7 - run7] == 1) ++run7;
    while (run0 < 8 && d[run0] == 1) ++run0;
    // A full black line must count once: both runs are 8 there and their sum would be 16. With
    // run7 at 7, position 0 is not black, so run0 is 0 and both branches agree. In shorter cases a
    // square that is not black separates the runs, so they cannot overlap.
    const int expected = run7 >= 7 ? run7 : run7 + run0;
    ASSERT_EQ(b.FixBlackTable(p), expected) << p;
  }
  auto index = [](std::array<int, 8> d) {
    int p = 0;
    for (int x : d) p = p * 3 + x;
    return p;
  };
  EXPECT_EQ(b.FixBlackTable(index({0, 0, 0, 0, 0, 0, 0, 1})), 1);
  // One disc from the right end and two from the left: 1 + 2 = 3.
  EXPECT_EQ(b.FixBlackTable(index({1, 1, 0, 0, 0, 0, 0, 1})), 3);
  EXPECT_EQ(b.FixBlackTable(index({2, 1, 1, 1, 1, 1, 1, 1})), 7);
  EXPECT_EQ(b.FixBlackTable(index({0, 1, 1, 1, 1, 1, 1, 1})), 7);
  EXPECT_EQ(b.FixBlackTable(index({1, 1, 1, 1, 1, 1, 1, 1})), 8);
}

TEST(BoardTest, CornerMoveHasNoUpDiagonal) {
  const Grid g = test::ParseRows(
      ".OX....."
      "OO......"
      "O.O....."
      "X..X...."
      "........"
      "........"
      "........"
      "........");
  Board b = BoardOf(g, true);
  const Board before = b;
  // Black's corner move is legal and comes first in the list, because it has the lowest square
  // number.
  ASSERT_EQ(Squares(b.GetMobility()).front(), 0);
  // One white disc to the right, two downward and two along the diagonal: 1 + 2 + 2 = 5.
  EXPECT_EQ(b.FlipCount(0, 0), 5);
  b.PutStone(0, 0);
  const Board::StackEntry e = b.LastStackEntry();
  EXPECT_EQ(e.row, 0);
  EXPECT_EQ(e.col, 0);
  // The entry stores the flips of each line in the packed form of the mobility table. From
  // position 0 of a line there is nothing toward 0, so the values are the plain counts.
  EXPECT_EQ(e.horizontal, 1);  // toward column 7
  EXPECT_EQ(e.vertical, 2);    // toward row 7
  EXPECT_EQ(e.diagUpto, 0);    // (0, 0) has no up-diagonal index
  EXPECT_EQ(e.diagDownto, 2);  // down-diagonal 5, toward column 7
  EXPECT_TRUE(e.isBlack);
  Grid expected = g;
  test::RefPlay(expected, 0, Stone::BLACK);
  EXPECT_EQ(test::GridOf(b), expected);
  // Three black discs, the new one and five flipped ones make nine. White has none left, so the
  // game is over here, and the Undo below has to return from a finished position.
  EXPECT_EQ(b.BlackCount(), 9);
  EXPECT_EQ(b.WhiteCount(), 0);
  ExpectIndicesMatchGrid(b);
  b.Undo();
  EXPECT_TRUE(b.SameState(before));
}

TEST(BoardTest, ShortDiagonalNeedsWidening) {
  // Black (5, 0), white (6, 1): black's (7, 2) lies on down-diagonal 0 (raw
  // index 15, widened 3645) and flips (6, 1).
  Grid g{};
  g.fill(Stone::NONE);
  g[5 * 8 + 0] = Stone::BLACK;
  g[6 * 8 + 1] = Stone::WHITE;
  g[0] = Stone::WHITE;  // keep both colours on the board away from the corner
  g[1] = Stone::BLACK;
  Board b = BoardOf(g, true);
  // The squares (5, 0), (6, 1), (7, 2) read 1, 2, 0: 9 + 6 + 0 = 15. The widened value is 15 *
  // 3^5, as if five empty squares followed, so that an eight-square table can serve a line of
  // three.
  EXPECT_EQ(b.DiagDownto(0), 15);
  const auto moves = Squares(b.GetMobility());
  EXPECT_NE(std::find(moves.begin(), moves.end(), 7 * 8 + 2), moves.end());
  EXPECT_EQ(b.FlipCount(7, 2), 1);
  b.PutStone(7, 2);
  EXPECT_EQ(b.GetStone(6, 1), Stone::BLACK);
  // One disc flipped toward position 0 and none toward 7: 8 * 1 + 0.
  EXPECT_EQ(b.LastStackEntry().diagDownto, 8);
  ExpectIndicesMatchGrid(b);
}

TEST(BoardTest, PassInsidePutStone) {
  // Moves after which the opponent has no move but the mover has, found in
  // seeded random games: the turn stays with the mover, TurnCount still
  // counts the move, and Undo gives everything back.
  std::mt19937_64 rng(31);
  // Counts the passes met, so that the search can stop after about thirty and the test can tell
  // whether it checked anything.
  int found = 0;
  for (int game = 0; game < 2000 && found < 30; ++game) {
    // Asks for 30 to 58 moves, since passes are more frequent late in a game.
    const test::RandomGame g = test::PlayRandom(rng, 30 + static_cast<int>(rng() % 29));
    if (g.finished) continue;
    const Stone mover = g.blackToMove ? Stone::BLACK : Stone::WHITE;
    for (int m : test::RefMoves(g.grid, mover)) {
      test::Grid after = g.grid;
      test::RefPlay(after, m, mover);
      // If the opponent can answer there is no pass. The next test drops the moves after which
      // neither side can play, because those end the game instead.
      if (!test::RefMoves(after, test::Opponent(mover)).empty()) continue;
      if (test::RefMoves(after, mover).empty()) continue;
      Board b = BoardOf(g.grid, g.blackToMove);
      const Board before = b;
      b.PutSquare(m);
      // The pass has already happened inside PutSquare: no separate call is made, and the mover is
      // to play again.
      EXPECT_EQ(b.IsBlackTurn(), g.blackToMove);
      EXPECT_EQ(b.NextStone(), mover);
      EXPECT_FALSE(b.IsFinished());
      EXPECT_EQ(b.TurnCount(), before.TurnCount() + 1);
      b.Undo();
      EXPECT_TRUE(b.SameState(before));
      ++found;
    }
  }
  // Without this the test would succeed even if no random game had led to a pass.
  EXPECT_GT(found, 0);
}

TEST(BoardTest, FinishInsidePutStoneAndUndo) {
  // One empty square; black fills it and the game ends.
  const Grid g = test::ParseRows(
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXOO"
      "XXXXXXO.");
  Board b = BoardOf(g, true);
  const Board before = b;
  ASSERT_FALSE(b.IsFinished());
  // Black flips (7, 6), (6, 7) and (6, 6), each held by a black disc behind it, and the board is
  // full.
  b.PutStone(7, 7);
  EXPECT_TRUE(b.IsFinished());
  EXPECT_TRUE(b.IsBlackTurn());  // the turn rests with the side that moved last
  // The count starts at 0 with four discs on the board, so a full board stands at 60.
  EXPECT_EQ(b.TurnCount(), 60);
  b.Undo();
  // Undo has to clear the finished flag as well as take back the discs.
  EXPECT_FALSE(b.IsFinished());
  EXPECT_TRUE(b.IsBlackTurn());
  EXPECT_TRUE(b.SameState(before));
}

TEST(BoardTest, GetMobilityLastAndBlankTable) {
  const Grid g = test::ParseRows(
      ".OXXXXXX"
      "OOXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXOO"
      "XXXXXXO.");
  Board b = BoardOf(g, true);
  // Records the squares empty at this moment, here 0 and 63. Later moves fill squares without
  // shortening the table, so the readers have to skip entries that are no longer empty.
  b.InitBlankTable();
  ASSERT_EQ(b.BlankTable().size(), 2);
  EXPECT_EQ(b.BlankTable()[0], 0);
  EXPECT_EQ(b.BlankTable()[1], 63);
  EXPECT_EQ(Squares(b.GetMobilityFromBlankTable()), (std::vector<int>{0, 63}));
  EXPECT_EQ(b.CountMobilityFromBlankTable(), 2);
  // Both entries are still empty here, and the first one is returned.
  EXPECT_EQ(b.GetMobilityLast(), 0);
  b.PutStone(0, 0);
  ASSERT_TRUE(b.IsBlackTurn());  // white has no move
  // One empty square left, the first entry filled: the last square is h8.
  EXPECT_EQ(b.GetMobilityLast(), 63);
  EXPECT_EQ(Squares(b.GetMobilityFromBlankTable()), (std::vector<int>{63}));
  b.PutStone(7, 7);
  EXPECT_TRUE(b.IsFinished());
  // With no move left the result is an absent list, not an empty one.
  EXPECT_FALSE(b.GetMobilityFromBlankTable().has_value());
  EXPECT_EQ(b.CountMobilityFromBlankTable(), 0);
  EXPECT_EQ(b.GetMobilityLast(), 0);  // none empty: the first entry
}

TEST(BoardTest, GetMobilityLastSkipsFilledEntries) {
  Board b;  // blank table of the start position: 60 squares
  b.InitBlankTable();
  ASSERT_EQ(b.BlankTable().size(), 60);
  std::mt19937_64 rng(7);
  // Stops one move before the board is full. A game may also end earlier with several empty
  // squares, and the final check is then skipped.
  while (b.TurnCount() < 59 && !b.IsFinished()) {
    const auto moves = Squares(b.GetMobility());
    // The list cannot be empty here: the game is not finished, and a pass is already handled
    // inside PutSquare.
    b.PutSquare(moves[rng() % moves.size()]);
  }
  if (b.TurnCount() == 59) {
    int onlyEmpty = -1;
    for (int sq = 0; sq < 64; ++sq) {
      // After 59 moves 63 squares are filled, so the scan finds exactly one empty square. The
      // blank table still has its 60 entries from the start, most of them filled by now.
      if (b.GetStone(sq / 8, sq % 8) == Stone::NONE) onlyEmpty = sq;
    }
    EXPECT_EQ(b.GetMobilityLast(), onlyEmpty);
  }
}

// Random games: after every PutStone the indices equal the encoding of their
// lines and SetIndexByBoard changes nothing; the fast and the literal
// PutStone/Undo give the same state; Undo restores every field.
TEST(BoardTest, RandomGamesKeepIndicesAndUndoExactly) {
  std::mt19937_64 rng(12345);
  const Board start;
  for (int game = 0; game < 300; ++game) {
    // Two boards play the same moves, one through PutStone and one through PutStoneLiteral, and
    // are compared after each move.
    Board fast = start;
    Board literal = start;
    // Holds the state before each move, which is what the matching Undo must bring back.
    std::vector<Board> history;
    while (!fast.IsFinished()) {
      const auto moves = Squares(fast.GetMobility());
      ASSERT_FALSE(moves.empty());
      ASSERT_EQ(Squares(literal.GetMobility()), moves);
      const int m = moves[rng() % moves.size()];
      history.push_back(fast);
      fast.PutStone(m / 8, m % 8);
      literal.PutStoneLiteral(m / 8, m % 8);
      ASSERT_TRUE(fast.SameState(literal)) << "game " << game << " move " << m;
      ExpectIndicesMatchGrid(fast);
      // Works on a copy, so a difference made by the recomputation shows up in the comparison and
      // does not repair the board under test.
      Board recomputed = fast;
      recomputed.SetIndexByBoard();
      ASSERT_TRUE(recomputed.SameState(fast));
      // The running counts kept by the moves against a fresh count of the discs.
      ASSERT_EQ(fast.BlackCount(), fast.CountBlackStone());
      ASSERT_EQ(fast.WhiteCount(), fast.CountWhiteStone());
      // Take the move back and play it again now and then.
      if (rng() % 4 == 0) {
        // Replaying after an undo puts both boards back where they were, so the saved history
        // needs no change. It also shows that a new move can be put on the undo stack after one
        // was taken off.
        fast.Undo();
        literal.UndoLiteral();
        ASSERT_TRUE(fast.SameState(history.back()));
        ASSERT_TRUE(literal.SameState(history.back()));
        fast.PutStone(m / 8, m % 8);
        literal.PutStoneLiteral(m / 8, m % 8);
      }
    }
    // Unwind the whole game.
    while (!history.empty()) {
      // Goes back from the finished position to the start, through any passes on the way, checking
      // the state before each move in reverse order.
      fast.Undo();
      ASSERT_TRUE(fast.SameState(history.back()));
      history.pop_back();
    }
    // With the history used up, the board must equal a new one.
    ASSERT_TRUE(fast.SameState(Board()));
  }
}

// The literal step-6 ranges cover every line holding a changed square: the
// literal PutStone recomputes only those, and the result equals the grid.
TEST(BoardTest, LiteralRangesCoverEveryChangedLine) {
  std::mt19937_64 rng(99);
  for (int i = 0; i < 2000; ++i) {
    const test::RandomGame game = test::PlayRandom(rng, static_cast<int>(rng() % 58));
    if (game.finished) continue;
    Board b = BoardOf(game.grid, game.blackToMove);
    // The list is taken once as a separate vector before the loop, so playing and undoing on the
    // same board does not disturb it. Each legal move is tried from the same position.
    for (int m : Squares(b.GetMobility())) {
      b.PutStoneLiteral(m / 8, m % 8);
      ExpectIndicesMatchGrid(b);
      b.UndoLiteral();
      // Undoing recomputes or restores indices too, so they are checked again before the next
      // move.
      ExpectIndicesMatchGrid(b);
    }
  }
}

// Moves, flips and passes against the game board over whole random games.
TEST(BoardTest, RandomGamesMatchTheGameBoard) {
  std::mt19937_64 rng(2024);
  const Board start;
  for (int game = 0; game < 500; ++game) {
    Board b = start;
    Reversi r;
    // The test keeps the turn itself, because the game board is given the colour with each call.
    bool black = true;
    for (;;) {
      auto list = r.GetMobilityPositions(black);
      if (!list) {
        // No move for this colour means a pass; if the other colour has none either, the game is
        // over.
        black = !black;
        list = r.GetMobilityPositions(black);
        if (!list) break;
      }
      ASSERT_FALSE(b.IsFinished());
      // The search board passed during its last PutStone, the game side just above, so the two
      // turns can be compared only at this point.
      ASSERT_EQ(b.IsBlackTurn(), black);
      const auto moves = Squares(b.GetMobility());
      ASSERT_EQ(moves.size(), list->size());
      // The move lists must agree in order too, not just in content.
      for (std::size_t i = 0; i < moves.size(); ++i) ASSERT_EQ(moves[i], (*list)[i].Square());
      const Position p = (*list)[rng() % list->size()];
      const auto flips = r.GetFlipPositions(p.row, p.col, black);
      // The move was drawn from the legal list, so a flip list is present and can be read
      // directly.
      ASSERT_EQ(b.FlipCount(p.row, p.col), static_cast<int>(flips->size()));
      r.PutStone(p.row, p.col, black);
      b.PutStone(p.row, p.col);
      // Hands the turn over without looking for a pass; the top of the loop settles that.
      black = !black;
      for (int sq = 0; sq < 64; ++sq)
        ASSERT_EQ(b.GetStone(sq / 8, sq % 8), r.GetStone(sq / 8, sq % 8));
      ASSERT_EQ(b.BlackCount(), r.Count(Stone::BLACK));
      ASSERT_EQ(b.WhiteCount(), r.Count(Stone::WHITE));
    }
    EXPECT_TRUE(b.IsFinished());
    // Each move fills one square and passes are not counted: a game ending with 5 empty squares
    // has 55 moves.
    EXPECT_EQ(b.TurnCount(), 60 - r.Count(Stone::NONE));
  }
}

TEST(BoardTest, LegalTestAndCountsAgainstReferenceOnRandomPositions) {
  std::mt19937_64 rng(5);
  for (int i = 0; i < 3000; ++i) {
    // Asks for 0 to 60 moves, so the start, full boards and games that ended early can all occur;
    // finished positions are kept here, unlike in the tests above.
    const test::RandomGame game = test::PlayRandom(rng, static_cast<int>(rng() % 61));
    const Board b = BoardOf(game.grid, game.blackToMove);
    const auto blackMoves = test::RefMoves(game.grid, Stone::BLACK);
    const auto whiteMoves = test::RefMoves(game.grid, Stone::WHITE);
    ASSERT_EQ(b.CountMobilityBlack(), static_cast<int>(blackMoves.size()));
    ASSERT_EQ(b.CountMobilityWhite(), static_cast<int>(whiteMoves.size()));
    ASSERT_EQ(b.IsFinished(), blackMoves.empty() && whiteMoves.empty());
    // A finished position has no side with a move, so move lists and flip counts are compared only
    // while the game is on.
    if (!b.IsFinished()) {
      ASSERT_EQ(Squares(b.GetMobility()), game.blackToMove ? blackMoves : whiteMoves);
      for (int m : Squares(b.GetMobility())) {
        ASSERT_EQ(b.FlipCount(m / 8, m % 8),
                  static_cast<int>(test::RefFlips(game.grid, m, b.NextStone()).size()));
      }
    }
    // Both colours are compared with a reference count of the stable discs, independent of whose
    // turn it is.
    ASSERT_EQ(b.CountFixBlack(), test::RefFixCount(game.grid, Stone::BLACK));
    ASSERT_EQ(b.CountFixWhite(), test::RefFixCount(game.grid, Stone::WHITE));
  }
}

// Every pattern getter against a direct reading of its squares, on random
// grids (not only reachable positions).
TEST(BoardTest, PatternGettersReadTheirSquares) {
  struct Pattern {
    const char* name;
    // Pointers to member functions let one loop check the sixteen getters.
    int (Board::*get)() const;
    // The order matters: the first square is the most significant digit. A lone black disc on (1,
    // 6), listed last for Edge2XTop, gives 1, while one on (0, 0) gives 3^9 = 19683.
    std::vector<std::pair<int, int>> squares;
  };
  // Edges list their eight squares and then two inner ones; the 2x5 blocks start at their corner
  // and read the outer line before the inner; triangles go out from the corner by diagonals of 1,
  // 2, 3 and 4 squares.
  const std::vector<Pattern> patterns = {
      {"Edge2XTop",
       &Board::GetEdge2XTop,
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 1}, {1, 6}}},
      {"Edge2XBottom",
       &Board::GetEdge2XBottom,
       {{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}, {6, 1}, {6, 6}}},
      {"Edge2XLeft",
       &Board::GetEdge2XLeft,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {1, 1}, {6, 1}}},
      {"Edge2XRight",
       &Board::GetEdge2XRight,
       {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {1, 6}, {6, 6}}},
      {"Corner2x5TopLeftHorizontal",
       &Board::GetCorner2x5TopLeftHorizontal,
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {"Corner2x5TopLeftVertical",
       &Board::GetCorner2x5TopLeftVertical,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"Corner2x5BottomRightHorizontal",
       &Board::GetCorner2x5BottomRightHorizontal,
       {{7, 7}, {7, 6}, {7, 5}, {7, 4}, {7, 3}, {6, 7}, {6, 6}, {6, 5}, {6, 4}, {6, 3}}},
      {"Corner2x5BottomRightVertical",
       &Board::GetCorner2x5BottomRightVertical,
       {{7, 7}, {6, 7}, {5, 7}, {4, 7}, {3, 7}, {7, 6}, {6, 6}, {5, 6}, {4, 6}, {3, 6}}},
      {"Corner2x5BottomLeftHorizontal",
       &Board::GetCorner2x5BottomLeftHorizontal,
       {{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}}},
      {"Corner2x5BottomLeftVertical",
       &Board::GetCorner2x5BottomLeftVertical,
       {{7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}}},
      {"Corner2x5TopRightHorizontal",
       &Board::GetCorner2x5TopRightHorizontal,
       {{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {1, 3}}},
      {"Corner2x5TopRightVertical",
       &Board::GetCorner2x5TopRightVertical,
       {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}}},
      {"TriangleTopLeft",
       &Board::GetTriangleTopLeft,
       {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}}},
      {"TriangleBottomRight",
       &Board::GetTriangleBottomRight,
       {{7, 7}, {7, 6}, {6, 7}, {7, 5}, {6, 6}, {5, 7}, {7, 4}, {6, 5}, {5, 6}, {4, 7}}},
      {"TriangleBottomLeft",
       &Board::GetTriangleBottomLeft,
       {{7, 0}, {6, 0}, {7, 1}, {5, 0}, {6, 1}, {7, 2}, {4, 0}, {5, 1}, {6, 2}, {7, 3}}},
      {"TriangleTopRight",
       &Board::GetTriangleTopRight,
       {{0, 7}, {0, 6}, {1, 7}, {0, 5}, {1, 6}, {2, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}},
  };
  std::mt19937_64 rng(77);
  for (int i = 0; i < 3000; ++i) {
    Grid g{};
    // The three digit values are the three Stone values, so a random remainder is a valid square.
    for (auto& s : g) s = static_cast<Stone>(rng() % 3);
    const Board b = BoardOf(g, true);
    for (const Pattern& p : patterns) {
      std::vector<int> squares;
      for (auto [r, c] : p.squares) squares.push_back(r * 8 + c);
      ASSERT_EQ((b.*p.get)(), test::RefIndex(g, squares)) << p.name;
    }
    for (int r = 0; r < 8; ++r) {
      ASSERT_EQ(b.GetHorizontalPuttern(r), test::RefIndex(g, test::RowSquares(r)));
      ASSERT_EQ(b.GetVerticalPuttern(r), test::RefIndex(g, test::ColSquares(r)));
    }
    for (int d = 0; d <= 10; ++d) {
      ASSERT_EQ(b.GetDiagUptoPuttern(d), test::RefIndex(g, test::UpDiagSquares(d)));
      ASSERT_EQ(b.GetDiagDowntoPuttern(d), test::RefIndex(g, test::DownDiagSquares(d)));
    }
  }
}

TEST(BoardTest, StartPositionFeatures) {
  Board b;
  // The four centre discs lie outside the edge, 2x5 and triangle patterns, so these sixteen
  // indices are all zero.
  EXPECT_EQ(b.GetEdge2XTop(), 0);
  EXPECT_EQ(b.GetEdge2XBottom(), 0);
  EXPECT_EQ(b.GetEdge2XLeft(), 0);
  EXPECT_EQ(b.GetEdge2XRight(), 0);
  EXPECT_EQ(b.GetCorner2x5TopLeftHorizontal(), 0);
  EXPECT_EQ(b.GetCorner2x5TopLeftVertical(), 0);
  EXPECT_EQ(b.GetCorner2x5BottomRightHorizontal(), 0);
  EXPECT_EQ(b.GetCorner2x5BottomRightVertical(), 0);
  EXPECT_EQ(b.GetCorner2x5BottomLeftHorizontal(), 0);
  EXPECT_EQ(b.GetCorner2x5BottomLeftVertical(), 0);
  EXPECT_EQ(b.GetCorner2x5TopRightHorizontal(), 0);
  EXPECT_EQ(b.GetCorner2x5TopRightVertical(), 0);
  EXPECT_EQ(b.GetTriangleTopLeft(), 0);
  EXPECT_EQ(b.GetTriangleBottomRight(), 0);
  EXPECT_EQ(b.GetTriangleBottomLeft(), 0);
  EXPECT_EQ(b.GetTriangleTopRight(), 0);
  // Stable discs are counted in runs from the corners, and the corners are empty.
  EXPECT_EQ(b.CountFixBlack(), 0);
  EXPECT_EQ(b.CountFixWhite(), 0);
  EXPECT_EQ(b.CountMobilityBlack(), 4);
  EXPECT_EQ(b.CountMobilityWhite(), 4);
}

TEST(BoardTest, FixCountExamples) {
  Grid g{};
  g.fill(Stone::NONE);
  g[0] = Stone::BLACK;
  g[27] = Stone::WHITE;  // something of each colour inside
  g[28] = Stone::BLACK;
  // The corner belongs to both the top and the left edge but counts once.
  EXPECT_EQ(BoardOf(g, true).CountFixBlack(), 1);
  Grid row = g;
  for (int c = 0; c < 8; ++c) row[c] = Stone::BLACK;
  // The full top row gives 8; its two corners must not be counted again through the side edges.
  EXPECT_EQ(BoardOf(row, true).CountFixBlack(), 8);
  EXPECT_EQ(BoardOf(row, true).CountFixWhite(), 0);
  // The same for white through the inverse table.
  Grid white = row;
  // Replaces the black row, so the same eight squares now count for white.
  for (int c = 0; c < 8; ++c) white[c] = Stone::WHITE;
  EXPECT_EQ(BoardOf(white, true).CountFixWhite(), 8);
  // Every edge black: 28 squares.
  Grid all{};
  all.fill(Stone::BLACK);
  all[27] = Stone::WHITE;
  // Four edges of 8 share four corners: 32 - 4 = 28. Inner discs do not enter the count, although
  // most of them are black here.
  EXPECT_EQ(BoardOf(all, true).CountFixBlack(), 28);
}

// Mirror folding against the digits read backwards.
TEST(BoardTest, FoldingFunctions) {
  Board b;
  // Splits a number into n digits, most significant first; number below is its inverse.
  auto digits = [](int p, int n) {
    std::vector<int> d(n);
    for (int k = n - 1; k >= 0; --k, p /= 3) d[k] = p % 3;
    return d;
  };
  auto number = [](const std::vector<int>& d) {
    int p = 0;
    for (int x : d) p = p * 3 + x;
    return p;
  };
  for (int p = 0; p < 6561; ++p) {
    auto d = digits(p, 8);
    std::reverse(d.begin(), d.end());
    // Folding picks the smaller of a line's number and its mirror's, so both share one value: a
    // black disc on position 7 alone is 1, its mirror is 2187, and both fold to 1.
    ASSERT_EQ(b.NormalizeHorizontalOrVertical(p), std::min(p, number(d)));
    ASSERT_EQ(b.NormalizeHorizontalOrVertical(p), b.NormalizeHorizontalOrVertical(number(d)));
  }
  // A palindrome folds onto itself.
  const int palindrome = number({1, 2, 0, 1, 1, 0, 2, 1});
  EXPECT_EQ(b.NormalizeHorizontalOrVertical(palindrome), palindrome);
  // Diagonals 2 to 8 have 5, 6, 7, 8, 7, 6 and 5 squares, so the range of p changes with i.
  for (int i = 2; i <= 8; ++i) {
    const int len = 8 - std::abs(i - 5);
    int limit = 1;
    for (int k = 0; k < len; ++k) limit *= 3;
    for (int p = 0; p < limit; ++p) {
      auto d = digits(p, len);
      std::reverse(d.begin(), d.end());
      ASSERT_EQ(b.NormalizeDiagonal(p, i), std::min(p, number(d))) << "i " << i << " p " << p;
      // The result stays a number of the line's own length, so it still fits a table of 3^len
      // entries.
      ASSERT_LT(b.NormalizeDiagonal(p, i), limit);
    }
  }
  for (int p = 0; p < 59049; ++p) {
    // Edge: digits 0-7 the edge, 8-9 the inner squares.
    auto d = digits(p, 10);
    std::vector<int> m(d.begin(), d.begin() + 8);
    std::reverse(m.begin(), m.end());
    // Mirroring an edge also exchanges its two inner squares, so digits 8 and 9 change places.
    m.push_back(d[9]);
    m.push_back(d[8]);
    ASSERT_EQ(b.NormalizeEdge2X(p), std::min(p, number(m)));
    // Triangle: corner, two neighbours, 3-cell diagonal, 4-cell diagonal.
    std::vector<int> t = {d[0], d[2], d[1], d[5], d[4], d[3], d[9], d[8], d[7], d[6]};
    // Each diagonal of the triangle is read backwards, and the corner and the centre of the
    // three-square diagonal stay. Black alone on digit 1 is 6561, its mirror on digit 2 is 2187,
    // so both fold to 2187.
    ASSERT_EQ(b.NormalizeTriangle(p), std::min(p, number(t)));
  }
}

// The triangle's mirror image on the board: the reflection through the main
// diagonal maps the top-left triangle onto itself with the folded index.
TEST(BoardTest, TriangleFoldingMatchesTheBoardReflection) {
  std::mt19937_64 rng(3);
  for (int i = 0; i < 500; ++i) {
    Grid g{};
    for (auto& s : g) s = static_cast<Stone>(rng() % 3);
    Grid t{};
    // Exchanges row and column: square 1, which is (0, 1), goes to square 8, which is (1, 0).
    for (int sq = 0; sq < 64; ++sq) t[(sq % 8) * 8 + sq / 8] = g[sq];
    const Board b = BoardOf(g, true);
    const Board bt = BoardOf(t, true);
    ASSERT_EQ(b.NormalizeTriangle(b.GetTriangleTopLeft()),
              bt.NormalizeTriangle(bt.GetTriangleTopLeft()));
    // The top edge of one grid is the left edge of the other, read in the same order, so these
    // indices agree even before folding; the triangle's need the folding.
    ASSERT_EQ(b.NormalizeEdge2X(b.GetEdge2XTop()), bt.NormalizeEdge2X(bt.GetEdge2XLeft()));
  }
}

TEST(BoardTest, PerftMatchesTheGameBoard) {
  Board b;
  Reversi r;
  for (int depth = 1; depth <= 8; ++depth) {
    // Counts move sequences to the given depth on both boards. A difference in moves, flips or
    // passes anywhere in the tree is likely to change the total, and the depth is printed to show
    // where it first appears.
    EXPECT_EQ(SearchBoardPerft(b, depth), Perft(r.Own(true), r.Opponent(true), depth)) << depth;
  }
  // The searches share one board, so after the last of them its moves must have been taken back
  // completely.
  EXPECT_TRUE(b.SameState(Board()));
  // From random middle-game and late positions (passes happen there).
  std::mt19937_64 rng(11);
  for (int i = 0; i < 60; ++i) {
    // Asks for 40 to 57 moves. After 57 three squares are empty, so a search to depth 5 runs past
    // the end of the game and both sides have to count that the same way.
    const test::RandomGame game = test::PlayRandom(rng, 40 + static_cast<int>(rng() % 18));
    if (game.finished) continue;
    Board s = BoardOf(game.grid, game.blackToMove);
    Reversi g;
    for (int sq = 0; sq < 64; ++sq) g.SetStone(sq / 8, sq % 8, game.grid[sq]);
    for (int depth = 1; depth <= 5; ++depth) {
      ASSERT_EQ(SearchBoardPerft(s, depth),
                Perft(g.Own(game.blackToMove), g.Opponent(game.blackToMove), depth));
    }
  }
}

}  // namespace
}  // namespace reversi::ai
