#pragma once
// LinearRegression: fits the weights of the 15 stages to the final disc
// difference of every position of the game records by steepest descent,
// and writes them in the layout of the weight file.
//
// The constructor only sets up and Run() performs steps 1-5, so that tests and
// experiments can drive the steps one by one.
#include <string>
#include <vector>

#include "ai/board.h"
#include "learning/binary_editor.h"
#include "learning/books.h"
#include "learning/descent.h"
#include "learning/features.h"
#include "learning/game_records.h"
#include "learning/learn_log.h"
#include "learning/weight_layout.h"

namespace reversi::learning {

struct LearnSettings {
  Books books;
  int repetition = 1000;  // REPETITION
  // When set, the records are read from these yearly files instead of the
  // merged database "ffo.wtb" (for experiments; nothing is merged).
  bool fromYears = false;
  YearRange years = EDIT_YEARS;
  // Pieces per stage of the data-parallel descent (1: bit for bit the
  // sequential order).
  int chunksPerStage = 1;
};

class LinearRegression {
 public:
  static constexpr int BYTE_TO_BIT = 256;
  static constexpr int HEADER_SIZE = 16;
  static constexpr int DATA_COUNT_SIZE = 4;
  static constexpr int DATA_COUNT_END = 7;
  static constexpr int RECORD_SIZE = 68;
  static constexpr int RESULT_INDEX = 6;
  static constexpr int RECORD_BEGIN = 8;
  static constexpr int REPETITION = 1000;
  static constexpr float BETA = learning::BETA;
  static constexpr int MIN_COUNT = learning::MIN_COUNT;
  static constexpr int STAGE_COUNT = learning::STAGE_COUNT;
  static constexpr int FEATURE_COUNT = learning::FEATURE_COUNT;

  LinearRegression(LearnSettings settings, const JobContext& job);

  // The learning run: read the records (step 1), zero weights (2), the
  // iterations (3), the weight file (4) and its statistics (5). False when
  // it failed or was aborted (the weight file is then left as it was); the
  // reason is in Error().
  bool Run();

  // Step 1: the records of the merged database or of the yearly files,
  // damaged ones left out with warnings. False when nothing can be read.
  bool ReadRecords();
  void SetRecords(RecordBook book) { records_ = std::move(book); }
  const RecordBook& Records() const { return records_; }
  // Replays the records once and keeps their positions (before step 3).
  void Prepare();
  const PositionSet& Positions() const { return positions_; }

  // One iteration, data-parallel over the precomputed positions; logs
  // "diff max:" and "diff min:".
  IterationResult SteepestDescentMethod();
  // The same iteration in its plain form: every record replayed
  // on `board`, features read off the board and folded one by one, errors
  // added in record order. The slow reference for tests.
  IterationResult SteepestDescentMethodSequential();

  // Step 4: the weight file, each folded table written with the weight of
  // its canonical index at every index; sets maxWeight/minWeight.
  bool WriteWeights(const std::string& path);

  float Weight(int stage, int feature, int index) const {
    return weightAll[static_cast<std::size_t>(stage) * STAGE_FLOATS + FEATURE_OFFSET[feature] +
                     index];
  }
  const std::string& Error() const { return error_; }

  // Canonical index of value p of feature f (p itself for the unfolded ones).
  int Canonical(int feature, int p) const;

  ai::Board board;
  BinaryEditor editor;
  std::vector<float> weightAll;  // [15][12][], flat in the weight file's order
  float maxWeight = 0;
  float minWeight = 0;

 private:
  IterationResult FinishIteration(const std::vector<float>& errors,
                                  const std::vector<std::int32_t>& counts, double squared,
                                  long long positions);

  LearnSettings settings_;
  const JobContext& job_;
  RecordBook records_;
  ReadSummary summary_;
  PositionSet positions_;
  std::unique_ptr<Descent> descent_;
  std::string error_;
};

}  // namespace reversi::learning
