// The stand-in clients' options of the game's command line.
#include "online/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "services/service_settings.h"

namespace reversi {
namespace {

using services::CurrentBehaviour;

// Checks that the service options are parsed into services::CurrentBehaviour() and that bad values
// are refused. Parse() registers the options on a fresh CLI::App and returns 0 on success or the
// exit code of the thrown ParseError. The options write to shared state, so the fixture resets it
// around each test. The last test runs the built program through the shell instead.
int Parse(std::vector<std::string> args) {
  CLI::App app;
  online::AddCommandLineOptions(app);
  // Goes in before the pointers are collected, since inserting afterwards could move the strings
  // and leave argv dangling.
  args.insert(args.begin(), "reversi");
  std::vector<const char*> argv;
  for (auto& a : args) argv.push_back(a.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
    return 0;
  } catch (const CLI::ParseError& e) {
    return e.get_exit_code();
  }
}

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override { services::CurrentBehaviour() = {}; }
  void TearDown() override { services::CurrentBehaviour() = {}; }
};

TEST_F(CommandLine, EveryPathOfTheStandInsCanBeChosen) {
  EXPECT_EQ(
      Parse({"--signin", "slow", "--report", "fail", "--ad", "fail", "--slow-seconds", "0.5"}), 0);
  EXPECT_EQ(services::CurrentBehaviour().signin, services::SigninBehaviour::SLOW);
  EXPECT_EQ(services::CurrentBehaviour().report, services::ReportBehaviour::FAIL);
  EXPECT_EQ(services::CurrentBehaviour().ad, services::AdBehaviour::FAIL);
  EXPECT_DOUBLE_EQ(services::CurrentBehaviour().slowSeconds, 0.5);
  EXPECT_EQ(Parse({"--signin", "refuse", "--ad", "slow"}), 0);
  EXPECT_EQ(services::CurrentBehaviour().signin, services::SigninBehaviour::REFUSE);
  EXPECT_EQ(services::CurrentBehaviour().ad, services::AdBehaviour::SLOW);
}

TEST_F(CommandLine, UnknownValuesAreRefused) {
  // The word "slow" is valid for sign-in and advertisements but not for reports.
  for (auto args : std::vector<std::vector<std::string>>{{"--signin", "maybe"},
                                                         {"--report", "slow"},
                                                         {"--ad", "never"},
                                                         {"--slow-seconds", "-1"}})
    EXPECT_NE(Parse(args), 0) << args[0] << " " << args[1];
  // The refused "maybe" must leave the default in place.
  EXPECT_EQ(services::CurrentBehaviour().signin, services::SigninBehaviour::OK);
}

TEST(ReversiProgram, HelpListsTheServiceOptionsAndABadValueFails) {
  std::string out;
  FILE* p = popen(REVERSI_BIN_DIR "/reversi --help 2>&1", "r");
  ASSERT_NE(p, nullptr);
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  EXPECT_EQ(pclose(p), 0);
  for (const char* option : {"--network", "--signin", "--report", "--ad"})
    EXPECT_NE(out.find(option), std::string::npos) << option;
  // Only zero or nonzero matters here, as std::system returns a wait status and not the plain exit
  // code.
  EXPECT_NE(
      std::system(REVERSI_BIN_DIR "/reversi --headless --ad sometimes --frames 0 >/dev/null 2>&1"),
      0);
  // Failing services are ordinary play, so the program must still exit with 0.
  EXPECT_EQ(
      std::system(REVERSI_BIN_DIR
                  "/reversi --headless --quiet --network offline --signin refuse --report fail"
                  " --ad slow --frames 2 >/dev/null 2>&1"),
      0);
}

}  // namespace
}  // namespace reversi
