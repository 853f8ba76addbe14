#pragma once
// The 44 feature instances of a search-board position, at their canonical
// (mirror-folded) indices, and the precomputed positions of a set of game
// records. The indices of a position never change between iterations of the
// descent, so every record is replayed once and its positions are kept as
// 44 small indices each, grouped by stage.
#include <array>
#include <cstdint>
#include <vector>

#include "ai/board.h"
#include "learning/game_records.h"
#include "learning/learn_log.h"
#include "learning/weight_layout.h"

namespace reversi::learning {

// The canonical index of every pattern value of the folded features, read
// off Board's Normalize operations once: rows and columns (6561 values),
// diagonals of 5-8 squares, edge + 2X and triangles (59049 values each).
struct FoldTables {
  std::vector<std::uint16_t> line;
  std::array<std::vector<std::uint16_t>, 4> diagonal;  // [0] 5 squares ... [3] 8 squares
  std::vector<std::uint16_t> edge;
  std::vector<std::uint16_t> triangle;

  static const FoldTables& Get();  // built on first use from a Board
};

using FeatureIndices = std::array<std::uint16_t, SLOT_COUNT>;

// The canonical index of each slot (the weight file's slot order; slot 42 is
// CountMobilityBlack, 43 CountFixBlack).
FeatureIndices ExtractFeatures(const ai::Board& board, const FoldTables& fold);

// The positions of one stage, in record order.
struct StagePositions {
  std::vector<FeatureIndices> features;
  std::vector<float> targets;
  // How many instances of the stage's positions reach each of the stage's
  // STAGE_FLOATS entries: fixed by the data, so counted once.
  std::vector<std::int32_t> counts;
  std::size_t Size() const { return targets.size(); }
};

struct PositionSet {
  std::array<StagePositions, STAGE_COUNT> stages;
  long long games = 0;
  long long positions = 0;
};

// Replays every record of `records` (which must have passed CheckRecord)
// on a Board of its own per thread and keeps the position after each move
// j = 0 ... count - 1 in stage j / 4, with the record's LearningTarget.
// The result is the same whatever the thread count.
PositionSet BuildPositionSet(const std::vector<Record>& records, const JobContext& job);

}  // namespace reversi::learning
