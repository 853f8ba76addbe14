// reversi-cli save, run as a program: show (text and JSON), reset-records and
// set, the default data folder, and bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "data/nrbf.h"
#include "test_support.h"

namespace reversi::data {
namespace {

namespace fs = std::filesystem;
using test::Quote;

// Gives each test its own temporary data folder and runs the save command on it as a separate
// process. State passes between calls only through the files in the storage folder, so a Show()
// after a set proves that the values reached the disk.
class CliSaveTest : public ::testing::Test {
 protected:
  // `env` stands unquoted before the program, so it can hold shell assignments such as LANG=... or
  // a whole "env -u NAME" prefix. Arguments are also unquoted, and paths in them must go through
  // Quote first.
  test::CommandResult Cli(const std::string& arguments, const std::string& env = "") {
    return test::Run(env + " " + Quote(std::string(REVERSI_BIN_DIR) + "/reversi-cli") + " save " +
                     arguments);
  }
  std::string DataDir() const { return " --data-dir " + Quote(dir.Str()); }
  // Parses standard output alone, so messages on standard error cannot spoil the JSON. It expects
  // status 0 even when save files are damaged, because show reports those inside its answer.
  nlohmann::json Show(const std::string& more = "") {
    const test::CommandResult r = Cli("show --json" + DataDir() + " " + more);
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
  }
  // The fixture does not create this folder, so its absence shows that a command wrote nothing.
  fs::path Storage() const { return dir.Path() / "storage"; }

  test::TempDir dir;
};

TEST_F(CliSaveTest, ShowsTheDefaultsOfAFirstStart) {
  const nlohmann::json j = Show();
  EXPECT_EQ(j["option"], nlohmann::json::parse(R"({"version":"2.0.0","isBGMOff":false,
      "isSEOff":false,"isEffectOff":false,"isHintOff":true,"angleNo":1,"isDecideTerms":false,
      "isLanguageJapanese":true})"));
  ASSERT_EQ(j["records"].size(), 12u);
  for (const auto& r : j["records"])
    EXPECT_EQ(r, nlohmann::json::parse(R"({"win":0,"lose":0,"draw":0})"));
  EXPECT_EQ(j["point"], 0);
  EXPECT_EQ(j["errors"], nlohmann::json::array());
  EXPECT_EQ(j["files"]["option.dat"], "missing");
  EXPECT_FALSE(fs::exists(Storage())) << "show writes nothing";
  // The keys in the documented order.
  const test::CommandResult r = Cli("show --json" + DataDir());
  // This compares the raw text, because the parsed object keeps its keys sorted and would hide a
  // change in their order.
  EXPECT_EQ(r.out.rfind(R"({"option":{"version":"2.0.0","isBGMOff":false,)", 0), 0u) << r.out;
  EXPECT_NE(r.out.find(R"(],"point":0,"errors":[])"), std::string::npos) << r.out;
}

// Levels are numbered from 1 on the command line and from 0 in the JSON, so level.12 is
// records[11]. Options and levels that were not named must keep their defaults.
TEST_F(CliSaveTest, SetChangesAndSavesValues) {
  const test::CommandResult r =
      Cli("set" + DataDir() +
          " isBGMOff=true angleNo=2 isLanguageJapanese=false point=999999999999 "
          "level.1=1,2,3 level.12=9999,0,7");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = Show();
  EXPECT_EQ(j["option"]["isBGMOff"], true);
  EXPECT_EQ(j["option"]["angleNo"], 2);
  EXPECT_EQ(j["option"]["isLanguageJapanese"], false);
  EXPECT_EQ(j["option"]["isSEOff"], false);
  EXPECT_EQ(j["point"], 999999999999);
  EXPECT_EQ(j["records"][0], nlohmann::json::parse(R"({"win":1,"lose":2,"draw":3})"));
  EXPECT_EQ(j["records"][11], nlohmann::json::parse(R"({"win":9999,"lose":0,"draw":7})"));
  EXPECT_EQ(j["records"][5]["win"], 0);
  // The files are the game's own.
  const nrbf::Decoded d = nrbf::Decode(test::ReadBytes(Storage() / "point.dat"));
  ASSERT_TRUE(d) << d.error;
  EXPECT_EQ(*d.root, SaveRoot{MAX_POINT});
}

// An older version takes its language from the device and keeps its other options: the stored
// Japanese setting gives way to English, while isSEOff stays true.
TEST_F(CliSaveTest, ShowMigratesAnOlderVersionWithoutWriting) {
  ASSERT_EQ(Cli("set" + DataDir() + " version=1.0.0 isLanguageJapanese=true isSEOff=true").status,
            0);
  const auto stored = test::ReadBytes(Storage() / "option.dat");
  nlohmann::json j = Show("--device-language en");
  EXPECT_EQ(j["option"]["version"], "2.0.0");
  EXPECT_EQ(j["option"]["isLanguageJapanese"], false);
  EXPECT_EQ(j["option"]["isSEOff"], true);
  ASSERT_EQ(j["notes"].size(), 1u);
  EXPECT_EQ(
      j["notes"][0],
      "option.dat: version \"1.0.0\" migrated to \"2.0.0\"; language from the device: English");
  // The second run still finds the old version and migrates it again, this time to Japanese, which
  // it could not do if the first run had saved its result.
  j = Show("--device-language ja");
  EXPECT_EQ(j["option"]["isLanguageJapanese"], true);
  EXPECT_EQ(test::ReadBytes(Storage() / "option.dat"), stored);
  // The language from the locale.
  const test::CommandResult r =
      Cli("show --json" + DataDir(), "LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8");
  // LC_ALL and LC_MESSAGES come before LANG in the locale rules; they are emptied so that LANG
  // decides.
  EXPECT_EQ(nlohmann::json::parse(r.out)["option"]["isLanguageJapanese"], true);
}

// Each file fails or loads on its own: option.dat holds a valid record of the wrong kind,
// point.dat a class that is not accepted, and reversi.dat loads although some of its counts are
// out of range.
TEST_F(CliSaveTest, ShowReportsWhatFailedToDecode) {
  fs::create_directories(Storage());
  fs::copy_file(test::NrbfDir() / "hostile/point-int32.dat", Storage() / "point.dat");
  fs::copy_file(test::NrbfDir() / "reversi-custom.dat", Storage() / "option.dat");
  fs::copy_file(test::NrbfDir() / "reversi-custom.dat", Storage() / "reversi.dat");
  const nlohmann::json j = Show();
  EXPECT_EQ(j["errors"], nlohmann::json::parse(R"([
      "option.dat: the file holds a records record, not an options record",
      "point.dat: offset 0x16: system class 'System.Int32' is not a save-file class"])"));
  EXPECT_EQ(j["files"]["reversi.dat"], "loaded");
  EXPECT_EQ(j["records"][11]["win"], 9999) << "counts are brought into range";
  EXPECT_EQ(j["records"][0]["draw"], 9999);
  const test::CommandResult text = Cli("show" + DataDir());
  EXPECT_NE(text.out.find("point.dat: failed (defaults): offset 0x16: system class 'System.Int32'"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("  level 12: win 9999, lose 9999, draw 256"), std::string::npos)
      << text.out;
}

// Levels 1 and 7 start with wins, so the loop would catch a reset that cleared only one of them.
TEST_F(CliSaveTest, ResetRecordsClearsEveryLevel) {
  ASSERT_EQ(Cli("set" + DataDir() + " level.1=5,5,5 level.7=1,0,0 point=40").status, 0);
  const test::CommandResult r = Cli("reset-records" + DataDir());
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = Show();
  for (const auto& rec : j["records"]) EXPECT_EQ(rec["win"], 0);
  EXPECT_EQ(j["point"], 40) << "only the records";
}

// Each bad argument follows a good one, so a missing storage folder shows that the whole line is
// checked before anything is saved. Several cases sit just outside a limit: points above
// 999999999999, levels 0 and 13, and a count of 10000.
TEST_F(CliSaveTest, BadInputSavesNothing) {
  for (const char* bad : {"point=1000000000000", "point=-1", "point=12x", "level.13=1,1,1",
                          "level.0=1,1,1", "level.1=1,2", "level.1=1,2,10000", "isBGMOff=maybe",
                          "angleNo=two", "noequals", "colour=black"}) {
    const test::CommandResult r = Cli("set" + DataDir() + " isSEOff=true " + bad);
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_EQ(r.err.rfind("reversi-cli: ", 0), 0u) << bad << ": " << r.err;
    EXPECT_FALSE(fs::exists(Storage())) << bad;
  }
}

TEST_F(CliSaveTest, TheDefaultDataFolderIsTheGames) {
  ASSERT_EQ(Cli("set point=7", "XDG_DATA_HOME=" + Quote(dir.Str() + "/xdg")).status, 0);
  EXPECT_TRUE(fs::exists(dir.Path() / "xdg/reversi/storage/point.dat"));
  // With XDG_DATA_HOME removed from the environment, the folder falls back to .local/share under
  // HOME. Both variables point into the temporary folder, which keeps the user's own save files
  // out of the test.
  ASSERT_EQ(Cli("set point=8", "env -u XDG_DATA_HOME HOME=" + Quote(dir.Str() + "/home")).status,
            0);
  EXPECT_TRUE(fs::exists(dir.Path() / "home/.local/share/reversi/storage/point.dat"));
}

TEST_F(CliSaveTest, AFailedSaveExitsWithItsReason) {
  // A plain file takes the name of the storage folder, so the folder cannot be created. The
  // arguments are valid, hence status 1 and not 2.
  test::WriteBytes(dir.Path() / "storage", {1});
  const test::CommandResult r = Cli("set" + DataDir() + " point=5");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(
      r.err.find("nothing saved: cannot create the folder " + (dir.Path() / "storage").string()),
      std::string::npos)
      << r.err;
}

// A file that cannot be read fails the command before anything is written;
// `show` reports it. A FIFO in its place does not block either command.
TEST_F(CliSaveTest, AnUnreadableFileFailsTheCommandAndStaysAsItIs) {
  // Writes good files first, so that later reads can tell kept values from defaults.
  ASSERT_EQ(Cli("set" + DataDir() + " point=7 level.2=1,2,3").status, 0);
  for (const auto& c : test::UnreadableFiles()) {
    // remove_all clears whatever the previous case left under this name, even a folder, before the
    // next one is made.
    fs::remove_all(Storage() / "option.dat");
    c.make(Storage() / "option.dat");
    // The command changes both an option and the points, so a point of 7 afterwards shows that one
    // unreadable file holds back the other file too.
    const test::CommandResult set = Cli("set" + DataDir() + " isBGMOff=true point=9");
    EXPECT_EQ(set.status, 1) << c.name;
    EXPECT_NE(set.err.find("nothing saved: option.dat: the file is there but could not be read"),
              std::string::npos)
        << c.name << ": " << set.err;
    const nlohmann::json j = Show();
    EXPECT_EQ(j["files"]["option.dat"], "unreadable") << c.name;
    EXPECT_EQ(j["point"], 7) << c.name << ": the point file was not written either";
    EXPECT_EQ(j["records"][1]["win"], 1) << c.name;
  }
}

// Writers on one folder at once: each holds the lock across its
// read-modify-write, so every value one of them set survives.
TEST_F(CliSaveTest, ConcurrentSetsLoseNothing) {
  // "true" gives the loop a first command, so each set can be added with " & " before it. The
  // shell runs the first five sets in the background and the sixth in front, and "wait" holds it
  // until all have ended.
  std::string line = "true";
  for (int level = 1; level <= 6; ++level) {
    line += " & " + Quote(std::string(REVERSI_BIN_DIR) + "/reversi-cli") + " save set" + DataDir() +
            " level." + std::to_string(level) + "=" + std::to_string(level) + ",0,0";
  }
  ASSERT_EQ(test::Run(line + "; wait").status, 0);
  const nlohmann::json j = Show();
  for (int level = 1; level <= 6; ++level) {
    // All six levels live in one records file, so a writer that started from a stale copy would
    // put another level's win back to 0.
    EXPECT_EQ(j["records"][level - 1]["win"], level) << "level " << level;
  }
  EXPECT_EQ(j["errors"], nlohmann::json::array());
}

}  // namespace
}  // namespace reversi::data
