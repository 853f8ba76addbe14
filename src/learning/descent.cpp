/*
 * Runs one training step in two parallel phases. The first reads the weights and sums prediction
 * errors into a table per task; the second adds the tables up and changes the weights. The first
 * must be over before the second starts, since its predictions need the old weights. Tasks write
 * only to their own table, slice or result slot, so no locks are needed.
 */
#include "learning/descent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "learning/parallel.h"

namespace reversi::learning {

double IterationResult::RmsError() const {
  return positions == 0 ? 0.0 : std::sqrt(squaredError / static_cast<double>(positions));
}

// At least one piece, since Iterate divides by the count. The tables get their storage in the
// first iteration and keep it for the next ones.
Descent::Descent(const PositionSet& positions, int chunksPerStage)
    : positions_(positions), chunks_(std::max(1, chunksPerStage)) {
  errorTables_.resize(static_cast<std::size_t>(STAGE_COUNT) * chunks_);
}

IterationResult Descent::Iterate(std::vector<float>& weights, int threads) {
  std::vector<double> squared(errorTables_.size(), 0.0);
  // Phase 1: the error sums, one task per piece of a stage.
  ParallelFor(static_cast<int>(errorTables_.size()), threads, [&](int task) {
    const int stage = task / chunks_;
    const int piece = task % chunks_;
    const StagePositions& sp = positions_.stages[stage];
    const std::size_t n = sp.Size();
    // Each piece ends where the next begins, so no position is lost or counted twice: 10 positions
    // in 3 pieces give 0-3, 3-6 and 6-10. With fewer positions than pieces some are empty.
    const std::size_t begin = n * piece / chunks_;
    const std::size_t end = n * (piece + 1) / chunks_;
    std::vector<float>& errors = errorTables_[task];
    // Clears the sums of the previous iteration.
    errors.assign(STAGE_FLOATS, 0.0f);
    const float* w = weights.data() + static_cast<std::size_t>(stage) * STAGE_FLOATS;
    float* err = errors.data();
    double sse = 0;
    for (std::size_t p = begin; p < end; ++p) {
      const FeatureIndices& f = sp.features[p];
      float pattern = 0.0f;
      // Float addition depends on its order, so regrouping these sums would change the last bits
      // of the result.
      for (int k = 0; k < PATTERN_SLOTS; ++k) pattern += w[SLOT_OFFSET[k] + f[k]];
      const float prediction = pattern + w[SLOT_OFFSET[42] + f[42]] + w[SLOT_OFFSET[43] + f[43]];
      const float e = sp.targets[p] - prediction;
      sse += static_cast<double>(e) * e;
      // Every entry that took part gets the full error; one reached through two slots gets it
      // twice, as it also counted twice in the prediction.
      for (int k = 0; k < SLOT_COUNT; ++k) err[SLOT_OFFSET[k] + f[k]] += e;
    }
    squared[task] = sse;
  });
  // Phase 2: every weight moves by its summed error; slices of the stages.
  constexpr int SLICES = 8;
  std::vector<float> sliceMax(STAGE_COUNT * SLICES), sliceMin(STAGE_COUNT * SLICES);
  ParallelFor(STAGE_COUNT * SLICES, threads, [&](int task) {
    const int stage = task / SLICES;
    const int slice = task % SLICES;
    // Slices meet without overlap, so each weight is changed by one task.
    const int begin = STAGE_FLOATS * slice / SLICES;
    const int end = STAGE_FLOATS * (slice + 1) / SLICES;
    const std::vector<std::int32_t>& counts = positions_.stages[stage].counts;
    float* w = weights.data() + static_cast<std::size_t>(stage) * STAGE_FLOATS;
    float hi = -std::numeric_limits<float>::max();
    float lo = std::numeric_limits<float>::max();
    for (int i = begin; i < end; ++i) {
      float sum = 0.0f;
      for (int piece = 0; piece < chunks_; ++piece) sum += errorTables_[stage * chunks_ + piece][i];
      // The floor on the count damps rarely seen entries: an error sum of 50 moves a weight seen
      // 20 times by 50 * 0.01 / 100 = 0.005, not 0.025.
      const float change = sum * BETA / static_cast<float>(std::max(counts[i], MIN_COUNT));
      w[i] += change;
      hi = std::max(hi, change);
      lo = std::min(lo, change);
    }
    sliceMax[task] = hi;
    sliceMin[task] = lo;
  });
  IterationResult result;
  result.diffMax = *std::max_element(sliceMax.begin(), sliceMax.end());
  result.diffMin = *std::min_element(sliceMin.begin(), sliceMin.end());
  // Added in task order after the parallel part, so the total does not depend on the thread count.
  for (double s : squared) result.squaredError += s;
  result.positions = positions_.positions;
  return result;
}

}  // namespace reversi::learning
