/*
 * Ranks the moves of positions from real games with BestMoves and compares the list with
 * independent results. Near the end of a game the values must equal a plain minimax. Earlier,
 * where values come from a search of limited depth, asking for one move must agree with asking for
 * all of them. The tactic named for a move must match the one ReadGame found when that move was
 * played.
 */
#include "review/best_moves.h"

#include <gtest/gtest.h>

#include "reference.h"
#include "review/game_review.h"

namespace reversi::review {
namespace {

// Positions of a real game: (moves played, number of best moves asked).
struct Case {
  std::size_t played;
  std::size_t n;
};

// The second search depth, 11, is the number of empties from which positions are solved. After 50
// moves 10 squares are empty, so even the earliest case is exact. Asking for 60 moves after 55
// checks that the list is cut to the legal moves.
TEST(BestMovesTest, ExactMovesAreTheMinimaxValuesBestFirst) {
  const std::vector<Position> all = test::WthorMoves("WTH_1990.wtb", 17);
  MoveRanker ranker(test::TestWeights(), {4, 11});
  for (const Case c : {Case{50, 3}, {52, 3}, {55, 60}, {58, 2}}) {
    SCOPED_TRACE("after " + std::to_string(c.played) + " moves");
    const std::span<const Position> played(all.data(), c.played);
    const BoardSetup here = test::SetupAfter(all, c.played);
    const bool mover = NodeAfter({}, played).blackToMove;
    const auto best = BestMoves(ranker, {}, played, c.n);
    const OptionalPositions legal = here.board.GetMobilityPositions(mover);
    ASSERT_TRUE(legal);
    EXPECT_EQ(best.size(), std::min(c.n, legal->size()));
    for (std::size_t i = 0; i < best.size(); ++i) {
      const ValuedMove& m = best[i].move;
      EXPECT_TRUE(m.exact);
      if (i > 0) {
        EXPECT_GE(best[i - 1].move.value, m.value);
      }
      Reversi after = here.board.Clone();
      const Position p = Position::FromSquare(m.square);
      // The flips are worked out while the square is still empty; the stone is placed and the
      // discs are turned after that.
      const OptionalPositions flips = after.GetFlipPositions(p.row, p.col, mover);
      after.PutStone(p.row, p.col, mover);
      after.FlipStone(flips, mover);
      // If the opponent cannot move, the turn stays with the mover. This also covers a finished
      // game: ExactValue then finds no move for either side and counts the discs.
      const bool next = after.GetMobilityPositions(!mover) ? !mover : mover;
      const int value = test::ExactValue(after, next);
      // ExactValue speaks for the side to move next, while the ranked value speaks for the mover,
      // so the sign changes unless the mover plays again. A value of 6 for the opponent is -6 for
      // the mover.
      EXPECT_EQ(m.value, next == mover ? value : -value) << SquareName(p);
    }
    EXPECT_EQ(best.front().move.value, test::ExactValue(here.board, mover));
  }
}

TEST(BestMovesTest, TheBestOfASearchIsTheBestOfItsMovesOnePlyShallower) {
  const std::vector<Position> all = test::WthorMoves("WTH_2008.wtb", 3);
  // A second depth of 0 turns solving off, so values here are never exact.
  MoveRanker ranker(test::TestWeights(), {4, 0});
  for (const std::size_t played : {1u, 12u, 25u, 40u}) {
    const std::span<const Position> moves(all.data(), played);
    const auto one = BestMoves(ranker, {}, moves, 1);
    const auto all_moves = BestMoves(ranker, {}, moves, 64);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FALSE(one.front().move.exact);
    // The two requests may reach the value by different searches, so a small tolerance is allowed
    // instead of equality.
    EXPECT_NEAR(one.front().move.value, all_moves.front().move.value, 1e-3) << played;
  }
}

TEST(BestMovesTest, EachMoveNamesTheTacticTheMatchWouldShowForIt) {
  // Where the move played is among those ranked, its tactic is the one the
  // game recognised when it was played.
  const std::vector<Position> all = test::WthorMoves("WTH_2004.wtb", 5);
  const auto game = ReadGame({}, all);
  ASSERT_TRUE(game);
  MoveRanker ranker(test::TestWeights(), {2, 0});
  int compared = 0;
  for (std::size_t played = 0; played < all.size(); played += 3) {
    const auto best = BestMoves(ranker, {}, std::span(all.data(), played), 64);
    for (const RankedMove& m : best) {
      if (m.move.square != all[played].Square()) continue;
      EXPECT_EQ(m.tactic, game.value->tactics[played]) << "move " << played + 1;
      ++compared;
    }
  }
  // Proves that the loop compared something: the move played must be found exactly once at every
  // third position. For 59 moves the starts 0, 3, ... 57 are 20, and (59 + 2) / 3 is 20 as well.
  EXPECT_EQ(compared, static_cast<int>((all.size() + 2) / 3));
}

}  // namespace
}  // namespace reversi::review
