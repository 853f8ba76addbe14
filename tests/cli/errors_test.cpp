// Bad input on the command line: every usage error exits 2 with its message
// (the parsing library's own errors included), unusable files are refused
// with a message instead of an abort, and nothing waits on a FIFO or reads
// an endless device.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "run_command.h"

namespace reversi::test {
namespace {

struct Case {
  std::string args;
  int status;
  // A part of the output to look for, not the whole of it.
  std::string message;
};

// EXPECT lets the remaining cases run after a failure. The arguments are printed with it because
// the reported line is the same for all cases.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
  }
}

TEST(CliErrorsTest, UsageErrorsExitTwo) {
  // Where the message is just an option or a value, such as --lang or z9, the wording around it is
  // left open. The last case asks for help, which is no error and exits with 0.
  Check({
      {"", 2, "A subcommand is required"},
      {"no-such-command", 2, "unknown command \"no-such-command\"; run with --help"},
      {"search --level 13", 2, "--level: Value 13 not in range 1 to 12"},
      {"search --level x", 2, "--level"},
      {"search --bogus", 2, "The following argument was not expected: --bogus"},
      {"perft", 2, "DEPTH is required"},
      {"save set --data-dir . ", 2, "KEY=VALUE is required"},
      {"annotate --lang fr f5", 2, "--lang"},
      {"search --moves z9", 2, "z9"},
      {"perft --help", 0, "Usage:"},
  });
}

class CliFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("reversi-cli-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // mkfifo fails when the name already exists, so the folder must not hold a fifo yet. A failed
    // ASSERT here skips the test body, but TearDown still removes the folder.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(CliFilesTest, AFolderFifoOrDeviceIsRefusedWithAMessage) {
  const std::string folder = dir.string(), fifo = (dir / "fifo").string();
  const std::string weights = "weight file \"";
  // Opening the FIFO for reading would wait for a writer, and /dev/zero has no end, so a reader
  // that did not check the file type first would hang this test rather than fail it. Weight files
  // and WTHOR files word their refusals differently, hence the two forms of message.
  Check({
      {"search --moves f5 --weights " + folder, 2,
       weights + folder + "\" cannot be used: a folder"},
      {"search --moves f5 --weights " + fifo, 2,
       weights + fifo + "\" cannot be used: not a regular file"},
      {"search --moves f5 --weights /dev/zero", 2,
       "\"/dev/zero\" cannot be used: not a regular file"},
      {"gtp --weights " + folder, 2, "cannot be used: a folder"},
      {"bench --weights " + folder, 2, "cannot be used: a folder"},
      {"annotate --game 1 --wthor " + folder, 2, folder + ": a folder, not a regular file"},
      {"annotate --game 1 --wthor " + fifo, 2, fifo + ": not a regular file"},
      {"annotate --game 1 --wthor /dev/zero", 2, "/dev/zero: not a regular file"},
  });
}

TEST(CliSearchLevelsTest, LevelsOneToThreeChooseAsTheGameDoes) {
  // After f5 white has d6, f4 and f6.
  for (const char* level : {"1", "2", "3"}) {
    const std::string args = std::string("search --json --moves f5 --level ") + level;
    const auto first = RunCli(args + " --seed 7");
    ASSERT_EQ(first.status, 0) << first.out;
    const std::string move = nlohmann::json::parse(first.out)["move"];
    // Which of the three moves comes out is left open; the second run with the same seed is
    // compared with this one instead.
    EXPECT_TRUE(move == "d6" || move == "f4" || move == "f6") << level << ": " << first.out;
    EXPECT_EQ(nlohmann::json::parse(first.out)["source"], level[0] == '1' ? "random" : "playouts");
    const auto again = RunCli(args + " --seed 7");
    EXPECT_EQ(nlohmann::json::parse(again.out)["move"], move) << "the seed fixes the choice";
  }
  // Level 1 is a uniform random choice: the seeds reach every legal move.
  std::set<std::string> seen;
  // With three equally likely moves, 12 draws miss one of them in about 2 of 100 cases (3 *
  // (2/3)^12 = 0.023). The seeds are fixed, so the outcome does not vary from run to run, but a
  // change in how the random numbers are drawn could call for more seeds.
  for (int seed = 1; seed <= 12; ++seed) {
    const auto r = RunCli("search --json --moves f5 --level 1 --seed " + std::to_string(seed));
    seen.insert(nlohmann::json::parse(r.out)["move"].get<std::string>());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"d6", "f4", "f6"}));
  // No seed is given here, so the checks rest on text that does not depend on which move was
  // chosen.
  const auto text = RunCli("search --moves f5 --level 2");
  EXPECT_EQ(text.out.find("none"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("chosen by: playouts"), std::string::npos) << text.out;
}

}  // namespace
}  // namespace reversi::test
