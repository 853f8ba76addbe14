/*
 * Loads the evaluation's weight file into memory, refusing one that cannot be used, and builds
 * weight images that need no file. On loading, a resource name becomes a path, the file's size is
 * compared before its bytes are read, and the values are checked last. The built images are
 * written float by float in the same little-endian form that the value check decodes, so the two
 * agree on any host.
 */
#include "ai/weights.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <sstream>

#include "ai/resource.h"
#include "rules/input_file.h"

namespace reversi::ai {

namespace {

std::string ExpectedSize() {
  // The 15 and 206643 are typed into the text, so a change of WeightLayout has to be repeated
  // here.
  return std::to_string(WeightLayout::FILE_BYTES) + " expected (15 stages of 206643 floats)";
}

// Assembles the number from the lowest byte up, whatever the host's byte order: 00 00 80 3F gives
// 0x3F800000, which is 1.0f.
float FloatAt(const std::vector<std::uint8_t>& bytes, std::size_t floatNumber) {
  const std::uint8_t* b = bytes.data() + 4 * floatNumber;
  return std::bit_cast<float>(static_cast<std::uint32_t>(b[0]) | std::uint32_t{b[1]} << 8 |
                              std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

}  // namespace

void CheckWeightSize(const WeightSource& source) {
  const std::size_t size = source.bytes.size();
  if (size != WeightLayout::FILE_BYTES) {
    throw WeightFileError("weight file \"" + source.name + "\" is too " +
                          (size < WeightLayout::FILE_BYTES ? "short" : "long") + ": " +
                          std::to_string(size) + " bytes found, " + ExpectedSize());
  }
}

void CheckWeightValues(const WeightSource& source) {
  // Rounded down: one to three spare bytes at the end are not looked at and empty data passes, so
  // the size needs a check of its own.
  const std::size_t floats = source.bytes.size() / 4;
  for (std::size_t f = 0; f < floats; ++f) {
    const float value = FloatAt(source.bytes, f);
    // isfinite is needed beside the limit because a comparison with NaN is false; exactly +-1.0e6
    // passes.
    if (!std::isfinite(value) || std::fabs(value) > WeightLayout::MAX_MAGNITUDE) {
      std::ostringstream text;
      text << "weight file \"" << source.name << "\" has the unusable value " << value
           << " at byte offset " << 4 * f << " (stage "
           << f / static_cast<std::size_t>(WeightLayout::STAGE_FLOATS)
           << "); weights must be finite and within +-" << WeightLayout::MAX_MAGNITUDE;
      throw WeightFileError(text.str());
    }
  }
}

WeightSource LoadWeightFile(const std::string& path) {
  InputFile file(path);
  const auto refuse = [&](const std::string& why) {
    throw WeightFileError("weight file \"" + path + "\" " + why);
  };
  if (!file.Error().empty()) refuse("cannot be used: " + file.Error() + "; " + ExpectedSize());
  if (file.Size() != WeightLayout::FILE_BYTES) {
    refuse("has " + std::to_string(file.Size()) + " bytes, " + ExpectedSize());
  }
  auto bytes = file.ReadAll(WeightLayout::FILE_BYTES);
  if (!bytes) refuse("cannot be read: " + file.Error());
  WeightSource source{path, std::move(*bytes)};
  CheckWeightValues(source);
  return source;
}

WeightSource LoadWeightResource(const std::string& resourceName) {
  return LoadWeightFile(ResourcePath(resourceName));
}

void SetWeightFloat(std::vector<std::uint8_t>& bytes, std::size_t floatNumber, float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  // Lowest byte first, the inverse of FloatAt. The vector must already reach byte 4 * floatNumber
  // + 3, as nothing is resized here.
  for (int i = 0; i < 4; ++i)
    bytes[4 * floatNumber + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::vector<std::uint8_t> UniformWeightBytes(float value) {
  std::vector<std::uint8_t> bytes(WeightLayout::FILE_BYTES);
  for (std::size_t f = 0; f < static_cast<std::size_t>(WeightLayout::FILE_FLOATS); ++f) {
    SetWeightFloat(bytes, f, value);
  }
  return bytes;
}

namespace {

// Square values, symmetric under the eight board symmetries.
constexpr float SQUARE_VALUE[8][8] = {
    {4.0f, -1.0f, 0.6f, 0.4f, 0.4f, 0.6f, -1.0f, 4.0f},
    {-1.0f, -2.0f, -0.2f, -0.1f, -0.1f, -0.2f, -2.0f, -1.0f},
    {0.6f, -0.2f, 0.2f, 0.05f, 0.05f, 0.2f, -0.2f, 0.6f},
    {0.4f, -0.1f, 0.05f, 0.0f, 0.0f, 0.05f, -0.1f, 0.4f},
    {0.4f, -0.1f, 0.05f, 0.0f, 0.0f, 0.05f, -0.1f, 0.4f},
    {0.6f, -0.2f, 0.2f, 0.05f, 0.05f, 0.2f, -0.2f, 0.6f},
    {-1.0f, -2.0f, -0.2f, -0.1f, -0.1f, -0.2f, -2.0f, -1.0f},
    {4.0f, -1.0f, 0.6f, 0.4f, 0.4f, 0.6f, -1.0f, 4.0f},
};

struct Cell {
  int row, col;
};

// The squares of one instance of each pattern family, most significant digit first.
std::vector<Cell> FamilySquares(int block) {
  // The number of cells n has to fit the block's size as 3^n: 5 cells for block 3 (243), 10 for
  // blocks 7 to 9 (59049).
  std::vector<Cell> cells;
  auto row = [&](int r) {
    for (int c = 0; c < 8; ++c) cells.push_back({r, c});
  };
  auto upDiag = [&](int t) {  // row + col = t + 2, increasing column
    for (int c = 0; c < 8; ++c) {
      // t = 2 gives row + col = 4, the five squares (4,0) to (0,4); t = 5 gives the long diagonal
      // of eight.
      const int r = t + 2 - c;
      if (r >= 0 && r < 8) cells.push_back({r, c});
    }
  };
  switch (block) {
    case 0:
      row(1);
      break;
    case 1:
      row(2);
      break;
    case 2:
      row(3);
      break;
    case 3:
      upDiag(2);
      break;
    case 4:
      upDiag(3);
      break;
    case 5:
      upDiag(4);
      break;
    case 6:
      upDiag(5);
      break;
    case 7:
      row(0);
      cells.push_back({1, 1});
      cells.push_back({1, 6});
      break;
    case 8:
      for (int c = 0; c < 5; ++c) cells.push_back({0, c});
      for (int c = 0; c < 5; ++c) cells.push_back({1, c});
      break;
    case 9:
      cells = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
      break;
  }
  return cells;
}

}  // namespace

std::vector<std::uint8_t> SyntheticWeightBytes() {
  std::vector<std::uint8_t> bytes(WeightLayout::FILE_BYTES);
  std::uint32_t noise = 2463534242u;  // xorshift32 state
  auto ripple = [&] {
    // A non-zero state never turns into 0. One step is taken per float, in file order, so another
    // loop order or an extra call changes the bytes that follow.
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    return (static_cast<float>(noise % 2001) - 1000.0f) / 20000.0f;  // -0.05 .. 0.05
  };
  for (int stage = 0; stage < WeightLayout::STAGE_COUNT; ++stage) {
    const float progress = static_cast<float>(stage) / 14.0f;
    const float patternScale = 0.5f + 0.5f * progress;
    const std::size_t base = static_cast<std::size_t>(stage) * WeightLayout::STAGE_FLOATS;
    for (int block = 0; block < 10; ++block) {
      const std::vector<Cell> cells = FamilySquares(block);
      const int n = static_cast<int>(cells.size());
      for (int p = 0; p < WeightLayout::BLOCK_SIZE[block]; ++p) {
        float sum = 0.0f;
        int rest = p;
        // Reads p in base 3 from the last cell back: 1 adds the square's value, 2 subtracts it. In
        // block 0, p = 5 has digit 2 at (1,7) and 1 at (1,6), so sum = 1 - 2 = -1, scaled to -0.5
        // at stage 0.
        for (int k = n - 1; k >= 0; --k) {
          const int digit = rest % 3;
          rest /= 3;
          const float v = SQUARE_VALUE[cells[k].row][cells[k].col];
          sum += digit == 1 ? v : digit == 2 ? -v : 0.0f;
        }
        SetWeightFloat(bytes, base + WeightLayout::BLOCK_OFFSET[block] + p,
                       patternScale * sum + ripple());
      }
    }
    // The slope per move falls from 0.4 at stage 0 to 0.16 at stage 14.
    for (int m = 0; m < 64; ++m) {
      SetWeightFloat(bytes, base + WeightLayout::BLOCK_OFFSET[10] + m,
                     (1.0f - 0.6f * progress) * 0.4f * static_cast<float>(m) + ripple());
    }
    // The slope per disc grows from 0.5 at stage 0 to 1.5 at stage 14.
    for (int f = 0; f < 29; ++f) {
      SetWeightFloat(bytes, base + WeightLayout::BLOCK_OFFSET[11] + f,
                     (0.5f + progress) * static_cast<float>(f) + ripple());
    }
  }
  return bytes;
}

}  // namespace reversi::ai
