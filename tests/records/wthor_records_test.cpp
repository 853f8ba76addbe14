#include "records/wthor_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>

namespace reversi::records {
namespace {

std::string WthorPath(int year) {
  return std::string(REVERSI_SHARED_DIR) + "/data/wthor/WTH_" + std::to_string(year) + ".wtb";
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first 100 games of every year through GGF text and back give the same
// bytes: header and records. Unfinished records, passes and the stored score
// with the empties given to the winner are all in there.
TEST(WthorRecordsTest, EveryYearsFirstHundredGamesSurviveGgf) {
  int passes = 0;
  for (int year = 1977; year <= 2025; ++year) {
    const std::vector<std::uint8_t> bytes = FileBytes(WthorPath(year));
    const auto db = wthor::Parse(bytes);
    ASSERT_TRUE(db) << db.error;
    const std::size_t n = std::min<std::size_t>(100, db.value->games.size());
    std::string text;
    for (std::size_t g = 0; g < n; ++g) {
      const auto game = GgfFromWthor(db.value->games[g], year);
      ASSERT_TRUE(game) << year << " game " << g + 1 << ": " << game.error;
      for (const GgfMove& m : game.value->moves) passes += m.move.IsPass();
      text += WriteGgf(*game.value) + "\n";
    }
    const auto games = ParseGgf(text);
    ASSERT_TRUE(games) << games.error;
    std::vector<wthor::Game> back;
    for (const GgfGame& g : *games.value) {
      auto record = WthorFromGgf(g);
      ASSERT_TRUE(record) << year << ": " << record.error;
      back.push_back(std::move(*record.value));
    }
    std::vector<std::uint8_t> expected(bytes.begin(),
                                       bytes.begin() + wthor::HEADER_SIZE + n * wthor::RECORD_SIZE);
    expected[4] = static_cast<std::uint8_t>(n);  // the header counts the games written
    expected[5] = expected[6] = expected[7] = 0;
    EXPECT_EQ(WthorFileBytes(db.value->header, back), expected) << year;
  }
  EXPECT_GT(passes, 100);  // the years' first games do hold passes
}

TEST(WthorRecordsTest, ScoreOfAGameWithoutWthorTags) {
  // A finished game from GGF: byte 6 from the replay, empties to the winner,
  // whatever RE says; byte 7 falls back to byte 6.
  auto setup = ParseBoardSetup("XO" + std::string(62, '-') + " O");
  ASSERT_TRUE(setup);
  GgfGame wipeOut;
  wipeOut.start = *setup.value;
  wipeOut.moves = {{false, {}, "", ""}, {true, {Position(0, 2)}, "", ""}};
  EXPECT_NE(WthorFromGgf(wipeOut).error.find("usual start"), std::string::npos);

  auto unfinished = ParseGgf("(;GM[Othello]RE[-10]B[f5]W[d6];)");
  ASSERT_TRUE(unfinished);
  auto record = WthorFromGgf(unfinished.value->front());
  ASSERT_TRUE(record) << record.error;
  EXPECT_EQ(record.value->blackScore, 27);  // RE kept for a game that stops early
  EXPECT_EQ(record.value->theoreticalScore, 27);
  EXPECT_EQ(record.value->moveBytes, (std::vector<std::uint8_t>{56, 64}));

  auto noResult = ParseGgf("(;GM[Othello]B[f5];)");
  ASSERT_TRUE(noResult);
  EXPECT_EQ(WthorFromGgf(noResult.value->front()).value->blackScore, 63);  // 4-1, 59 empties

  auto badTag = ParseGgf("(;GM[Othello]TN[x]B[f5];)");
  ASSERT_TRUE(badTag);
  EXPECT_FALSE(WthorFromGgf(badTag.value->front()));
}

}  // namespace
}  // namespace reversi::records
