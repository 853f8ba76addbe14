// Replays the inputs kept in tests/fuzz/regressions (inputs the fuzzer found
// crashing, or slow, before the fix) through the reader and the file loads.
#include <gtest/gtest.h>

#include "data/nrbf.h"
#include "data/save_manager.h"
#include "test_support.h"

namespace reversi::data {
namespace {

namespace fs = std::filesystem;

// Sends each kept .bin file down two routes. One decodes it directly, accepts a refusal that
// carries an error text, and demands that a decoded value survive encoding and decoding again. The
// other copies it over the option, record and point files together and loads all three through
// SaveManager, whose results must stay in range whatever the bytes were. Both take their files
// from one sorted list, because a directory iterator promises no order.
std::vector<fs::path> Regressions() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(REVERSI_FUZZ_REGRESSIONS)) {
    if (entry.is_regular_file() && entry.path().extension() == ".bin")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(FuzzRegressions, TheReaderHandlesEveryKeptInput) {
  const auto files = Regressions();
  // Without files the loop would pass having tested nothing.
  ASSERT_FALSE(files.empty()) << "no .bin files in " << REVERSI_FUZZ_REGRESSIONS;
  for (const auto& f : files) {
    const auto bytes = test::ReadBytes(f);
    const nrbf::Decoded d = nrbf::Decode(bytes);
    if (!d) {
      EXPECT_FALSE(d.error.empty()) << f.filename();
      continue;
    }
    const nrbf::Encoded again = nrbf::Encode(*d.root);
    ASSERT_TRUE(again) << f.filename() << ": " << again.error;
    const nrbf::Decoded back = nrbf::Decode(again.bytes);
    ASSERT_TRUE(back) << f.filename() << ": " << back.error;
    EXPECT_EQ(*back.root, *d.root) << f.filename();
  }
}

TEST(FuzzRegressions, EveryKeptInputLoadsAsEachFile) {
  test::TempDir dir;
  MemoryLog log;
  SaveManager m(
      dir.Str(), [] { return false; }, log);
  fs::create_directories(m.StoragePath());
  for (const auto& f : Regressions()) {
    for (const char* name :
         {SaveManager::OPTION_FILE, SaveManager::RECORD_FILE, SaveManager::POINT_FILE}) {
      // The three files get the same bytes, so even an input that decodes is the wrong kind of
      // root for two of the loads.
      fs::copy_file(f, m.PathOf(name), fs::copy_options::overwrite_existing);
    }
    const OptionRecord o = m.LoadOptionData();
    EXPECT_EQ(o.version, OPTION_VERSION) << f.filename();
    for (const LevelRecord& r : m.LoadRecordData().records) {
      EXPECT_TRUE(r.win >= 0 && r.win <= 9999 && r.lose >= 0 && r.lose <= 9999 && r.draw >= 0 &&
                  r.draw <= 9999)
          << f.filename();
    }
    const std::int64_t p = m.LoadPointData();
    EXPECT_TRUE(p >= 0 && p <= MAX_POINT) << f.filename();
  }
}

}  // namespace
}  // namespace reversi::data
