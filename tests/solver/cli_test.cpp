// reversi-cli solve as a person runs it: one position or an .obf file, both
// counting rules, win/loss/draw, every move, JSON, and the usage errors.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../cli/run_command.h"

namespace reversi::test {
namespace {

// The first classic position (14 empties): g8 +18, h1 +12, a2 and h7 +6, ...
const std::string FIRST = "\"--XXXXX--OOOXX-O-OOOXXOX-OXOXOXXOXXXOXXX--XOXOXX-XXXOOO--OOOOO-- X\"";
// The game ends at once with two empties nobody can take: black 33, white 29.
const std::string ENDED = "\"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX-OOOOOOO-OOOOOOOOOOOOOOOOXXOOOOOO O\"";

TEST(SolveCommandTest, OnePositionGivesValueMoveAndCounts) {
  const CommandResult r = RunCli("solve --position " + FIRST + " --every-move");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("+18    g8"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("moves: g8 +18 h1 +12"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("total: 1 position, "), std::string::npos) << r.out;
}

TEST(SolveCommandTest, CountingRulesDifferWhenEmptiesRemain) {
  struct Row {
    std::string flags;
    int value;
  };
  const Row table[] = {{"", -4}, {"--empties-to-winner", -6}, {"--wld", -1}};
  for (const Row& row : table) {
    const CommandResult r = RunCli("solve --json --position " + ENDED + " " + row.flags);
    ASSERT_EQ(r.status, 0) << r.out;
    const auto out = nlohmann::json::parse(r.out);
    EXPECT_EQ(out["positions"][0]["value"], row.value) << row.flags;
    EXPECT_EQ(out["positions"][0]["best"], "none") << row.flags;
  }
}

// Two classic positions, the second annotated wrongly (+12 for +10).
std::string TwoPositionFile() {
  const std::string path = ::testing::TempDir() + "/solve-test.obf";
  std::ofstream(path) << "% two classic positions, one annotated wrongly\n"
                         "--XXXXX--OOOXX-O-OOOXXOX-OXOXOXXOXXXOXXX--XOXOXX-XXXOOO--OOOOO-- X; "
                         "G8:+18; H1:+12;\n"
                         "-XXXXXX---XOOOO--XOXXOOX-OOOOOOOOOOOXXOOOOOXXOOX--XXOO----XXXXX- X; "
                         "A4:+12;\n";
  return path;
}

TEST(SolveCommandTest, APassIsNamed) {
  // Black's only disc is b1 and a1 is empty: black must pass, white takes
  // a1 and the whole board.
  const CommandResult r = RunCli("solve --json --position \"-X" + std::string(62, 'O') + " X\"");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto out = nlohmann::json::parse(r.out);
  EXPECT_EQ(out["positions"][0]["best"], "pass");
  EXPECT_EQ(out["positions"][0]["value"], -64);
}

TEST(SolveCommandTest, FileRowsAreComparedWithTheirAnnotations) {
  const std::string path = TwoPositionFile();
  const CommandResult right = RunCli("solve --json --empties-to-winner --threads 2 " + path);
  ASSERT_EQ(right.status, 1) << right.out;  // the second annotation is wrong: +10
  // Progress lines come first on standard error; the JSON object is the last line.
  const auto out = nlohmann::json::parse(
      right.out.substr(right.out.rfind('{', right.out.find("\"positions\""))));
  ASSERT_EQ(out["positions"].size(), 2u);
  EXPECT_EQ(out["positions"][0]["value"], 18);
  EXPECT_EQ(out["positions"][1]["value"], 10);
  EXPECT_EQ(out["positions"][1]["annotated"], 12);
  EXPECT_EQ(out["total"]["positions"], 2);
  const CommandResult text = RunCli("solve --empties-to-winner " + path);
  EXPECT_NE(text.out.find("1 value differs from the annotations"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("solving 2/2 (line 3)"), std::string::npos) << text.out;
  // A part of the file: the second position alone.
  const CommandResult part = RunCli("solve --empties-to-winner --first 2 --count 1 " + path);
  EXPECT_EQ(part.status, 1) << part.out;
  EXPECT_NE(part.out.find("total: 1 position"), std::string::npos) << part.out;
  EXPECT_NE(part.out.find("+10    a4"), std::string::npos) << part.out;
}

TEST(SolveCommandTest, UsageErrorsExitWith2) {
  const std::string path = ::testing::TempDir() + "/solve-bad.obf";
  std::ofstream(path) << "not a position; A1:+2\n";
  const std::string cases[] = {"solve",
                               "solve --position " + FIRST + " other.obf",
                               "solve no-such-file.obf",
                               "solve " + path,
                               "solve --first 3 " + TwoPositionFile(),
                               "solve --position \"XXO X\"",
                               "solve --position " + FIRST + " --threads 0",
                               "solve --position " + FIRST + " --table-mb 0",
                               "solve --position " + FIRST + " --wld --every-move"};
  for (const std::string& args : cases) {
    const CommandResult r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
    EXPECT_NE(r.out.find("reversi-cli: "), std::string::npos) << args << "\n" << r.out;
  }
  EXPECT_EQ(RunCli("solve --help").status, 0);
}

}  // namespace
}  // namespace reversi::test
