// The one text table: both languages for every key, and every key the
// screens name is in it.
#include "services/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

// The text table is checked from two sides: its own keys must have both languages, and key-like
// string literals found in the source tree must exist in it. An engine configured with the assets
// directory is built before each test, and the lookups run while it is alive. The source scan is
// textual: it cuts out quoted literals, keeps those shaped like a key of a known area and looks
// them up.
class TextTable : public ::testing::Test {
 protected:
  // Config is static because it runs in the initializer list, before engine_ exists.
  TextTable() : engine_(Config()) {}
  static platform::EngineConfig Config() {
    platform::EngineConfig c;
    c.settings.assetsDir = REVERSI_ASSETS_DIR;
    return c;
  }
  platform::Engine engine_;
};

TEST_F(TextTable, EveryKeyHasBothLanguages) {
  const std::vector<std::string> keys = services::TextKeys();
  // Keeps the loop below from passing on an empty or nearly empty table.
  ASSERT_GT(keys.size(), 50u);
  for (const std::string& key : keys) {
    EXPECT_FALSE(services::Texts(key).jp.empty()) << key;
    EXPECT_FALSE(services::Texts(key).en.empty()) << key;
  }
}

// The segments of a literal shaped like a key, "area.name[.more]" (lower-case
// letters and digits), or nothing.
std::vector<std::string> KeySegments(const std::string& literal) {
  // Starts with one empty segment to collect the text before the first dot: "title.nothing" gives
  // "title" and "nothing".
  std::vector<std::string> segments(1);
  for (char c : literal) {
    if (c == '.') {
      segments.emplace_back();
    } else if (std::islower(static_cast<unsigned char>(c)) ||
               (std::isdigit(static_cast<unsigned char>(c)) && !segments.back().empty())) {
      // A digit gets here only after a letter in the same segment: "row2.name" passes, "row.2"
      // does not.
      segments.back() += c;
    } else {
      // Any other character, such as a space, slash or capital, rules out the whole literal.
      return {};
    }
  }
  // Empty segments come from a leading, trailing or doubled dot, and from the empty literal.
  for (const std::string& segment : segments)
    if (segment.empty()) return {};
  // A single word without a dot is no key.
  return segments.size() > 1 ? segments : std::vector<std::string>{};
}

// Keys are literals of that shape whose area is one of the table's; file
// names ("digits.json", "option.dat.tmp") are not keys.
TEST_F(TextTable, EveryKeyTheSourceNamesExists) {
  std::set<std::string> keys, areas;
  for (const std::string& key : services::TextKeys()) {
    keys.insert(key);
    // The area is the part before the first dot, "common" for "common.back".
    areas.insert(key.substr(0, key.find('.')));
  }
  // A literal with one of these as any segment is taken for a file name, even if its first segment
  // is also an area.
  const std::set<std::string> fileTypes = {"json", "png",    "dat", "txt", "wtb", "evl",
                                           "lock", "script", "obf", "ggf", "tmp", "damaged"};
  int named = 0;
  const fs::path src = fs::path(REVERSI_ASSETS_DIR) / "../src";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (size_t open = source.find('"'); open != std::string::npos;) {
      const size_t close = source.find('"', open + 1);
      if (close == std::string::npos) break;
      const std::vector<std::string> segments =
          KeySegments(source.substr(open + 1, close - open - 1));
      // Moves on before the filters below, so that their continue statements reach the next
      // literal and the loop ends.
      open = source.find('"', close + 1);
      if (segments.empty() || !areas.count(segments.front())) continue;
      if (std::any_of(segments.begin(), segments.end(),
                      [&](const std::string& s) { return fileTypes.count(s) > 0; }))
        continue;
      std::string joined = segments.front();
      for (size_t i = 1; i < segments.size(); ++i) joined += "." + segments[i];
      // Counts the candidates, so that a filter that rejects nearly everything fails at the end
      // instead of passing unnoticed.
      ++named;
      EXPECT_TRUE(keys.count(joined)) << entry.path().filename().string() << " names \"" << joined
                                      << "\", which the table lacks";
    }
  }
  EXPECT_GT(named, 50) << "the screens name their texts by key";
}

TEST_F(TextTable, AMissingKeyIsLoggedAndReadsAsItself) {
  // Must exist before the lookups, whose message it captures.
  platform::LogCapture log;
  EXPECT_EQ(services::Texts("title.nothing").en, "title.nothing");
  EXPECT_EQ(services::Texts("title.nothing").jp, "title.nothing");
  EXPECT_TRUE(log.Contains("no text \"title.nothing\""));
  // The argument picks the language: true gives jp, false gives en.
  EXPECT_EQ(services::Texts("common.back").In(true), "もどる");
  EXPECT_EQ(services::Texts("common.back").In(false), "BACK");
}

}  // namespace
