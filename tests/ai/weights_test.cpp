// The weight-file reader refuses what the evaluation cannot use (wrong size,
// not a regular file, non-finite or absurd values) before reading it whole,
// and the computer player plays legal moves whatever weights it is given.
#include "ai/weights.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "ai/computer_player.h"
#include "rules/replay.h"

namespace reversi::ai {
namespace {

namespace fs = std::filesystem;

class WeightFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("reversi-weights-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = dir / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  // The message of the refusal, or "" when the file was accepted.
  static std::string Refusal(const std::string& path) {
    try {
      LoadWeightFile(path);
      return "";
    } catch (const WeightFileError& e) {
      return e.what();
    }
  }
  fs::path dir;
};

TEST_F(WeightFileTest, OnlyTheExactSizeIsRead) {
  const std::size_t exact = WeightLayout::FILE_BYTES;
  const struct {
    std::size_t size;
    std::string message;
  } cases[] = {
      {0, "has 0 bytes, 12398580 expected"},
      {exact - 1, "has 12398579 bytes, 12398580 expected"},
      {exact + 1, "has 12398581 bytes, 12398580 expected"},
      {exact + 4 * 206643, "has 13225152 bytes, 12398580 expected"},
      {exact, ""},
  };
  for (const auto& c : cases) {
    auto bytes = UniformWeightBytes(0.5f);
    bytes.resize(c.size, 0);
    const std::string path = Write("w.evl", bytes);
    const std::string refusal = Refusal(path);
    if (c.message.empty()) {
      EXPECT_EQ(refusal, "") << c.size;
    } else {
      EXPECT_NE(refusal.find(path), std::string::npos) << refusal;
      EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
    }
  }
}

// A folder, a FIFO without a writer and an endless device are refused at
// once: no exception escapes, nothing blocks, nothing grows.
TEST_F(WeightFileTest, WhatIsNotARegularFileIsRefusedAtOnce) {
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {(dir / "folder").string(), "a folder, not a regular file"},
      {(dir / "fifo").string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {(dir / "none").string(), "cannot open: No such file or directory"},
  };
  for (const auto& c : cases) {
    const std::string refusal = Refusal(c.path);
    EXPECT_NE(refusal.find("weight file \"" + c.path + "\" cannot be used: " + c.message),
              std::string::npos)
        << refusal;
  }
}

TEST_F(WeightFileTest, UnusableValuesAreRefusedWithTheirOffset) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    std::size_t floatNumber;
    float value;
    std::string shown;
  } cases[] = {
      {0, std::numeric_limits<float>::quiet_NaN(), "nan"},
      {206643 * 3 + 10, inf, "inf"},
      {WeightLayout::FILE_FLOATS - 1, -inf, "-inf"},
      {17, 3e38f, "3e+38"},
      {18, -3e38f, "-3e+38"},
      {19, 1.5e6f, "1.5e+06"},
  };
  for (const auto& c : cases) {
    auto bytes = UniformWeightBytes(1.0f);
    SetWeightFloat(bytes, c.floatNumber, c.value);
    const std::string refusal = Refusal(Write("bad.evl", bytes));
    EXPECT_NE(refusal.find("the unusable value " + c.shown + " at byte offset " +
                           std::to_string(4 * c.floatNumber) + " (stage " +
                           std::to_string(c.floatNumber / 206643) + ")"),
              std::string::npos)
        << refusal;
  }
  // The bound itself, and large but sane values, are accepted.
  auto bytes = UniformWeightBytes(-WeightLayout::MAX_MAGNITUDE);
  SetWeightFloat(bytes, 5, WeightLayout::MAX_MAGNITUDE);
  EXPECT_EQ(Refusal(Write("edge.evl", bytes)), "");
}

// Positions along seeded random games, from the opening to the endgame.
std::vector<Match> SamplePositions() {
  std::vector<Match> positions;
  std::mt19937_64 rng(20);
  for (int game = 0; game < 1; ++game) {
    GameReplay replay;
    for (int ply = 0; !replay.IsFinished(); ++ply) {
      const Match& m = replay.State();
      const auto legal = m.reversi.GetMobilityPositions(m.isBlackTurn);
      if (legal && ply % 22 == 4) positions.push_back(m);
      const PositionList moves = legal ? *legal : *m.reversi.GetMobilityPositions(!m.isBlackTurn);
      replay.Play(moves[rng() % moves.size()]);
    }
  }
  return positions;
}

// Weights that make every comparison of the search false or saturated, held
// in memory (no file check in between): the move is still a legal one.
TEST(ComputerPlayerWithBadWeights, AlwaysPlaysALegalMove) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each illegal search result costs a playout choice: a few cases only.
  const std::pair<float, int> cases[] = {{nan, 4}, {nan, 8}, {inf, 4}, {-3e38f, 6}};
  const std::vector<Match> positions = SamplePositions();
  ASSERT_GE(positions.size(), 3u);
  for (const auto& [value, level] : cases) {
    const WeightSource weights{"uniform", UniformWeightBytes(value)};
    {
      ComputerPlayer player(weights, level, 1);
      for (const Match& m : positions) {
        const Position p = player.ChooseMove(m.reversi, m.isBlackTurn);
        const auto legal = m.reversi.GetMobilityPositions(m.isBlackTurn);
        bool found = false;
        for (const Position& q : *legal) found = found || q == p;
        EXPECT_TRUE(found) << "weights " << value << ", level " << level << ": row " << p.row
                           << ", col " << p.col << " at turn " << m.GetTurnCount();
      }
    }
  }
}

}  // namespace
}  // namespace reversi::ai
