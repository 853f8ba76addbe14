// storage/preferences.json: its text round-trips; a damaged or foreign file
// gives the defaults for what it cannot say, with a log line.
#include "data/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace reversi::data {
namespace {

TEST(PreferencesText, RoundTripsAndIgnoresUnknownKeys) {
  // Between them the two values hold true and false for both fields, so a field that always came
  // back as its default would be caught.
  for (const Preferences p : {Preferences{true, false}, Preferences{false, true}}) {
    std::string error;
    EXPECT_EQ(ParsePreferences(FormatPreferences(p), &error), p);
    EXPECT_EQ(error, "");
  }
  std::string error;
  // "coordinates" is absent and takes its default, true; "later" is unknown and skipped. Neither
  // counts as an error, so the text stays empty.
  EXPECT_EQ(ParsePreferences(R"({"version":1,"pace":"quick","later":[1,2]})", &error),
            (Preferences{true, true}));
  EXPECT_EQ(error, "");
}

// One damaged text with the preferences it must still yield. The reason needs to be only a part of
// the error message.
struct DamagedPreferences {
  const char* name;
  const char* text;
  Preferences read;
  const char* reason;
};

// Damage to the whole text or an unknown version gives up everything: "quick" in the version 2
// text is not used. Damage to one field costs just that field, so a bad pace still leaves
// coordinates at false.
const DamagedPreferences DAMAGED_PREFERENCES[] = {
    {"NotJson", "{\"version\":1,", {}, "not a JSON object"},
    {"NewerVersion", R"({"version":2,"pace":"quick"})", {}, "unknown version"},
    {"BadPaceKeepsTheRest",
     R"({"version":1,"pace":"fast","coordinates":false})",
     {false, false},
     "pace"},
    {"BadCoordinatesKeepsTheRest",
     R"({"version":1,"pace":"quick","coordinates":"yes"})",
     {true, true},
     "coordinates"},
};

class PreferencesDamaged : public ::testing::TestWithParam<DamagedPreferences> {};

TEST_P(PreferencesDamaged, GivesTheDefaultsForWhatItCannotRead) {
  std::string error;
  EXPECT_EQ(ParsePreferences(GetParam().text, &error), GetParam().read);
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PreferencesDamaged, ::testing::ValuesIn(DAMAGED_PREFERENCES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferencesFileOnDisk, MissingDamagedAndSaved) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "reversi-preferences-test";
  // The folder name is fixed, so a run that was cut short may have left a file there, and the
  // first load would then not find it missing.
  std::filesystem::remove_all(dir);
  MemoryLog log;
  const PreferencesFile file((dir / "storage").string(), log);
  EXPECT_EQ(file.Load(), Preferences{});
  EXPECT_TRUE(log.Lines().empty()) << "a missing file is the normal first start";
  // Neither the folder nor its "storage" subfolder exists at this point, so the save has to create
  // both.
  ASSERT_TRUE(file.Save({true, false}));
  EXPECT_EQ(file.Load(), (Preferences{true, false}));
  std::ofstream(file.path()) << "\x00\x01garbage";
  EXPECT_EQ(file.Load(), Preferences{});
  EXPECT_TRUE(log.Contains("the defaults are used"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace reversi::data
