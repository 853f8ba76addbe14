/*
 * Decodes the weight bytes once, at construction, into one float array and points each stage's
 * slots into it. Order matters: size check, byte copy, cursor at zero, then decoding in file
 * order, stage by stage and block by block. Slots of one family share a table.
 */
#include "ai/evaluate.h"

#include <bit>

namespace reversi::ai {

EvaluateFunction::EvaluateFunction(const std::string& filename, const Board& board)
    : EvaluateFunction(LoadWeightResource(filename), board) {}

EvaluateFunction::EvaluateFunction(const WeightSource& source, const Board& board) : board(board) {
  CheckWeightSize(source);
  rawData.assign(source.bytes.begin(), source.bytes.begin() + WeightLayout::FILE_BYTES);
  pointer = 0;
  InitEvaluation();
}

float EvaluateFunction::ReadFloat() {
  // Joins the bytes lowest first, whatever the host's byte order: 00 00 80 3F gives 0x3F800000,
  // which is 1.0.
  const std::uint32_t bits = static_cast<std::uint32_t>(rawData[pointer]) |
                             static_cast<std::uint32_t>(rawData[pointer + 1]) << 8 |
                             static_cast<std::uint32_t>(rawData[pointer + 2]) << 16 |
                             static_cast<std::uint32_t>(rawData[pointer + 3]) << 24;
  pointer += 4;
  return std::bit_cast<float>(bits);
}

void EvaluateFunction::InitEvaluation() {
  // Slots of each family (file block) in the weight file.
  static constexpr int SLOTS[12][8] = {{0, 5, 6, 11, -1},
                                       {1, 4, 7, 10, -1},
                                       {2, 3, 8, 9, -1},
                                       {12, 18, 19, 25, -1},
                                       {13, 17, 20, 24, -1},
                                       {14, 16, 21, 23, -1},
                                       {15, 22, -1},
                                       {26, 27, 28, 29, -1},
                                       {30, 31, 32, 33, 34, 35, 36, 37},
                                       {38, 39, 40, 41, -1},
                                       {42, -1},
                                       {43, -1}};
  // Sized in full before any pointer is taken, since a later reallocation would leave
  // evaluationTable dangling.
  weights_.resize(WeightLayout::FILE_FLOATS);
  std::size_t next = 0;
  for (int stage = 0; stage < STAGE_COUNT; ++stage) {
    for (int block = 0; block < WeightLayout::BLOCK_COUNT; ++block) {
      float* table = weights_.data() + next;
      for (int v = 0; v < WeightLayout::BLOCK_SIZE[block]; ++v) table[v] = ReadFloat();
      next += WeightLayout::BLOCK_SIZE[block];
      for (int s : SLOTS[block]) {
        // Short rows are zero-filled after -1, so reading on would overwrite slot 0; the row 30 to
        // 37 has no -1 and stops at the array's end.
        if (s < 0) break;
        evaluationTable[stage][s] = table;
      }
    }
  }
  rawData.clear();
  rawData.shrink_to_fit();
}

}  // namespace reversi::ai
