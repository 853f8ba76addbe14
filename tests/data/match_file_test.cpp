// storage/match.dat: its text round-trips, and every damaged or foreign
// file is refused with a reason, removed on load and logged.
#include "data/match_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace reversi::data {
namespace {

// Checks the saved match in two layers. FormatMatchFile and ParseMatchFile must be exact inverses,
// and text that breaks a rule must be refused with a message naming the broken part. MatchFile
// then adds the disk: it creates the folder, leaves no temporary file behind, and deletes and logs
// a file it cannot parse. A missing file is an ordinary case and leaves the log empty.
TEST(MatchFileText, RoundTripsEverySetUp) {
  // The three set-ups cover both values of each flag, the lowest and highest level, and a match
  // without any moves.
  const MatchSetup setups[] = {
      {true, 12, false, "f5d6c3d3c4", true},
      {false, 1, true, "f5", false},
      {true, 1, true, "", false},
  };
  for (const MatchSetup& setup : setups) {
    std::string error;
    const std::optional<MatchSetup> back = ParseMatchFile(FormatMatchFile(setup), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, setup);
  }
}

struct DamagedMatchFile {
  const char* name;
  const char* text;
  const char* reason;  // part of the error
};

// Most entries spoil a single line of a file that is otherwise in order, so the expected reason
// points at that line. FinishedGame is well formed throughout and is refused because its moves
// leave nothing to continue.
const DamagedMatchFile DAMAGED_MATCH_FILES[] = {
    {"Empty", "", "not a match file"},
    {"OtherFile", "PK\x03\x04", "not a match file"},
    {"NewerVersion", "reversi-match 2\nmode ai\n", "unknown version \"2\""},
    {"NoMode", "reversi-match 1\nmode chess\nlevel 1\nfirst person\nassisted no\nmoves f5\n",
     "no mode"},
    {"LevelTooHigh", "reversi-match 1\nmode ai\nlevel 13\nfirst person\nassisted no\nmoves f5\n",
     "not 1-12"},
    {"LevelNotANumber", "reversi-match 1\nmode ai\nlevel 1x\nfirst person\nassisted no\nmoves f5\n",
     "no level"},
    {"Truncated", "reversi-match 1\nmode ai\nlevel 3\nfirst person\nassist", "no assisted"},
    {"IllegalMove", "reversi-match 1\nmode 2p\nlevel 1\nfirst person\nassisted no\nmoves f5f5\n",
     "occupied"},
    {"NotASquare", "reversi-match 1\nmode 2p\nlevel 1\nfirst person\nassisted no\nmoves f5z9\n",
     "moves"},
    {"FinishedGame",
     "reversi-match 1\nmode 2p\nlevel 1\nfirst person\nassisted no\nmoves f5d6c5f4e3f6g5e6e7\n",
     "the game is over"},
    {"TrailingText",
     "reversi-match 1\nmode 2p\nlevel 1\nfirst person\nassisted no\nmoves f5\nmore\n",
     "unexpected"},
};

class MatchFileDamaged : public ::testing::TestWithParam<DamagedMatchFile> {};

TEST_P(MatchFileDamaged, IsRefusedWithItsReason) {
  std::string error;
  EXPECT_FALSE(ParseMatchFile(GetParam().text, &error));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MatchFileDamaged, ::testing::ValuesIn(DAMAGED_MATCH_FILES),
                         [](const auto& info) { return std::string(info.param.name); });

class MatchFileOnDisk : public ::testing::Test {
 protected:
  MatchFileOnDisk()
      : dir_(std::filesystem::temp_directory_path() /
             ("reversi-match-file-" +
              std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an aborted earlier run may have left under the same name; the test's name in the
    // path keeps the tests of this fixture apart.
    std::filesystem::remove_all(dir_);
  }
  ~MatchFileOnDisk() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  MemoryLog log_;
};

TEST_F(MatchFileOnDisk, SavesIntoANewFolderLoadsAndRemoves) {
  const MatchFile file((dir_ / "storage").string(), log_);
  EXPECT_FALSE(file.Load()) << "no file yet";
  const MatchSetup setup{true, 6, true, "f5d6", false};
  ASSERT_TRUE(file.Save(setup));
  // Also shows that Save created the storage folder, which did not exist before.
  EXPECT_EQ(file.Load(), setup);
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "storage")) {
    EXPECT_EQ(entry.path().filename(), "match.dat") << "no temporary file is left";
  }
  file.Remove();
  EXPECT_FALSE(std::filesystem::exists(file.path()));
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(MatchFileOnDisk, ADamagedFileIsLoggedAndRemoved) {
  const MatchFile file(dir_.string(), log_);
  std::filesystem::create_directories(dir_);
  // The unnamed stream closes at the end of the statement, so the text is on disk before Load
  // reads it.
  std::ofstream(file.path()) << "reversi-match 1\nmode ai\nlevel 99\n";
  EXPECT_FALSE(file.Load());
  EXPECT_FALSE(std::filesystem::exists(file.path()));
  EXPECT_TRUE(log_.Contains("is ignored and removed: level 99 is not 1-12"));
}

TEST_F(MatchFileOnDisk, AFolderInItsPlaceIsLoggedAndNotReadAsAMatch) {
  const MatchFile file(dir_.string(), log_);
  // Creates a folder under the name of the match file itself, so it can be neither read nor
  // replaced as a file.
  std::filesystem::create_directories(file.path());
  EXPECT_FALSE(file.Load());
  EXPECT_TRUE(log_.Contains("is ignored"));
  EXPECT_TRUE(std::filesystem::is_directory(file.path())) << "not ours to remove";
  EXPECT_FALSE(file.Save({true, 1, true, "f5", false}));
  EXPECT_TRUE(log_.Contains("cannot save"));
}

}  // namespace
}  // namespace reversi::data
