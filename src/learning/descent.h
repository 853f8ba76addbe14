#pragma once
// One iteration of steepest descent over precomputed positions, data-parallel.
//
// SteepestDescentMethod adds, for every position of every record
// in record order, the error e = target - prediction to the error sum of
// each of its 44 feature instances, then moves every weight by
// error sum * BETA / max(count, MIN_COUNT). All predictions use the weights
// of the start of the iteration (batch descent), so the work splits freely:
// here every stage's positions are cut into `chunksPerStage` fixed pieces;
// each piece is one task with its own error table (the stage's 206643
// entries), and a stage's tables are added in piece order at the end. The
// pieces depend on the data only, never on the thread count, so a run is
// deterministic on any machine. With one piece per stage the additions
// happen in exactly the sequential order (a stage's entries are reached only
// by its own positions, in record order), so the result is bit for bit the
// sequential one; more pieces change only the float rounding of the sums.
#include <vector>

#include "learning/features.h"

namespace reversi::learning {

constexpr float BETA = 0.01f;
constexpr int MIN_COUNT = 100;

struct IterationResult {
  float diffMax = 0;  // largest and smallest change of a weight
  float diffMin = 0;
  double squaredError = 0;  // sum of e * e over the positions (before the update)
  long long positions = 0;
  double RmsError() const;
};

class Descent {
 public:
  // `positions` must outlive the Descent.
  Descent(const PositionSet& positions, int chunksPerStage = 1);

  // One iteration on `weights` (FILE_FLOATS floats, the weight file's order).
  IterationResult Iterate(std::vector<float>& weights, int threads);

  int ChunksPerStage() const { return chunks_; }

 private:
  const PositionSet& positions_;
  int chunks_;
  std::vector<std::vector<float>> errorTables_;  // [stage * chunks + piece]
};

}  // namespace reversi::learning
