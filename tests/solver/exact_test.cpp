// The analysis solver's values against the game's exact search and the plain
// references: random positions of 4 to 14 empties, both counting rules, the
// best move, win/loss/draw and the fail-soft window.
#include <gtest/gtest.h>

#include "ai/search.h"
#include "ai/weights.h"
#include "solver/solver.h"
#include "solver_cases.h"

namespace reversi::solver {
namespace {

using test::Case;
using test::Grid;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int SCALE = 4;  // sanitized builds run a quarter of the positions
#else
constexpr int SCALE = 1;
#endif

const ai::WeightSource& Synthetic() {
  static const ai::WeightSource source{"synthetic", ai::SyntheticWeightBytes()};
  return source;
}

// The game's exact search (level 12 solves from 14 empties) on the position.
int GameValue(ai::AISearch& game, const Case& c) {
  game.SetPosition(c.grid, c.blackToMove);
  game.SetAiTurnToCurrent();
  game.Search();
  return static_cast<int>(game.GetEvaluateValue());
}

Case After(const Case& c, int square) {
  Grid grid = c.grid;
  ai::test::RefPlay(grid, square, c.blackToMove ? Stone::BLACK : Stone::WHITE);
  return test::CaseOf(grid, !c.blackToMove);
}

struct Batch {
  int empties;
  int count;
};

// 2900 positions: a few seconds in all, nearly all of it the game's search.
constexpr Batch GAME_BATCHES[] = {{4, 400},  {5, 400},  {6, 400},  {7, 400}, {8, 400}, {9, 300},
                                  {10, 300}, {11, 150}, {12, 100}, {13, 30}, {14, 20}};

TEST(SolverExactTest, ValuesAndMovesEqualTheGameSearch) {
  ai::AISearch game(Synthetic(), 12);
  Solver solver;
  std::mt19937_64 rng(2101);
  for (const Batch& batch : GAME_BATCHES) {
    for (int i = 0; i < batch.count / SCALE; ++i) {
      const Case c = test::RandomCase(rng, batch.empties);
      const Result r = solver.Solve(c.own, c.opp);
      const int expected = GameValue(game, c);
      ASSERT_EQ(r.value, expected) << test::Text(c);
      ASSERT_FALSE(r.aborted);
      // The move given reaches the value.
      ASSERT_TRUE(bitboard::Mobility(c.own, c.opp) & bitboard::Bit(r.best)) << test::Text(c);
      const Case next = After(c, r.best);
      ASSERT_EQ(-solver.Solve(next.own, next.opp).value, expected) << test::Text(c);
      const int wld = solver.SolveWld(c.own, c.opp).value;
      ASSERT_EQ(wld, (expected > 0) - (expected < 0)) << test::Text(c);
    }
  }
}

// The evaluation orders moves from 13 empties on; any weights must leave the
// values as they are.
TEST(SolverExactTest, OrderingByWeightsKeepsTheValues) {
  Solver plain;
  Solver weighted({}, {.empties_to_winner = false,
                       .weights = std::make_shared<const ai::WeightSource>(Synthetic())});
  std::mt19937_64 rng(2105);
  int reordered = 0;
  for (int i = 0; i < 40 / SCALE; ++i) {
    const Case c = test::RandomCase(rng, 13 + i % 4);
    const Result a = plain.Solve(c.own, c.opp), b = weighted.Solve(c.own, c.opp);
    ASSERT_EQ(b.value, a.value) << test::Text(c);
    reordered += b.nodes != a.nodes;
  }
  EXPECT_GT(reordered, 0);  // the weights did order: another tree was searched
}

// Positions seen from the other side too, which makes passes at the root,
// under both counting rules, against the textbook alpha-beta.
TEST(SolverExactTest, BothCountingRulesAndPassesEqualTheReference) {
  Solver game;
  Solver classic({.threads = 1, .table_megabytes = 8}, {.empties_to_winner = true});
  std::mt19937_64 rng(2102);
  int passes = 0, differ = 0;
  for (int i = 0; i < 600; ++i) {
    const Case played = test::RandomCase(rng, 3 + i % 7);
    for (const bool swap : {false, true}) {
      const Case c = swap ? test::CaseOf(played.grid, !played.blackToMove) : played;
      const bool pass = bitboard::Mobility(c.own, c.opp) == 0;
      passes += pass;
      for (const bool toWinner : {false, true}) {
        const Result r = (toWinner ? classic : game).Solve(c.own, c.opp);
        ASSERT_EQ(r.value, ai::test::RefSolve(c.grid, c.blackToMove, toWinner))
            << test::Text(c) << (toWinner ? " empties to the winner" : "");
        if (pass) {
          ASSERT_EQ(r.best, -1) << test::Text(c);
        }
      }
      differ += game.Solve(c.own, c.opp).value != classic.Solve(c.own, c.opp).value;
    }
  }
  // The table must have reached both a pass at the root and an early end.
  EXPECT_GT(passes, 0);
  EXPECT_GT(differ, 0);
}

TEST(SolverExactTest, EndedGamesAndWipeOuts) {
  struct Row {
    const char* rows;
    bool blackToMove;
    int game, classic;
  };
  // Rows 1 to 8 of X (black) and O (white).
  const Row table[] = {
      // Neither side can move with two empties: 31-31 is a draw either way.
      {"XXXXXXXX/XXXXXXXX/XXXXXXXX/XXXXXXX./OOOOOOO./OOOOOOOO/OOOOOOOO/OOOOOOOO", true, 0, 0},
      // Black 33, white 29, two empties nobody can take.
      {"XXXXXXXX/XXXXXXXX/XXXXXXXX/XXXXXXX./OOOOOOO./OOOOOOOO/OOOOOOOO/XXOOOOOO", false, -4, -6},
      // White wiped out: +-64 whatever the empties.
      {"XXXX..../......../......../......../......../......../......../........", true, 64, 64},
      {"XXXX..../......../......../......../......../......../......../........", false, -64, -64},
      // One disc: fewer than the start's four, which no evaluation stage covers.
      {"......../......../......../...X..../......../......../......../........", false, -64, -64},
  };
  Solver game;
  Solver classic({.threads = 1, .table_megabytes = 8}, {.empties_to_winner = true});
  // The evaluation guesses the first window even of an ended game.
  Solver weighted({.threads = 1, .table_megabytes = 8},
                  {.empties_to_winner = false,
                   .weights = std::make_shared<const ai::WeightSource>(Synthetic())});
  for (const Row& row : table) {
    const Case c = test::CaseOf(ai::test::ParseRows(row.rows), row.blackToMove);
    EXPECT_EQ(game.Solve(c.own, c.opp).value, row.game) << row.rows;
    EXPECT_EQ(weighted.Solve(c.own, c.opp).value, row.game) << row.rows;
    EXPECT_EQ(classic.Solve(c.own, c.opp).value, row.classic) << row.rows;
    EXPECT_EQ(game.Solve(c.own, c.opp).best, -1) << row.rows;
  }
}

// Every window around the value, fail-soft: at or below alpha an upper
// bound, at or above beta a lower bound, inside it exact.
TEST(SolverExactTest, WindowsBoundTheValue) {
  Solver solver;
  std::mt19937_64 rng(2103);
  for (int i = 0; i < 40 / SCALE; ++i) {
    const Case c = test::RandomCase(rng, 8 + i % 5);
    const int exact = solver.Solve(c.own, c.opp).value;
    for (const int alpha : {exact - 9, exact - 2, exact - 1, exact, exact + 1, exact + 5}) {
      for (const int width : {1, 2, 7}) {
        const int beta = alpha + width;
        const int v = solver.SolveWindow(c.own, c.opp, alpha, beta).value;
        if (v <= alpha) {
          ASSERT_GE(v, exact) << test::Text(c) << " window " << alpha << " " << beta;
          ASSERT_LE(exact, alpha);
        } else if (v >= beta) {
          ASSERT_LE(v, exact) << test::Text(c) << " window " << alpha << " " << beta;
          ASSERT_GE(exact, beta);
        } else {
          ASSERT_EQ(v, exact) << test::Text(c) << " window " << alpha << " " << beta;
        }
      }
    }
  }
}

TEST(SolverExactTest, EveryMoveIsValuedAndSortedBestFirst) {
  Solver solver;
  std::mt19937_64 rng(2104);
  for (int i = 0; i < 30 / SCALE; ++i) {
    const Case c = test::RandomCase(rng, 7 + i % 6);
    const auto values = solver.SolveEveryMove(c.own, c.opp);
    ASSERT_EQ(static_cast<int>(values.size()), bitboard::Count(bitboard::Mobility(c.own, c.opp)));
    ASSERT_EQ(values.front().second, solver.Solve(c.own, c.opp).value) << test::Text(c);
    for (std::size_t k = 0; k < values.size(); ++k) {
      const Case next = After(c, values[k].first);
      EXPECT_EQ(values[k].second, -ai::test::RefSolve(next.grid, !c.blackToMove, false))
          << test::Text(c) << " move " << values[k].first;
      if (k > 0) {
        EXPECT_GE(values[k - 1].second, values[k].second);
      }
    }
  }
}

}  // namespace
}  // namespace reversi::solver
