// The solver's kernels against plain references: flips by rays against the
// fill-based flips of the rules, the bitboard evaluation against the game's,
// stable discs against random play-outs, and the table's bounds, replacement
// and size.
#include <gtest/gtest.h>

#include <array>

#include "ai/board.h"
#include "ai/evaluate.h"
#include "solver/evaluator.h"
#include "solver/flips.h"
#include "solver/stability.h"
#include "solver/table.h"
#include "solver_cases.h"

namespace reversi::solver {
namespace {

TEST(SolverPartsTest, RayFlipsEqualFillFlips) {
  std::mt19937_64 rng(2111);
  for (int i = 0; i < 3000; ++i) {
    const test::Case c = test::RandomCase(rng, 1 + i % 58);
    for (Bits empty = ~(c.own | c.opp); empty; empty &= empty - 1) {
      const int sq = std::countr_zero(empty);
      ASSERT_EQ(FlipsOf(c.own, c.opp, sq), bitboard::Flips(c.own, c.opp, sq)) << sq;
      ASSERT_EQ(FlipsOf(c.opp, c.own, sq), bitboard::Flips(c.opp, c.own, sq)) << sq;
    }
  }
}

// With one empty square left, the count from the mover's discs alone.
TEST(SolverPartsTest, LastFlipCountsEqualRayFlips) {
  std::mt19937_64 rng(2115);
  for (int i = 0; i < 20000; ++i) {
    const int sq = static_cast<int>(rng() % 64);
    const Bits own = rng() & ~bitboard::Bit(sq), opp = ~own & ~bitboard::Bit(sq);
    ASSERT_EQ(LastFlipCount(own, sq), std::popcount(FlipsOf(own, opp, sq))) << own << " " << sq;
    ASSERT_EQ(LastFlipCount(opp, sq), std::popcount(FlipsOf(opp, own, sq))) << own << " " << sq;
  }
}

// The same float as the game's evaluation of the same board (black to move
// owning `own`), on positions of play and on arbitrary disc sets, with the
// synthetic weights, whose every pattern index weighs differently.
TEST(SolverPartsTest, BitboardEvaluationEqualsTheGameEvaluation) {
  const ai::WeightSource weights{"synthetic", ai::SyntheticWeightBytes()};
  const Evaluator evaluator(weights);
  ai::Board board;
  const ai::EvaluateFunction game(weights, board);
  auto gameValue = [&](Bits own, Bits opp) {
    std::array<Stone, 64> squares;
    for (int sq = 0; sq < 64; ++sq) {
      squares[sq] = (own >> sq & 1) ? Stone::BLACK : (opp >> sq & 1) ? Stone::WHITE : Stone::NONE;
    }
    board.SetPosition(squares, true);
    return game.EvaluateByPuttern() + game.EvaluateByMobility(true) + game.EvaluateByFix(true);
  };
  std::mt19937_64 rng(2113);
  for (int i = 0; i < 600; ++i) {
    const test::Case c = test::RandomCase(rng, 1 + i % 59);
    ASSERT_EQ(evaluator.Evaluate(c.own, c.opp), gameValue(c.own, c.opp)) << test::Text(c);
    ASSERT_EQ(evaluator.Evaluate(c.opp, c.own), gameValue(c.opp, c.own)) << test::Text(c);
    const Bits own = rng() & rng(), opp = rng() & ~own;
    ASSERT_EQ(evaluator.Evaluate(own, opp), gameValue(own, opp)) << own << " " << opp;
  }
}

// A stable disc is never turned over, whatever is played: random games to
// the end from each position must keep every one of them.
TEST(SolverPartsTest, StableDiscsSurviveRandomPlay) {
  std::mt19937_64 rng(2112);
  int found = 0;
  for (int i = 0; i < 400; ++i) {
    const test::Case c = test::RandomCase(rng, 4 + i % 30);
    const Bits stable = StableDiscs(c.own, c.opp);
    ASSERT_EQ(stable & ~c.own, 0u);
    found += bitboard::Count(stable);
    for (int game = 0; game < 20; ++game) {
      Bits mover = c.own, other = c.opp;
      bool mine = true;
      for (int passes = 0; passes < 2;) {
        Bits moves = bitboard::Mobility(mover, other);
        if (!moves) {
          ++passes;
        } else {
          passes = 0;
          for (int k = static_cast<int>(rng() % bitboard::Count(moves)); k > 0; --k) {
            moves &= moves - 1;
          }
          const int sq = std::countr_zero(moves);
          const Bits flips = FlipsOf(mover, other, sq);
          mover |= flips | bitboard::Bit(sq);
          other &= ~flips;
        }
        std::swap(mover, other);
        mine = !mine;
        ASSERT_EQ(stable & ~(mine ? mover : other), 0u) << test::Text(c);
      }
    }
  }
  EXPECT_GT(found, 1000);  // the positions must have had stable discs to check
}

TEST(SolverPartsTest, StableDiscsOfKnownShapes) {
  struct Row {
    const char* rows;
    int blackStable;
  };
  const Row table[] = {
      {"X......./......../......../......../......../......../......../........", 1},
      {"XXXO..../X......./X......./......../......../......../......../........", 5},
      {"......../......../......../...XO.../...OX.../......../......../........", 0},
      // A full board: every disc.
      {"XXXXXXXX/OOOOOOOO/XXXXXXXX/OOOOOOOO/XXXXXXXX/OOOOOOOO/XXXXXXXX/OOOOOOOO", 32},
      // Grown from the h1 corner along the edge, but not onto the X-square.
      {".XXXXXXX/.X....../......../......../......../......../......../........", 7},
      {"XXXXXXXX/.X....../......../......../......../......../......../........", 8},
  };
  for (const Row& row : table) {
    const test::Case c = test::CaseOf(ai::test::ParseRows(row.rows), true);
    EXPECT_EQ(bitboard::Count(StableDiscs(c.own, c.opp)), row.blackStable) << row.rows;
  }
}

// Distinct random disc sets: the table only needs different positions.
std::vector<test::Case> RandomPositions(std::mt19937_64& rng, int count) {
  std::vector<test::Case> list;
  for (int i = 0; i < count; ++i) {
    const Bits own = rng(), opp = rng() & ~own;
    list.push_back({{}, true, own, opp});
  }
  return list;
}

TEST(SolverPartsTest, TableKeepsBoundsAndHonoursItsSize) {
  for (const std::size_t mb : {1u, 3u, 16u}) {
    Table table(mb);
    EXPECT_LE(table.Bytes(), mb << 20);
    EXPECT_GT(table.Bytes(), (mb << 20) / 4);
  }
  Table table(1);
  std::mt19937_64 rng(2113);
  const std::vector<test::Case> cases = RandomPositions(rng, 20000);
  // Far more positions than one megabyte holds: whatever is found must be
  // what was stored for that position, and the last ones stored are found.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    table.Store(cases[i].own, cases[i].opp,
                {static_cast<int>(i % 64) - 64, static_cast<int>(i % 64), static_cast<int>(i % 60),
                 static_cast<int>(10 + i % 20)});
  }
  int found = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    TableEntry e;
    if (!table.Probe(cases[i].own, cases[i].opp, e)) continue;
    ++found;
    const std::size_t last = i;
    ASSERT_EQ(e.lower, static_cast<int>(last % 64) - 64);
    ASSERT_EQ(e.upper, static_cast<int>(last % 64));
    ASSERT_EQ(e.best, static_cast<int>(last % 60));
  }
  EXPECT_GT(found, 10000);
  TableEntry e;
  EXPECT_TRUE(table.Probe(cases.back().own, cases.back().opp, e));
  table.Clear();
  EXPECT_FALSE(table.Probe(cases.back().own, cases.back().opp, e));
}

// A small solve uses a small part of the table, a larger one more (never
// more than the table): entries stored under one part are either found with
// their own bounds or not at all under another.
TEST(SolverPartsTest, TableSizedToTheSolveKeepsEntriesExact) {
  Table table(16);
  std::mt19937_64 rng(2115);
  const std::vector<test::Case> cases = RandomPositions(rng, 60000);
  auto entryOf = [](std::size_t i) {
    return TableEntry{static_cast<int>(i % 64) - 64, static_cast<int>(i % 64),
                      static_cast<int>(i % 60), 10};
  };
  std::size_t stored = 0;
  for (const int empties : {14, 30, 18, 60, 14}) {
    table.NewSolve(empties);
    int found = 0;
    for (std::size_t i = 0; i < stored; ++i) {
      TableEntry e;
      if (!table.Probe(cases[i].own, cases[i].opp, e)) continue;
      ++found;
      ASSERT_EQ(e.lower, entryOf(i).lower) << empties;
      ASSERT_EQ(e.best, entryOf(i).best) << empties;
    }
    // Shrinking keeps the entries of the part still used.
    if (stored > 0 && empties == 14) {
      EXPECT_GT(found, 0);
    }
    for (std::size_t i = stored; i < stored + 12000; ++i) {
      table.Store(cases[i].own, cases[i].opp, entryOf(i));
    }
    stored += 12000;
    TableEntry e;
    EXPECT_TRUE(table.Probe(cases[stored - 1].own, cases[stored - 1].opp, e));
  }
}

// Deeper entries outlive shallower ones of the same solve; a new solve
// replaces the old entries first.
TEST(SolverPartsTest, TableReplacesShallowAndOldEntriesFirst) {
  Table table(1);
  std::mt19937_64 rng(2114);
  const std::vector<test::Case> deep = RandomPositions(rng, 30000);
  const std::vector<test::Case> shallow = RandomPositions(rng, 30000);
  auto countFound = [&](const std::vector<test::Case>& list) {
    int n = 0;
    TableEntry e;
    for (const test::Case& c : list) n += table.Probe(c.own, c.opp, e);
    return n;
  };
  for (const test::Case& c : deep) table.Store(c.own, c.opp, {-64, 64, -1, 30});
  const int deepBefore = countFound(deep);
  for (const test::Case& c : shallow) table.Store(c.own, c.opp, {-64, 64, -1, 10});
  EXPECT_GT(countFound(deep), deepBefore * 3 / 4);
  table.NewSolve(30);
  for (const test::Case& c : shallow) table.Store(c.own, c.opp, {-64, 64, -1, 10});
  EXPECT_LT(countFound(deep), deepBefore / 2);
}

}  // namespace
}  // namespace reversi::solver
