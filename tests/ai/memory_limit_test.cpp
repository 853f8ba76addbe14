// The optional bound on the search memory: a bounded exact search keeps to
// its bound and still finds the exact value, with a move that reaches it.
#include <gtest/gtest.h>

#include <random>

#include "ai/search.h"
#include "reference.h"

namespace reversi::ai {
namespace {

const WeightSource& Synthetic() {
  static const WeightSource source{"synthetic", SyntheticWeightBytes()};
  return source;
}

TEST(MemoryLimitTest, BoundedStoreKeepsOldKeysAndTakesNoNewOnes) {
  Memory memory;
  memory.SetLimit(3);
  MemoryData d;
  for (std::int64_t key = 1; key <= 5; ++key) {
    d.lowerBound = static_cast<float>(key);
    memory.Store(key, d);
  }
  EXPECT_EQ(memory.Size(), 3u);
  EXPECT_EQ(memory.Find(4), nullptr);
  d.lowerBound = 10.0f;
  memory.Store(2, d);  // a key it holds is still updated
  ASSERT_NE(memory.Find(2), nullptr);
  EXPECT_EQ(memory.Find(2)->lowerBound, 10.0f);
}

TEST(MemoryLimitTest, BoundedExactSearchGivesTheUnboundedValue) {
  AISearch unbounded(Synthetic(), LevelDepths{9, 16});
  AISearch bounded(Synthetic(), LevelDepths{9, 16});
  constexpr std::size_t LIMIT = 64;
  bounded.SetMemoryLimit(LIMIT);
  std::mt19937_64 rng(2131);
  for (int i = 0; i < 12; ++i) {
    test::RandomGame g;
    do {
      g = test::PlayRandom(rng, 60 - (10 + i % 4));
    } while (g.finished || 60 - g.played != 10 + i % 4);
    float values[2];
    int k = 0;
    for (AISearch* ai : {&unbounded, &bounded}) {
      ai->SetPosition(g.grid, g.blackToMove);
      ai->SetAiTurnToCurrent();
      const Position p = ai->Search();
      values[k++] = ai->GetEvaluateValue();
      // The move reaches the value: the opponent's best reply after it.
      test::Grid child = g.grid;
      test::RefPlay(child, p.Square(), g.blackToMove ? Stone::BLACK : Stone::WHITE);
      EXPECT_EQ(test::RefSolve(child, !g.blackToMove, false), -static_cast<int>(values[k - 1]))
          << test::GridText(g.grid);
    }
    EXPECT_EQ(values[0], values[1]) << test::GridText(g.grid);
    EXPECT_LE(bounded.MemoryEntries(), LIMIT);
    EXPECT_GT(unbounded.MemoryEntries(), LIMIT);
  }
}

}  // namespace
}  // namespace reversi::ai
