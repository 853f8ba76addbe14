#pragma once
// The weight file of the evaluation: 15 stages of 12 blocks of little-endian
// IEEE-754 floats, headerless, exactly 12398580 bytes. A file of another
// size, or with a float that is not finite or beyond MAX_MAGNITUDE, is
// refused before any search sees it.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace reversi::ai {

struct WeightLayout {
  static constexpr int STAGE_COUNT = 15;
  static constexpr int BLOCK_COUNT = 12;
  // Block b of a stage: 0-2 rows/columns 1&6, 2&5, 3&4; 3-6 diagonals of 5, 6,
  // 7, 8 squares; 7 edge + 2X; 8 corner 2x5; 9 triangle; 10 mobility count;
  // 11 fix disc count.
  static constexpr std::array<int, BLOCK_COUNT> BLOCK_SIZE = {6561, 6561,  6561,  243,   729, 2187,
                                                              6561, 59049, 59049, 59049, 64,  29};
  static constexpr std::array<int, BLOCK_COUNT> BLOCK_OFFSET = {
      0, 6561, 13122, 19683, 19926, 20655, 22842, 29403, 88452, 147501, 206550, 206614};
  static constexpr int STAGE_FLOATS = 206643;
  static constexpr int FILE_FLOATS = STAGE_FLOATS * STAGE_COUNT;           // 3099645
  static constexpr std::size_t FILE_BYTES = std::size_t{4} * FILE_FLOATS;  // 12398580
  // Far above any learnt weight (the shipped ones stay within 50), far below
  // where sums of 50 terms lose all precision or overflow.
  static constexpr float MAX_MAGNITUDE = 1.0e6f;
};

// A weight file that cannot be used: missing, unreadable, of the wrong size,
// or holding an unusable value.
class WeightFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a weight file and where they came from (for messages).
struct WeightSource {
  std::string name;  // the file path, or a description of in-memory data
  std::vector<std::uint8_t> bytes;
};

// Reads the file standing for resource `resourceName` ("Book/test").
// Throws WeightFileError when it cannot be used (see LoadWeightFile).
WeightSource LoadWeightResource(const std::string& resourceName);
// Reads a weight file by path: a regular file of exactly the layout's size
// (checked before reading), every float checked by CheckWeightValues.
// Throws WeightFileError saying what is wrong.
WeightSource LoadWeightFile(const std::string& path);
// Throws WeightFileError naming the source and the sizes found and expected
// when the bytes are not exactly the layout's size.
void CheckWeightSize(const WeightSource& source);
// Throws WeightFileError naming the source and the byte offset of the first
// float that is not finite or beyond MAX_MAGNITUDE.
void CheckWeightValues(const WeightSource& source);

// A deterministic, plausible weight file (square values summed over each
// pattern's squares, a mobility and a fix-disc slope, rising with the stage,
// plus a fixed pseudo-random ripple): for tests and for the bench signature.
std::vector<std::uint8_t> SyntheticWeightBytes();
// A file of the layout's size whose every float is `value`.
std::vector<std::uint8_t> UniformWeightBytes(float value);
// Writes float number `floatNumber` (little-endian) into a weight file image.
void SetWeightFloat(std::vector<std::uint8_t>& bytes, std::size_t floatNumber, float value);

}  // namespace reversi::ai
