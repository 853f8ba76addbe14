/*
 * Checks the reader of WTHOR game files at three levels: Parse on bytes, ReadFile on paths, and
 * Moves on the record of one game. A file is a 16-byte header with the game count, followed by
 * 68-byte records, and the tests build damaged ones from those sizes. Real yearly files are then
 * replayed move by move through GameReplay, so that reader and game rules confirm each other
 * against the stored scores.
 */
#include "rules/wthor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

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
  // The tens digit 5 becomes row 4 and the units digit 6 becomes column 5.
  EXPECT_EQ((*moves.value)[0], Position(4, 5));
}

TEST(WthorTest, RejectsDamagedFiles) {
  std::vector<std::uint8_t> bytes(16 + 68, 0);
  bytes[4] = 2;  // two games announced, one present
  EXPECT_FALSE(wthor::Parse(bytes));
  // Ten bytes are too few even for the header.
  EXPECT_FALSE(wthor::Parse(std::vector<std::uint8_t>(10, 0)));
  bytes[4] = 1;
  // The moves of a record begin at its byte 8. Parse accepts the file because its size fits the
  // count; the bad code comes to light when Moves decodes that game.
  bytes[16 + 8] = 99;  // not a square
  const auto db = wthor::Parse(bytes);
  ASSERT_TRUE(db);
  EXPECT_FALSE(wthor::Moves(db.value->games[0]));
  EXPECT_FALSE(wthor::ReadFile(WthorPath(1900)));
}

// ReadFile checks the size against the header before reading the games, and
// refuses folders, FIFOs and devices at once (no exception, no wait, no
// growth).
TEST(WthorTest, ReadFileChecksTheSizeAndTheKindOfFile) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("reversi-wthor-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "folder");
  // Opening a FIFO that has no writer would block, so the kind of file must be known before the
  // read.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The announced count and the records really written are set apart from each other, so that they
  // can disagree; extra adds bytes that form no whole record.
  const auto file = [&](std::uint32_t count, std::size_t games, std::size_t extra) {
    std::vector<std::uint8_t> bytes(16 + 68 * games + extra, 0);
    // The count lies in bytes 4 to 7, lowest byte first: 3 is stored as 3, 0, 0, 0.
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<std::uint8_t>(count >> (8 * i));
    const std::string path = (dir / "f.wtb").string();
    // The stream is a temporary, so it is closed and its data written out before the path is
    // returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  };
  const struct {
    // Every size case writes the same f.wtb, so its file is made inside the loop, just before it
    // is read.
    std::function<std::string()> make;
    std::string error;  // empty: read
    std::size_t games;
  } cases[] = {
      {[&] { return file(2, 2, 0); }, "", 2},
      {[&] { return file(1, 3, 0); }, "", 1},  // records beyond the count are ignored
      {[&] { return file(0, 0, 0); }, "", 0},
      {[&] { return file(3, 2, 0); }, "header counts 3 games but the file holds 152 bytes", 0},
      {[&] { return file(0xffffffff, 0, 0); },
       "header counts 4294967295 games but the file holds 16 bytes", 0},
      {[&] { return file(1, 1, 5); }, "header counts 1 games but the file holds 89 bytes", 0},
      {[&] { return (dir / "folder").string(); }, "a folder, not a regular file", 0},
      {[&] { return (dir / "fifo").string(); }, "not a regular file", 0},
      {[] { return std::string("/dev/zero"); }, "not a regular file", 0},
  };
  for (const auto& c : cases) {
    const std::string path = c.make();
    const auto db = wthor::ReadFile(path);
    if (c.error.empty()) {
      ASSERT_TRUE(db) << db.error;
      EXPECT_EQ(db.value->games.size(), c.games) << path;
    } else {
      EXPECT_FALSE(db) << path;
      // Searching backwards from position 0 tests for a prefix: the error must begin with the path
      // and the reason.
      EXPECT_EQ(db.error.rfind(path + ": " + c.error, 0), 0u) << db.error;
    }
  }
  std::filesystem::remove_all(dir);
}

// Byte 6 is black's discs with the empty squares given to the winner (split
// on a draw): replaying every finished game must reproduce it.
TEST(WthorTest, ReplaysReproduceTheStoredFinalCounts) {
  for (int year : {1977, 1985, 2004, 2025}) {
    const auto db = wthor::ReadFile(WthorPath(year));
    ASSERT_TRUE(db) << db.error;
    // Counts the finished games, so that a year in which every replay stops early cannot pass
    // unnoticed.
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
      // With 40 black, 20 white and 4 empty black scores 44; with the colours exchanged black
      // stays at 20; 30 to 30 gives 32.
      const int expected = black > white ? black + empty : black < white ? black : 32;
      EXPECT_EQ(game.blackScore, expected) << year << " game " << g;
    }
    EXPECT_GT(finished, 0) << year;
  }
}

}  // namespace
}  // namespace reversi
