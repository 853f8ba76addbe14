// The fit: its model is the game's evaluation, the file it writes plays as
// fitted, it learns a known evaluation back, and it is deterministic.
#include "learning/train_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ai/search.h"
#include "learning/linear_regression.h"
#include "test_util.h"
#include "wthor_games.h"

namespace reversi::learning {
namespace {

using testing::RecordingJob;
using testing::ScratchDir;

TrainSet RealPositions(std::initializer_list<int> years) {
  RecordingJob rec;
  return CollectPositions(testing::WthorGames(years), 5, 20, rec.job);
}

// The synthetic weights with every table folded as the learning tool
// writes them (the same value at a pattern and at its mirror image).
ai::WeightSource FoldedSynthetic() {
  static const ai::WeightSource folded = [] {
    ScratchDir dir("train-fit-folded");
    RecordingJob rec(1);
    LinearRegression writer(LearnSettings{}, rec.job);
    writer.weightAll = WeightFloats(ai::SyntheticWeightBytes());
    EXPECT_TRUE(writer.WriteWeights(dir / "test.evl"));
    return ai::LoadWeightFile(dir / "test.evl");
  }();
  return folded;
}

// Black's evaluation of every position by the computer player itself.
void LabelBySearchEvaluation(TrainSet& set, const ai::WeightSource& weights) {
  ai::AISearch search(weights, ai::LevelDepths{1, 1});
  for (TrainPosition& p : set.positions) {
    search.SetPosition(SquaresOf(p.discs), p.blackToMove);
    search.SetAITurn(true);
    p.target = search.EvaluationAtMiddle();
    p.kind = LabelKind::OUTCOME;
  }
}

TEST(TrainFit, PredictionIsTheComputerPlayersEvaluation) {
  TrainSet set = RealPositions({1977});
  const ai::WeightSource weights = FoldedSynthetic();
  LabelBySearchEvaluation(set, weights);
  RecordingJob rec(2);
  const FitData data = PrepareFitData(set, 0, rec.job);
  const std::vector<float> w = WeightFloats(weights.bytes);
  for (int s = 0; s < STAGE_COUNT; ++s) {
    for (const FitData::Sample& sample : data.heldOut[s]) {
      ASSERT_EQ(Predict(w, s, sample.features), sample.target) << "stage " << s;
    }
    // Training positions come in pairs: the position, then its colours
    // exchanged with the label negated.
    ASSERT_EQ(data.train[s].size() % 2, 0u);
    for (std::size_t i = 0; i < data.train[s].size(); i += 2) {
      ASSERT_EQ(Predict(w, s, data.train[s][i].features), data.train[s][i].target);
      ASSERT_EQ(data.train[s][i + 1].target, -data.train[s][i].target);
    }
  }
  // A perfect model has no held-out error.
  for (const StageErrors& e : HeldOutErrors(data, w, rec.job)) EXPECT_EQ(e.Mae(), 0.0);
}

TEST(TrainFit, ExchangedColoursSwapTheFeatures) {
  // After f5 (white to move) and after its colour image, where white has
  // played and black is to move: black's mobility of the one is white's of
  // the other, and each pattern reads its colours exchanged.
  auto board = std::make_unique<ai::Board>();
  board->InitReversi();
  board->PutStone(4, 5);
  const int whiteMobility = board->CountMobilityWhite();
  TrainSet set;
  TrainPosition p;
  p.discs = Canonical({(1ULL << 28) | (1ULL << 35) | (1ULL << 36) | (1ULL << 37), 1ULL << 27});
  p.blackToMove = false;
  p.empties = 59;
  p.kind = LabelKind::OUTCOME;
  p.target = 3;
  set.positions = {p};
  RecordingJob rec(1);
  const FitData data = PrepareFitData(set, 0, rec.job);
  ASSERT_EQ(data.train[0].size(), 2u);
  EXPECT_EQ(data.train[0][1].target, -3);
  EXPECT_EQ(data.train[0][1].features[42], whiteMobility);
  EXPECT_EQ(data.train[0][0].features[42], board->CountMobilityBlack());
  EXPECT_NE(data.train[0][0].features, data.train[0][1].features);
}

TEST(TrainFit, LearnsAKnownEvaluationBackAndWritesWhatItFitted) {
  TrainSet set = RealPositions({1977, 1978, 1979, 1980});
  const ai::WeightSource truth = FoldedSynthetic();
  LabelBySearchEvaluation(set, truth);
  RecordingJob rec(4);
  std::vector<Progress> progress;
  rec.job.progress = [&](const Progress& p) { progress.push_back(p); };
  const FitData data = PrepareFitData(set, 0, rec.job);
  const std::vector<float> zero(FILE_FLOATS, 0.0f);
  double zeroError = 0, fitError = 0;
  FitSettings settings;
  settings.epochs = 3;
  settings.rate = 0.5f;  // the synthetic weights reach hundreds
  settings.neighbourWeight = 0;
  const std::vector<float> fitted = Fit(data, settings, rec.job);
  ASSERT_EQ(fitted.size(), static_cast<std::size_t>(FILE_FLOATS));
  // Measured on the positions it learnt from: the held-out ones of so
  // few games reach many pattern values that no training position has.
  FitData seen = data;
  seen.heldOut = data.train;
  const auto before = HeldOutErrors(seen, zero, rec.job);
  const auto after = HeldOutErrors(seen, fitted, rec.job);
  for (int s = 0; s < STAGE_COUNT; ++s) {
    zeroError += before[s].Mae();
    fitError += after[s].Mae();
  }
  EXPECT_LT(fitError, zeroError / 3) << fitError << " vs " << zeroError;
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_NE(progress.back().detail.find("held-out mae"), std::string::npos);

  // The file written from the fitted weights evaluates as the fit predicts.
  ScratchDir dir("train-fit-write");
  LinearRegression writer(LearnSettings{}, rec.job);
  writer.weightAll = fitted;
  ASSERT_TRUE(writer.WriteWeights(dir / "test.evl"));
  const ai::WeightSource written = ai::LoadWeightFile(dir / "test.evl");
  ai::AISearch search(written, ai::LevelDepths{1, 1});
  int compared = 0;
  for (const TrainPosition& p : set.positions) {
    if (p.empties % 7 != 0) continue;
    search.SetPosition(SquaresOf(p.discs), p.blackToMove);
    search.SetAITurn(true);
    auto board = std::make_unique<ai::Board>();
    board->SetPosition(SquaresOf(p.discs), p.blackToMove);
    const float predicted =
        Predict(fitted, StageOf(60 - p.empties), ExtractFeatures(*board, FoldTables::Get()));
    ASSERT_EQ(search.EvaluationAtMiddle(), predicted);
    ++compared;
  }
  EXPECT_GT(compared, 100);
}

TEST(TrainFit, SameWeightsForTheSameSeedWhateverTheThreads) {
  TrainSet set = RealPositions({1981});
  LabelBySearchEvaluation(set, FoldedSynthetic());
  RecordingJob one(1), five(5);
  const FitData data = PrepareFitData(set, 0, one.job);
  FitSettings settings;
  settings.epochs = 1;
  settings.minSteps = 100;  // the order of the steps is what threads could change, not their number
  const std::vector<float> a = Fit(data, settings, one.job);
  EXPECT_EQ(Fit(data, settings, five.job), a);
  settings.seed = 2;
  EXPECT_NE(Fit(data, settings, one.job), a);
}

TEST(TrainFit, SearchBlendMovesOnlyTheLabelsWithASearchValue) {
  TrainSet set;
  set.positions.resize(3);
  const DiscBoards start{(1ULL << 28) | (1ULL << 35), (1ULL << 27) | (1ULL << 36)};
  for (TrainPosition& p : set.positions) {
    p.discs = start;
    p.empties = 60;
    p.kind = LabelKind::OUTCOME;
    p.target = 10;
  }
  set.positions[0].search = 2;
  set.positions[1].kind = LabelKind::EXACT;
  set.positions[1].search = 2;
  RecordingJob rec(1);
  const FitData data = PrepareFitData(set, 0.25f, rec.job);
  ASSERT_EQ(data.train[0].size(), 6u);           // each with its colours exchanged
  EXPECT_FLOAT_EQ(data.train[0][0].target, 8);   // a quarter of the way to the search
  EXPECT_FLOAT_EQ(data.train[0][2].target, 10);  // exact labels stay
  EXPECT_FLOAT_EQ(data.train[0][4].target, 10);  // no search value
}

TEST(TrainFit, HuberLossPullsLessTowardAFarLabel) {
  // Five games through one position, four drawn and one won by 40: the
  // squared loss fits their mean, Huber's nearly their median.
  auto board = std::make_unique<ai::Board>();
  board->InitReversi();
  board->PutStone(4, 5);
  TrainSet set;
  for (float target : {0.0f, 0.0f, 0.0f, 0.0f, 40.0f}) {
    TrainPosition p;
    p.discs = DiscsOf(*board);
    p.blackToMove = false;
    p.empties = 59;
    p.kind = LabelKind::OUTCOME;
    p.target = target;
    set.positions.push_back(p);
  }
  RecordingJob rec(1);
  const FitData data = PrepareFitData(set, 0, rec.job);
  const FeatureIndices& position = data.train[0][0].features;
  struct Case {
    float huber;
    float predicted;
  };
  for (const Case& c : {Case{0, 8}, Case{1, 0.25f}}) {
    FitSettings settings;
    settings.epochs = 2;
    settings.huber = c.huber;
    EXPECT_NEAR(Predict(Fit(data, settings, rec.job), 0, position), c.predicted, 0.5)
        << "huber " << c.huber;
  }
}

}  // namespace
}  // namespace reversi::learning
