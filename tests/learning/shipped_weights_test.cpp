// The shipped weights, the resource "Book/test" (expanded at build time from
// assets/Book/test.zst): the weight-file layout, read by EvaluateFunction,
// and every pattern and its mirror image with the same weight.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "ai/evaluate.h"
#include "ai/resource.h"
#include "ai/weights.h"
#include "learning/linear_regression.h"
#include "learning/train_set.h"

namespace reversi::learning {
namespace {

TEST(ShippedWeights, HaveTheLayoutsSizeAndLoad) {
  const std::string path = ai::ResourcePath("Book/test");
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " (built from assets/Book/test.zst)";
  EXPECT_EQ(std::filesystem::file_size(path), 12398580u);
  auto board = std::make_unique<ai::Board>();
  ai::EvaluateFunction evaluate("Book/test", *board);
  // In the start position black, to move, is even.
  const float value = evaluate.EvaluateByPuttern() + evaluate.EvaluateByMobility(true) +
                      evaluate.EvaluateByFix(true);
  EXPECT_LT(std::abs(value), 10.0f);
}

TEST(ShippedWeights, GiveEveryPatternAndItsMirrorImageTheSameWeight) {
  const ai::WeightSource source = ai::LoadWeightResource("Book/test");
  ASSERT_GE(source.bytes.size(), 12398580u);
  auto at = [&](int stage, int feature, int index) {
    float v;
    std::memcpy(
        &v,
        &source.bytes[4 * (std::size_t(stage) * STAGE_FLOATS + FEATURE_OFFSET[feature] + index)],
        4);
    return v;
  };
  JobContext job;
  const LinearRegression folding(LearnSettings{}, job);
  long long pairs = 0, nonzero = 0;
  for (int stage = 0; stage < STAGE_COUNT; ++stage) {
    for (int f : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
      for (int v = 0; v < FEATURE_SIZE[f]; ++v) {
        const int c = folding.Canonical(f, v);
        if (c == v) continue;
        ASSERT_EQ(at(stage, f, v), at(stage, f, c)) << "stage " << stage << " table " << f;
        ++pairs;
        nonzero += at(stage, f, v) != 0.0f;
      }
    }
  }
  EXPECT_GT(pairs, 1000000);
  EXPECT_GT(nonzero, 100000) << "the weights are learned, not zero";
}

TEST(ShippedWeights, PredictTheWinnerOfGamesTheyWereNotLearnedFrom) {
  // The games of 2015-2025 that the training set held out (the recipe in
  // docs/strength.md: games numbered in the order collected, 115,509 of
  // them before 2015, seed 1, 5 %): after 40 moves the evaluation's sign
  // agrees with the result of the games won by 10 or more.
  constexpr std::uint32_t FIRST_2015_GAME = 115509;
  RecordBook all;
  ReadSummary summary;
  JobContext job;
  for (int year = 2015; year <= 2025; ++year) {
    ASSERT_TRUE(
        AppendDatabase(std::string(REVERSI_SHARED_DIR) + "/data/wthor/" + YearFileName(year),
                       YearFileName(year), all, summary, job));
  }
  RecordBook book;
  for (std::size_t i = 0; i < all.records.size(); ++i) {
    if (IsHeldOutGame(FIRST_2015_GAME + static_cast<std::uint32_t>(i), 1, 5)) {
      book.records.push_back(all.records[i]);
    }
  }
  auto board = std::make_unique<ai::Board>();
  ai::EvaluateFunction evaluate("Book/test", *board);
  int games = 0, agree = 0;
  for (const Record& r : book.records) {
    const int target = LearningTarget(r);
    if (MoveCount(r) < 40 || std::abs(target) < 10) continue;
    board->InitReversi();
    for (int j = 0; j < 40; ++j) {
      board->PutStone(r[RECORD_BEGIN + j] / 10 - 1, r[RECORD_BEGIN + j] % 10 - 1);
    }
    const float value = evaluate.EvaluateByPuttern() + evaluate.EvaluateByMobility(true) +
                        evaluate.EvaluateByFix(true);
    ++games;
    agree += (value > 0) == (target > 0);
  }
  ::testing::Test::RecordProperty("agreement", std::to_string(agree) + "/" + std::to_string(games));
  EXPECT_GT(games, 500);
  EXPECT_GT(agree, games * 3 / 4) << agree << " of " << games;
}

}  // namespace
}  // namespace reversi::learning
