// The evaluation over synthetic weight files.
#include "ai/evaluate.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "ai/resource.h"
#include "reference.h"

namespace reversi::ai {
namespace {

using test::Grid;

// Takes the bytes by value and moves them into the source, so a caller that passes a named vector
// keeps its own copy to read expected weights from, while a temporary is handed over without a
// copy.
WeightSource Source(std::vector<std::uint8_t> bytes) { return {"synthetic", std::move(bytes)}; }

// Counts in floats, not bytes, so the result can be added to a block offset and an entry number; a
// byte position needs a further factor of 4. Stage 1 starts at float 206643.
std::size_t StageBase(int stage) {
  return static_cast<std::size_t>(stage) * WeightLayout::STAGE_FLOATS;
}

// The running sum proves that the blocks lie back to back in block order without gaps. The totals
// then follow: 206643 floats per stage times 15 stages is 3099645 floats, and 4 bytes each gives
// 12398580.
TEST(WeightLayoutTest, Sizes) {
  int offset = 0;
  for (int b = 0; b < WeightLayout::BLOCK_COUNT; ++b) {
    EXPECT_EQ(WeightLayout::BLOCK_OFFSET[b], offset);
    offset += WeightLayout::BLOCK_SIZE[b];
  }
  EXPECT_EQ(offset, 206643);
  EXPECT_EQ(WeightLayout::FILE_FLOATS, 3099645);
  EXPECT_EQ(WeightLayout::FILE_BYTES, 12398580u);
}

TEST(EvaluateTest, AllZeroWeightsEvaluateToZero) {
  Board board;
  EvaluateFunction eval(Source(UniformWeightBytes(0.0f)), board);
  std::mt19937_64 rng(1);
  for (int i = 0; i < 200; ++i) {
    // The remainder asks for 0 to 60 moves, so positions from the opening to the end of a game can
    // occur. The fixed seed makes every run draw the same numbers.
    const test::RandomGame g = test::PlayRandom(rng, static_cast<int>(rng() % 61));
    board.SetPosition(g.grid, g.blackToMove);
    EXPECT_EQ(eval.EvaluateByPuttern(), 0.0f);
    EXPECT_EQ(eval.EvaluateByMobility(true), 0.0f);
    EXPECT_EQ(eval.EvaluateByMobility(false), 0.0f);
    EXPECT_EQ(eval.EvaluateByFix(true), 0.0f);
    EXPECT_EQ(eval.EvaluateByFix(false), 0.0f);
  }
}

TEST(EvaluateTest, MobilityWeightOfTheStartPosition) {
  auto bytes = UniformWeightBytes(0.0f);
  // Only one weight is non-zero, so a result of 1 can come from that entry alone. Entry 4 is the
  // one to read because either colour has four legal moves in the start position, which is why
  // both mobility calls below expect 1.
  SetWeightFloat(bytes, 206550 + 4, 1.0f);  // stage 0, block 10, entry 4
  Board board;
  EvaluateFunction eval(Source(bytes), board);
  EXPECT_EQ(eval.EvaluateByPuttern(), 0.0f);
  EXPECT_EQ(eval.EvaluateByMobility(true), 1.0f);
  EXPECT_EQ(eval.EvaluateByMobility(false), 1.0f);
  EXPECT_EQ(eval.EvaluateByFix(true), 0.0f);
}

// Stages are four turns wide and start at turn 1: 1 to 4 give 0, 5 to 8 give 1, 57 to 60 give 14.
// Turn 0 also lands in stage 0, since (0 - 1) / 4 truncates toward zero in C++.
TEST(EvaluateTest, StageBoundaries) {
  EXPECT_EQ(EvaluateFunction::Stage(0), 0);
  EXPECT_EQ(EvaluateFunction::Stage(1), 0);
  EXPECT_EQ(EvaluateFunction::Stage(4), 0);
  EXPECT_EQ(EvaluateFunction::Stage(5), 1);
  EXPECT_EQ(EvaluateFunction::Stage(8), 1);
  EXPECT_EQ(EvaluateFunction::Stage(57), 14);
  EXPECT_EQ(EvaluateFunction::Stage(60), 14);
  // The fix table of stage s holds s + 1 at entry 0: a board with no fix
  // discs reads its stage.
  auto bytes = UniformWeightBytes(0.0f);
  for (int s = 0; s < 15; ++s) {
    SetWeightFloat(bytes, StageBase(s) + WeightLayout::BLOCK_OFFSET[11], static_cast<float>(s + 1));
  }
  Board board;
  EvaluateFunction eval(Source(bytes), board);
  std::mt19937_64 rng(2);
  int seen = 0;
  // Stops after 40 usable boards, or after 400 tries if too few turn up.
  for (int i = 0; i < 400 && seen < 40; ++i) {
    const test::RandomGame g = test::PlayRandom(rng, static_cast<int>(rng() % 61));
    board.SetPosition(g.grid, g.blackToMove);
    // Only entry 0 of each fix table was filled, so a board where black has fix discs would read a
    // zero entry and say nothing about the stage.
    if (board.CountFixBlack() != 0) continue;
    ++seen;
    // At turn 9 this expects (9 - 1) / 4 + 1 = 3, the value stored for stage 2.
    EXPECT_EQ(eval.EvaluateByFix(true), static_cast<float>((board.TurnCount() - 1) / 4 + 1))
        << board.TurnCount();
  }
  // Without this the test would pass even if the loop had skipped nearly all boards.
  EXPECT_GT(seen, 10);
}

// Slots in one family must return the same table pointer, not merely equal weights. The families
// are listed in block order, so the first holds the four slots of block 0.
TEST(EvaluateTest, FamilyTablesAreShared) {
  Board board;
  EvaluateFunction eval(Source(SyntheticWeightBytes()), board);
  const std::vector<std::vector<int>> families = {{0, 5, 6, 11},
                                                  {1, 4, 7, 10},
                                                  {2, 3, 8, 9},
                                                  {12, 18, 19, 25},
                                                  {13, 17, 20, 24},
                                                  {14, 16, 21, 23},
                                                  {15, 22},
                                                  {26, 27, 28, 29},
                                                  {30, 31, 32, 33, 34, 35, 36, 37},
                                                  {38, 39, 40, 41},
                                                  {42},
                                                  {43}};
  for (int stage = 0; stage < 15; ++stage) {
    const float* previous = nullptr;
    for (const auto& family : families) {
      const float* t = eval.Table(stage, family[0]);
      for (int slot : family) EXPECT_EQ(eval.Table(stage, slot), t);
      // The pointer starts as null in each stage, so the first family has no predecessor; each
      // later one must differ from the family just before it.
      if (previous) {
        EXPECT_NE(t, previous);
      }
      previous = t;
    }
  }
}

// The pattern sum against the features read square by square, each weight
// taken from the file bytes directly, added in slot order in single precision.
TEST(EvaluateTest, PatternSumMatchesTheFileReadDirectly) {
  const std::vector<std::uint8_t> bytes = SyntheticWeightBytes();
  auto weight = [&](int stage, int block, int v) {
    const std::size_t f = StageBase(stage) + WeightLayout::BLOCK_OFFSET[block] + v;
    std::uint32_t bits = 0;
    // Assembles the float from little-endian bytes whatever the host's byte order: the byte at 4 *
    // f + 3 goes in first and ends up highest. Bytes 00 00 80 3f become 0x3f800000, which is 1.0.
    for (int i = 3; i >= 0; --i) bits = bits << 8 | bytes[4 * f + i];
    return std::bit_cast<float>(bits);
  };
  // Turns row and column into a square number, so {7, 1} becomes 57, and keeps the cells in the
  // order listed.
  auto sq = [](std::initializer_list<std::pair<int, int>> cells) {
    std::vector<int> v;
    for (auto [r, c] : cells) v.push_back(r * 8 + c);
    return v;
  };
  // Slot -> (block, squares).
  std::vector<std::pair<int, std::vector<int>>> slots;
  // Lines mirrored about the middle of the board share a block, so 1 and 6 both use block 0. The
  // -1 entries are never read, because both loops run from 1 to 6.
  const int rowBlock[8] = {-1, 0, 1, 2, 2, 1, 0, -1};
  for (int r = 1; r <= 6; ++r) slots.push_back({rowBlock[r], test::RowSquares(r)});
  for (int c = 1; c <= 6; ++c) slots.push_back({rowBlock[c], test::ColSquares(c)});
  // Diagonals i and 10 - i share a block, with 6 alone in the middle. The loops cover 2 to 8 only,
  // so the -1 entries stay unread.
  const int diagBlock[11] = {-1, -1, 3, 4, 5, 6, 5, 4, 3, -1, -1};
  for (int i = 2; i <= 8; ++i) slots.push_back({diagBlock[i], test::UpDiagSquares(i)});
  for (int i = 2; i <= 8; ++i) slots.push_back({diagBlock[i], test::DownDiagSquares(i)});
  // Block 7 is a full edge plus the two squares diagonally inside its corners, ten squares in all,
  // once per edge.
  slots.push_back(
      {7, sq({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 1}, {1, 6}})});
  slots.push_back(
      {7, sq({{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}, {6, 1}, {6, 6}})});
  slots.push_back(
      {7, sq({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {1, 1}, {6, 1}})});
  slots.push_back(
      {7, sq({{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {1, 6}, {6, 6}})});
  // Block 8 is a two by five rectangle at a corner. Each corner has two, one along the row and one
  // along the column, which gives eight slots.
  slots.push_back(
      {8, sq({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}})});
  slots.push_back(
      {8, sq({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}})});
  slots.push_back(
      {8, sq({{7, 7}, {7, 6}, {7, 5}, {7, 4}, {7, 3}, {6, 7}, {6, 6}, {6, 5}, {6, 4}, {6, 3}})});
  slots.push_back(
      {8, sq({{7, 7}, {6, 7}, {5, 7}, {4, 7}, {3, 7}, {7, 6}, {6, 6}, {5, 6}, {4, 6}, {3, 6}})});
  slots.push_back(
      {8, sq({{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}})});
  slots.push_back(
      {8, sq({{7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}})});
  slots.push_back(
      {8, sq({{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {1, 3}})});
  slots.push_back(
      {8, sq({{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}})});
  // Block 9 is the ten-square triangle at a corner, listed diagonal by diagonal as 1 + 2 + 3 + 4
  // squares.
  slots.push_back(
      {9, sq({{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}})});
  slots.push_back(
      {9, sq({{7, 7}, {7, 6}, {6, 7}, {7, 5}, {6, 6}, {5, 7}, {7, 4}, {6, 5}, {5, 6}, {4, 7}})});
  slots.push_back(
      {9, sq({{7, 0}, {6, 0}, {7, 1}, {5, 0}, {6, 1}, {7, 2}, {4, 0}, {5, 1}, {6, 2}, {7, 3}})});
  slots.push_back(
      {9, sq({{0, 7}, {0, 6}, {1, 7}, {0, 5}, {1, 6}, {2, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}})});
  // 6 rows, 6 columns, 14 diagonals, 4 edges, 8 rectangles and 4 triangles.
  ASSERT_EQ(slots.size(), 42u);

  Board board;
  EvaluateFunction eval(Source(bytes), board);
  std::mt19937_64 rng(3);
  for (int i = 0; i < 300; ++i) {
    const test::RandomGame g = test::PlayRandom(rng, static_cast<int>(rng() % 61));
    board.SetPosition(g.grid, g.blackToMove);
    const int stage = (board.TurnCount() - 1) / 4;
    // Has to stay a float summed in slot order: rounding depends on both precision and order, and
    // the comparison below is exact.
    float expected = 0.0f;
    for (const auto& [block, squares] : slots)
      expected += weight(stage, block, test::RefIndex(g.grid, squares));
    ASSERT_EQ(eval.EvaluateByPuttern(), expected);
    // The entry number comes from the board's own mobility count, so this checks the table lookup;
    // the fix checks below take their count from the reference code instead.
    ASSERT_EQ(eval.EvaluateByMobility(true), weight(stage, 10, board.CountMobilityBlack()));
    ASSERT_EQ(eval.EvaluateByMobility(false), weight(stage, 10, board.CountMobilityWhite()));
    ASSERT_EQ(eval.EvaluateByFix(true), weight(stage, 11, test::RefFixCount(g.grid, Stone::BLACK)));
    ASSERT_EQ(eval.EvaluateByFix(false),
              weight(stage, 11, test::RefFixCount(g.grid, Stone::WHITE)));
  }
}

TEST(EvaluateTest, ShortOrMissingFileFailsWithSizes) {
  Board board;
  std::vector<std::uint8_t> bytes(1000);
  try {
    EvaluateFunction eval(WeightSource{"short.evl", bytes}, board);
    FAIL() << "a short file was accepted";
  } catch (const WeightFileError& e) {
    // The message must name the source and give both the actual and the required size.
    const std::string m = e.what();
    EXPECT_NE(m.find("short.evl"), std::string::npos) << m;
    EXPECT_NE(m.find("1000"), std::string::npos) << m;
    EXPECT_NE(m.find("12398580"), std::string::npos) << m;
  }
  // One byte short.
  auto almost = UniformWeightBytes(0.0f);
  // Leaves 12398579 bytes, so the size check has to be exact rather than rounded to whole floats
  // or stages.
  almost.pop_back();
  EXPECT_THROW(EvaluateFunction(WeightSource{"x", almost}, board), WeightFileError);
  // Missing resource.
  const auto dir = std::filesystem::temp_directory_path() / "reversi-ai-missing-weights";
  std::filesystem::create_directories(dir);
  // Must come before the constructor that takes a resource name, which looks the name up under
  // this root. Nothing is written into the directory, and the error must show the joined path.
  SetResourceRoot(dir.string());
  try {
    EvaluateFunction eval("Book/test", board);
    FAIL() << "a missing file was accepted";
  } catch (const WeightFileError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find((dir / "Book/test").string()), std::string::npos) << m;
    EXPECT_NE(m.find("12398580"), std::string::npos) << m;
  }
  SetResourceRoot("");
}

TEST(EvaluateTest, ResourceFileAndNoTrailingBytes) {
  const auto dir = std::filesystem::temp_directory_path() / "reversi-ai-weights";
  // The output stream does not create directories, so Book has to exist before the first write.
  std::filesystem::create_directories(dir / "Book");
  auto bytes = UniformWeightBytes(0.0f);
  SetWeightFloat(bytes, 206550 + 4, 2.5f);
  // Captures bytes by reference, so a later call writes their current content over the old file.
  // The stream closes when the lambda returns, so the file is complete before it is read.
  const auto write = [&] {
    std::ofstream out(dir / "Book/test", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  };
  write();
  SetResourceRoot(dir.string());
  Board board;
  EvaluateFunction eval("Book/test", board);
  EXPECT_EQ(eval.EvaluateByMobility(false), 2.5f);
  // Bytes beyond the layout mean a file of another kind or another layout.
  bytes.resize(bytes.size() + 123, 0xff);
  // The file is now 12398580 + 123 = 12398703 bytes long; its leading part is still the valid
  // weights accepted above, so only the extra length can cause the error.
  write();
  EXPECT_THROW(EvaluateFunction("Book/test", board), WeightFileError);
  SetResourceRoot("");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace reversi::ai
