// Platform settings from the environment.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/system.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Checks how the data directory and the language follow from environment variables, and that an
// engine creates its directory. The environment belongs to the whole process, so the first test
// saves the variables it changes and puts them back on leaving, even after a failed check.
TEST(Settings, DataDirAndLanguageFromTheEnvironment) {
  struct Restore {  // the environment of the other tests stays as it was
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    Restore() {
      for (const char* n : {"XDG_DATA_HOME", "HOME", "LC_ALL"}) {
        const char* v = std::getenv(n);
        // Copied into a string, as later changes may invalidate the pointer from getenv. An unset
        // variable is kept apart from an empty one.
        saved.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
      }
    }
    ~Restore() {
      for (auto& [n, v] : saved) v ? setenv(n.c_str(), v->c_str(), 1) : unsetenv(n.c_str());
    }
  } restore;
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(DefaultDataDir(), "/tmp/xdg-test/reversi");
  // With this variable gone, the directory is derived from HOME.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(DefaultDataDir(), "/home/someone/.local/share/reversi");
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(DetectLanguage(), Language::Japanese);
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  EXPECT_EQ(DetectLanguage(), Language::English);
  unsetenv("LC_ALL");
  EXPECT_EQ(ParseLanguage("ja"), Language::Japanese);
  EXPECT_EQ(ParseLanguage("en"), Language::English);
  // An unknown code gives no value rather than a default language.
  EXPECT_FALSE(ParseLanguage("fr"));
}

TEST(Settings, DataDirIsCreatedOnUse) {
  // The process id keeps test runs at the same time apart.
  fs::path dir =
      fs::temp_directory_path() / ("reversi_data_" + std::to_string(getpid())) / "reversi";
  EngineConfig cfg;
  cfg.settings.dataDir = dir.string();
  cfg.settings.reachability = Reachability::NotReachable;
  Engine e(cfg);
  EXPECT_EQ(e.DataDir(), dir.string());
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(e.settings().reachability, Reachability::NotReachable);
  // Removes the parent too, since it was created along with the directory.
  fs::remove_all(dir.parent_path());
}

}  // namespace
