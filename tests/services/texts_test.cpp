// The one text table: both languages for every key, and every key the
// screens name is in it.
#include "services/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

class TextTable : public ::testing::Test {
 protected:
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
  ASSERT_GT(keys.size(), 50u);
  for (const std::string& key : keys) {
    EXPECT_FALSE(services::Texts(key).jp.empty()) << key;
    EXPECT_FALSE(services::Texts(key).en.empty()) << key;
  }
}

// Keys are literals "area.name[.more]" whose area is one of the table's; file
// names ("digits.json") are not keys.
TEST_F(TextTable, EveryKeyTheSourceNamesExists) {
  std::set<std::string> keys, areas;
  for (const std::string& key : services::TextKeys()) {
    keys.insert(key);
    areas.insert(key.substr(0, key.find('.')));
  }
  const std::regex literal(R"re("([a-z][a-z0-9]*)((?:\.[a-z0-9]+)+)")re");
  const std::regex fileName(
      R"(\.(json|png|dat|txt|wtb|evl|lock|script|obf|ggf|tmp|damaged)(\.|$))");
  int named = 0;
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(REVERSI_ASSETS_DIR) / "../src")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator m(source.begin(), source.end(), literal), end; m != end; ++m) {
      const std::string key = (*m)[1].str() + (*m)[2].str();
      if (!areas.count((*m)[1].str()) || std::regex_search(key, fileName)) continue;
      ++named;
      EXPECT_TRUE(keys.count(key))
          << entry.path().filename().string() << " names \"" << key << "\", which the table lacks";
    }
  }
  EXPECT_GT(named, 50) << "the screens name their texts by key";
}

TEST_F(TextTable, AMissingKeyIsLoggedAndReadsAsItself) {
  platform::LogCapture log;
  EXPECT_EQ(services::Texts("title.nothing").en, "title.nothing");
  EXPECT_EQ(services::Texts("title.nothing").jp, "title.nothing");
  EXPECT_TRUE(log.Contains("no text \"title.nothing\""));
  EXPECT_EQ(services::Texts("common.back").In(true), "もどる");
  EXPECT_EQ(services::Texts("common.back").In(false), "BACK");
}

}  // namespace
