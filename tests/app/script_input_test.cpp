// Hostile input to the headless game: script lines with numbers that are not
// finite or out of range, commands before the board exists and shots that
// cannot be written all end the script with status 1 and a message naming
// the line; a second game on a held data folder says so and saves nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/folder_lock.h"

namespace fs = std::filesystem;

namespace {

struct ScriptRun {
  int status;
  std::string output;
};

class ScriptInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("reversi_script_input_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  ScriptRun Game(const std::string& script,
                 const std::string& args = "--data-dir data --scene Game --mode ai --level 3") {
    std::ofstream(dir / "s.txt") << script << "\nquit\n";
    const std::string cmd = "cd '" + dir.string() + "' && '" + REVERSI_BIN_DIR +
                            "/reversi' --headless " + args + " --script s.txt 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int st = pclose(p);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
  }
  fs::path dir;
};

TEST_F(ScriptInputTest, BadLinesEndTheScriptWithTheirLine) {
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      // The board's squares do not exist on the first frame.
      {"tap-square e6", "s.txt:1: no game board on the screen"},
      {"print-squares", "s.txt:1: print-squares: no game board on the screen"},
      {"frames 1\nwait-idle nan", "s.txt:2: wait-idle: \"nan\" is not a number from 0 to 86400"},
      {"wait-idle -1", "s.txt:1: wait-idle: \"-1\" is not a number from 0 to 86400"},
      {"frames 3e9", "s.txt:1: frames: \"3e9\" is not a whole number from 0 to 10000000"},
      {"frames nan", "s.txt:1: frames: \"nan\" is not a whole number"},
      {"frames 2.5", "s.txt:1: frames: \"2.5\" is not a whole number"},
      {"seconds inf", "s.txt:1: seconds: \"inf\" is not a number from 0 to 86400"},
      {"wait-scene Game 1e400", "s.txt:1: wait-scene: \"1e400\" is not a number"},
      {"tap 10 nan", "s.txt:1: tap Y: \"nan\" is not a number"},
      {"shot /dev/full", "s.txt:1: shot /dev/full: cannot write"},
      {"shot no-such-folder/a.png", "s.txt:1: shot no-such-folder/a.png: cannot write"},
  };
  for (const auto& c : cases) {
    const ScriptRun r = Game(c.script);
    EXPECT_EQ(r.status, 1) << c.script << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << "\n" << r.output;
  }
  EXPECT_FALSE(fs::exists(dir / "no-such-folder")) << "shot makes no folders";
}

// While another program holds the data folder, the game says so in its log
// and saves nothing; on its own it saves (the options, on a pause).
TEST_F(ScriptInputTest, ASecondGameOnTheDataFolderSavesNothing) {
  const fs::path option = dir / "data/storage/option.dat";
  {
    const reversi::data::FolderLock held((dir / "data/storage").string(),
                                         std::chrono::milliseconds(0));
    ASSERT_TRUE(held.Held()) << held.Error();
    const ScriptRun r = Game("frames 2\npause\nresume");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("is using the data folder"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("this game saves nothing"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("option.dat not saved"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(option));
  }
  const ScriptRun r = Game("frames 2\npause\nresume");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(fs::exists(option)) << r.output;
}

// A FIFO in place of a save file neither blocks the start nor is replaced:
// the game runs on the defaults and says why it does not save that file.
TEST_F(ScriptInputTest, AFifoInPlaceOfTheOptionsDoesNotBlockTheGame) {
  const fs::path option = dir / "data/storage/option.dat";
  fs::create_directories(option.parent_path());
  ASSERT_EQ(::mkfifo(option.c_str(), 0600), 0);
  const ScriptRun r = Game("frames 2\npause\nresume");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("not a regular file; it will not be overwritten"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("option.dat not saved: the file is there but could not be read"),
            std::string::npos)
      << r.output;
  EXPECT_TRUE(fs::is_fifo(option));
}

TEST_F(ScriptInputTest, UsageErrorsOfTheGameExitTwo) {
  const struct {
    std::string args;
    int status;
  } cases[] = {{"--bogus", 2}, {"--level 13", 2}, {"--first nobody", 2}, {"--help", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Game("", c.args).status, c.status) << c.args;
  }
}

}  // namespace
