/*
 * Reviews whole games and checks the value, loss, class and best move given for each ply. ReadGame
 * first turns a start and a move list into a legal game or an error; GameReview then takes that
 * game over, Run analyses it and Snapshot returns the results. Short endgames are compared with a
 * plain minimax, while an unfinished game can only be checked for results that agree with each
 * other. Totals adds the reviews up by side, and those sums are checked against the single moves.
 */
#include "review/game_review.h"

#include <gtest/gtest.h>

#include "reference.h"

namespace reversi::review {
namespace {

using test::ExactValue;

// Black a1 takes b1; white's one disc, b8, then has no line to close, so
// white passes and black moves again (a8 takes b8 and ends the game).
constexpr const char* PASS_AFTER_A1 =
    "-OX------------------------------------------------------OXXXXXX X";

// Moves the game into the review, so nothing may use it afterwards. Run must return true, which
// means it finished without an abort.
Reviews Review(const BoardSetup& start, const std::vector<Position>& moves, SearchDepths depths) {
  auto game = ReadGame(start, moves);
  EXPECT_TRUE(game) << game.error;
  GameReview review(test::TestWeights(), depths, std::move(*game.value));
  EXPECT_TRUE(review.Run());
  return review.Snapshot();
}

std::vector<Position> Squares(const char* text) { return *ParseMoveList(text).value; }

// Every move's values against the plain minimax, move by move.
void ExpectExact(const BoardSetup& start, const std::vector<Position>& moves,
                 const Reviews& reviews) {
  // A second replay runs beside the reviews and supplies the true mover and board at each ply, so
  // passes need no special case here.
  GameReplay replay(start);
  ASSERT_EQ(reviews.size(), moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    ASSERT_TRUE(reviews[i]);
    const MoveReview& m = *reviews[i];
    const bool mover = m.isBlack;
    // Taken before Play advances the replay, because the best value and the best move belong to
    // the position in which the mover had the choice.
    Reversi before = replay.State().reversi;
    const auto played = replay.Play(moves[i]);
    ASSERT_TRUE(played);
    EXPECT_EQ(mover, played.value->isBlack);
    const bool next = replay.State().isBlackTurn;
    const int afterValue = ExactValue(replay.State().reversi, next);
    // The minimax value belongs to the side to move next. It is negated when that is the opponent
    // and kept when a pass gives the mover another turn.
    const int after = next == mover ? afterValue : -afterValue;
    EXPECT_TRUE(m.exact) << "ply " << m.ply;
    EXPECT_EQ(m.bestValue, ExactValue(before, mover)) << "ply " << m.ply;
    EXPECT_EQ(m.value, after) << "ply " << m.ply;
    // A best value of 10 and a value of 4 after the move make a loss of 6. Since the best value is
    // a maximum over the legal moves, the loss of an exact review cannot be negative.
    EXPECT_EQ(m.loss, m.bestValue - after) << "ply " << m.ply;
    EXPECT_EQ(m.moveClass, ClassOfLoss(m.loss)) << "ply " << m.ply;
    // The best move named reaches the best value.
    const OptionalPositions flips = before.GetFlipPositions(m.best.row, m.best.col, mover);
    ASSERT_TRUE(flips) << "ply " << m.ply << " best " << SquareName(m.best);
    before.PutStone(m.best.row, m.best.col, mover);
    before.FlipStone(flips, mover);
    // Several moves may share the best value, so the named one is not compared with a fixed
    // square; it is played out and must reach that value.
    const bool bestNext = before.GetMobilityPositions(!mover) ? !mover : mover;
    const int bestAfter = ExactValue(before, bestNext);
    EXPECT_EQ(bestNext == mover ? bestAfter : -bestAfter, m.bestValue) << "ply " << m.ply;
  }
}

// Starting after 49, 51 and 50 moves leaves at most 11 empties, within the solving limit of 12, so
// ExpectExact can demand exact values at every ply. It also keeps the slow minimax affordable.
TEST(GameReviewTest, ExactValuesOfGamesFromSetUpPositionsEqualAPlainMinimax) {
  struct Case {
    const char* file;
    std::size_t game;
    std::size_t from;  // moves played before the set-up position
  };
  // 2004 game 5 has passes near the end (black plays 52 to 54 in a row).
  for (const Case c :
       {Case{"WTH_2004.wtb", 5, 49}, {"WTH_1990.wtb", 17, 51}, {"WTH_2008.wtb", 3, 50}}) {
    SCOPED_TRACE(std::string(c.file) + " game " + std::to_string(c.game));
    const std::vector<Position> all = test::WthorMoves(c.file, c.game);
    const BoardSetup start = test::SetupAfter(all, c.from);
    // The set-up position has already used up the first `from` moves, so the review gets only
    // those after them.
    const std::vector<Position> rest(all.begin() + static_cast<long>(c.from), all.end());
    ExpectExact(start, rest, Review(start, rest, {4, 12}));
  }
}

// A turn cannot be derived from whether the ply is odd or even: both moves are black's. The sign
// of a value after a1 must therefore stay as it is.
TEST(GameReviewTest, APassLetsTheSameSideMoveTwice) {
  const BoardSetup start = *ParseBoardSetup(PASS_AFTER_A1).value;
  const auto moves = Squares("a1a8");
  // Few moves are possible on this board: it is solved from its 54 empties.
  const Reviews reviews = Review(start, moves, {4, 60});
  ASSERT_EQ(reviews.size(), 2u);
  EXPECT_TRUE(reviews[0]->isBlack);
  EXPECT_TRUE(reviews[1]->isBlack);
  ExpectExact(start, moves, reviews);
}

// With solving turned off the values are estimates, so only relations between them are checked: no
// loss below zero, and the loss equal to the difference of the two values.
TEST(GameReviewTest, AnUnfinishedGameIsValuedByTheSearchUpToItsLastMove) {
  const Reviews reviews = Review(BoardSetup{}, Squares("f5d6c3d3c4"), {3, 0});
  ASSERT_EQ(reviews.size(), 5u);
  for (const auto& m : reviews) {
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->exact);
    EXPECT_GE(m->loss, 0.0);
    EXPECT_DOUBLE_EQ(m->loss, m->bestValue - m->value);
    EXPECT_EQ(m->moveClass, ClassOfLoss(m->loss));
    // When the played move loses nothing it is itself named as the best, even if another move has
    // the same value.
    if (m->loss == 0.0) {
      EXPECT_EQ(m->best, m->square);
    }
  }
  const ReviewTotals totals = Totals(reviews);
  EXPECT_EQ(totals.black.moves, 3);
  EXPECT_EQ(totals.white.moves, 2);
  // Black played plies 1, 3 and 5, which are indexes 0, 2 and 4.
  EXPECT_DOUBLE_EQ(totals.black.loss, reviews[0]->loss + reviews[2]->loss + reviews[4]->loss);
}

// The class counts of both sides must add up to the number of moves and the losses to the total
// loss, so a move left out or counted twice would show.
TEST(GameReviewTest, TotalsCountEveryMoveOnceForItsSide) {
  const std::vector<Position> all = test::WthorMoves("WTH_2004.wtb", 5);
  const BoardSetup start = test::SetupAfter(all, 49);
  const std::vector<Position> rest(all.begin() + 49, all.end());
  const Reviews reviews = Review(start, rest, {4, 12});
  const ReviewTotals totals = Totals(reviews);
  int counted = 0;
  for (const SideTotals* side : {&totals.black, &totals.white}) {
    for (int n : side->classes) counted += n;
  }
  EXPECT_EQ(counted, static_cast<int>(rest.size()));
  double loss = 0;
  for (const auto& m : reviews) loss += m->loss;
  EXPECT_DOUBLE_EQ(totals.black.loss + totals.white.loss, loss);
}

// Reading the squares succeeds, since f5f5 is well formed. ReadGame plays them and rejects the
// second, counting moves from 1.
TEST(GameReviewTest, AnIllegalMoveIsNamed) {
  const auto game = ReadGame(BoardSetup{}, Squares("f5f5"));
  ASSERT_FALSE(game);
  EXPECT_NE(game.error.find("move 2 (f5)"), std::string::npos) << game.error;
}

}  // namespace
}  // namespace reversi::review
