#include "rules/wthor.h"

#include <gtest/gtest.h>

#include "rules/replay.h"

namespace reversi {
namespace {

std::string WthorPath(int year) {
  return std::string(REVERSI_SHARED_DIR) + "/data/wthor/WTH_" + std::to_string(year) + ".wtb";
}

TEST(WthorTest, ReadsTheHeaderAndRecords) {
  const auto db = wthor::ReadFile(WthorPath(1977));
  ASSERT_TRUE(db) << db.error;
  EXPECT_EQ(db.value->header.gameCount, 12u);
  EXPECT_EQ(db.value->header.gamesYear, 1977);
  EXPECT_EQ(db.value->header.century, 20);
  EXPECT_EQ(db.value->games.size(), 12u);
  // Every game starts with f5, stored as 56 (rank 5, file f).
  const auto moves = wthor::Moves(db.value->games[0]);
  ASSERT_TRUE(moves);
  EXPECT_EQ((*moves.value)[0], Position(4, 5));
}

TEST(WthorTest, RejectsDamagedFiles) {
  std::vector<std::uint8_t> bytes(16 + 68, 0);
  bytes[4] = 2;  // two games announced, one present
  EXPECT_FALSE(wthor::Parse(bytes));
  EXPECT_FALSE(wthor::Parse(std::vector<std::uint8_t>(10, 0)));
  bytes[4] = 1;
  bytes[16 + 8] = 99;  // not a square
  const auto db = wthor::Parse(bytes);
  ASSERT_TRUE(db);
  EXPECT_FALSE(wthor::Moves(db.value->games[0]));
  EXPECT_FALSE(wthor::ReadFile(WthorPath(1900)));
}

// Byte 6 is black's discs with the empty squares given to the winner (split
// on a draw): replaying every finished game must reproduce it.
TEST(WthorTest, ReplaysReproduceTheStoredFinalCounts) {
  for (int year : {1977, 1985, 2004, 2025}) {
    const auto db = wthor::ReadFile(WthorPath(year));
    ASSERT_TRUE(db) << db.error;
    int finished = 0;
    for (std::size_t g = 0; g < db.value->games.size(); ++g) {
      const auto& game = db.value->games[g];
      const auto moves = wthor::Moves(game);
      ASSERT_TRUE(moves) << year << " game " << g << ": " << moves.error;
      GameReplay replay;
      for (const Position& m : *moves.value) {
        const auto played = replay.Play(m);
        ASSERT_TRUE(played) << year << " game " << g << ": " << played.error;
      }
      if (!replay.IsFinished()) continue;
      ++finished;
      const int black = replay.State().countBlack;
      const int white = replay.State().countWhite;
      const int empty = 64 - black - white;
      const int expected = black > white ? black + empty : black < white ? black : 32;
      EXPECT_EQ(game.blackScore, expected) << year << " game " << g;
    }
    EXPECT_GT(finished, 0) << year;
  }
}

}  // namespace
}  // namespace reversi
