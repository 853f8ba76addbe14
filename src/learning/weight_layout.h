#pragma once
// The weight file as the learner sees it: 15 stages of twelve
// feature tables, all little-endian floats, no header. weightAll is kept
// flat in exactly this order, so that float number
// stage * STAGE_FLOATS + FEATURE_OFFSET[f] + v is the weight of value v of
// feature f, in memory and in the file alike.
#include <array>
#include <cstdint>

namespace reversi::learning {

constexpr int STAGE_COUNT = 15;
constexpr int FEATURE_COUNT = 12;
constexpr int SLOT_COUNT = 44;     // feature instances of a position
constexpr int PATTERN_SLOTS = 42;  // slots 0-41: the patterns; 42 mobility, 43 fix discs

// Table sizes: rows/columns 1-6, 2-5, 3-4; diagonals of 5, 6, 7, 8 squares;
// edge + 2X, corner 2x5, triangle; black's mobility 0-63; black's fix discs 0-28.
constexpr std::array<int, FEATURE_COUNT> FEATURE_SIZE = {6561, 6561,  6561,  243,   729, 2187,
                                                         6561, 59049, 59049, 59049, 64,  29};
constexpr std::array<int, FEATURE_COUNT> FEATURE_OFFSET = {
    0, 6561, 13122, 19683, 19926, 20655, 22842, 29403, 88452, 147501, 206550, 206614};
constexpr int STAGE_FLOATS = 206643;
constexpr int FILE_FLOATS = STAGE_COUNT * STAGE_FLOATS;  // 3099645
constexpr long long FILE_BYTES = 4LL * FILE_FLOATS;      // 12398580

// The feature (table) of every slot, in the weight file's slot order: rows
// 1-6, columns 1-6, up-diagonals 2-8, down-diagonals 2-8, the four edges,
// the eight corners, the four triangles, mobility, fix discs.
constexpr std::array<std::uint8_t, SLOT_COUNT> SLOT_FEATURE = {
    0,  1, 2, 2, 1, 0,        // rows 1-6
    0,  1, 2, 2, 1, 0,        // columns 1-6
    3,  4, 5, 6, 5, 4, 3,     // up-diagonals 2-8
    3,  4, 5, 6, 5, 4, 3,     // down-diagonals 2-8
    7,  7, 7, 7,              // edges
    8,  8, 8, 8, 8, 8, 8, 8,  // corners
    9,  9, 9, 9,              // triangles
    10, 11};                  // mobility, fix discs

constexpr std::array<int, SLOT_COUNT> SlotOffsets() {
  std::array<int, SLOT_COUNT> offsets{};
  for (int s = 0; s < SLOT_COUNT; ++s) offsets[s] = FEATURE_OFFSET[SLOT_FEATURE[s]];
  return offsets;
}
// Float offset within a stage of the table of each slot.
constexpr std::array<int, SLOT_COUNT> SLOT_OFFSET = SlotOffsets();

static_assert(FEATURE_OFFSET[11] + FEATURE_SIZE[11] == STAGE_FLOATS);
static_assert(FILE_BYTES == 12398580);

// The stage of a position after `turnCount` discs have been placed:
// (TurnCount - 1) / 4, truncating toward zero (so 0 -> 0).
constexpr int StageOf(int turnCount) { return (turnCount - 1) / 4; }

}  // namespace reversi::learning
