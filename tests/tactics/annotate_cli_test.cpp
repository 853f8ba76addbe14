// reversi-cli annotate and play, run as programs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

namespace reversi::tactics {
namespace {

// Runs the command-line program through a shell and compares its exit status and printed text with
// fixed expectations. Cli builds the command, drains its output and returns both results in a
// CliRun; Lines then cuts the output up so that single lines can be compared or parsed as JSON.
// Every call starts a new process, so the tests share no changing state and need no order. The
// build must define REVERSI_BIN_DIR and REVERSI_SHARED_DIR, which locate the program and the game
// data.
struct CliRun {
  // Stays -1 when the pipe cannot be opened, so it matches neither 0 nor 2.
  int status = -1;
  std::string output;  // stdout and stderr together
};

// The arguments go to the shell unquoted: a value containing spaces must bring its own quotes.
CliRun Cli(const std::string& arguments) {
  const std::string command = std::string(REVERSI_BIN_DIR) + "/reversi-cli " + arguments + " 2>&1";
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  // Reads to the end before pclose, since a child with a full pipe would block. Only n bytes are
  // appended because the buffer is not null-terminated.
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    run.output.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code, so it has to be unpacked before comparing
  // with 0 or 2.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A final newline adds no empty line, so four JSON records give exactly four entries.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::string WTHOR_1996 = std::string(REVERSI_SHARED_DIR) + "/data/wthor/WTH_1996.wtb";

TEST(AnnotateCommand, JsonLinesInTheirFieldOrder) {
  const CliRun run = Cli("annotate f5d6c3d3 --json");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto lines = Lines(run.output);
  ASSERT_EQ(lines.size(), 4u);
  // Compared as raw text, because parsing into nlohmann::json would sort the keys and lose their
  // order.
  EXPECT_EQ(lines[0],
            R"({"ply":1,"color":"black","move":"f5","candidates":[{"tactics":"ONE","edge":"NONE",)"
            R"("situation":"POSITIVE","large":false,"emphasize":[]}],"chosen":{"tactics":"ONE",)"
            R"("edge":"NONE","situation":"POSITIVE","large":false,"emphasize":[]},)"
            R"("name":"一石返し","description":"一石だけを返す打ち方。リバーシの基本。"})");
  const auto fourth = nlohmann::json::parse(lines[3]);
  EXPECT_EQ(fourth["ply"], 4);
  EXPECT_EQ(fourth["color"], "white");
  EXPECT_EQ(fourth["move"], "d3");
  ASSERT_EQ(fourth["candidates"].size(), 2u);
  EXPECT_EQ(fourth["candidates"][1]["tactics"], "DUMPLING");
  // White's d6 turned d5 and d3 now turns d4, which leaves d3 to d6 as four connected white discs.
  EXPECT_EQ(fourth["candidates"][1]["emphasize"], nlohmann::json::array({"d3", "d4", "d5", "d6"}));
  EXPECT_EQ(fourth["chosen"]["tactics"], "DUMPLING");
  EXPECT_EQ(fourth["name"], "団子石");
}

TEST(AnnotateCommand, NothingRecognisedIsNull) {
  const CliRun run = Cli("annotate f5f6e6f4 --json --lang en");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto lines = Lines(run.output);
  ASSERT_EQ(lines.size(), 4u);
  // White's f4 flips both e4 and f5, so it is not a one-disc move; the keys stay present with null
  // values.
  EXPECT_EQ(lines[3], R"({"ply":4,"color":"white","move":"f4","candidates":[],"chosen":null,)"
                      R"("name":null,"description":null})");
  EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "Flip One Disc");
}

TEST(AnnotateCommand, TextNamesEveryCandidateAndTheChoice) {
  const CliRun run = Cli("annotate --wthor " + WTHOR_1996 + " --game 5779 --lang en");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto lines = Lines(run.output);
  const auto at = std::find(lines.begin(), lines.end(), "14. white a5");
  ASSERT_NE(at, lines.end()) << run.output;
  // Guards the reads of at[1] to at[5] below against running past the last line.
  ASSERT_GE(lines.end() - at, 6);
  EXPECT_EQ(at[1], "   candidate PUT_B edge NONE MIDDLE small emphasize -");
  EXPECT_EQ(at[2],
            "   candidate WALL edge NONE NEGATIVE small emphasize a5 b5 c5 c4 c3 d3 e3 e6 d6 c6 "
            "f6 f5 f4 f3");
  EXPECT_EQ(at[3], "   candidate PULL edge NONE POSITIVE small emphasize -");
  EXPECT_EQ(at[4], "   chosen PUT_B edge NONE MIDDLE small emphasize -");
  EXPECT_EQ(at[5], "   Play the B-square: Play into a square three squares away from a corner.");
  EXPECT_NE(run.output.find("6. white c3\n   candidate ONE"), std::string::npos);
}

TEST(AnnotateCommand, FromAPosition) {
  // The board is 64 squares, a space and the side to move; the inner quotes keep it one argument.
  const CliRun run = Cli(
      "annotate --position \"..XOOOOO.XOOOXO..OXOXOXO.OOXOXXX..OOXOXX.OOOOXXO.OOOXXXOOOOXXXXX X\" "
      "h2b1a1 --json");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto lines = Lines(run.output);
  ASSERT_EQ(lines.size(), 3u);
  const auto corner = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(corner["chosen"]["tactics"], "CORNER");
  EXPECT_EQ(corner["chosen"]["large"], true);
  EXPECT_EQ(corner["name"], "隅打ち");
}

TEST(AnnotateCommand, AnIllegalMoveEndsWithStatusTwoAfterTheMovesBefore) {
  const CliRun run = Cli("annotate f5a1 --lang en");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("1. black f5\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("reversi-cli: move 2 (a1): a1 flips nothing for white"),
            std::string::npos)
      << run.output;
  const CliRun occupied = Cli("annotate f5f5");
  EXPECT_EQ(occupied.status, 2);
  EXPECT_NE(occupied.output.find("move 2 (f5): f5 is occupied"), std::string::npos);
}

TEST(AnnotateCommand, BadInput) {
  // In turn: a square off the board, half a move, no moves at all, a game number without a
  // database, an unreadable file and a board that is too short.
  for (const char* arguments :
       {"annotate f5z9", "annotate f5d", "annotate", "annotate --game 3 f5",
        "annotate --wthor /nonexistent.wtb --game 1", "annotate --position \"XO X\" f5"}) {
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.status, 2) << arguments << ": " << run.output;
    // The prefix shows that the message came from the program and not from the shell.
    EXPECT_NE(run.output.find("reversi-cli: "), std::string::npos) << arguments;
  }
  // Games are numbered from 1, so 0 is out of range.
  const CliRun range = Cli("annotate --wthor " + WTHOR_1996 + " --game 0");
  EXPECT_EQ(range.status, 2);
  EXPECT_NE(range.output.find("--game 0: "), std::string::npos) << range.output;
  // A database game and typed moves are two sources for the same list, and giving both is refused.
  const CliRun both = Cli("annotate --wthor " + WTHOR_1996 + " --game 1 f5");
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(Cli("annotate f5 --lang fr").status, 0);
}

TEST(PlayCommand, NamesTheChosenTacticAfterEveryMove) {
  // The fixed seed makes the random players repeat their moves, so this run and the Japanese one
  // can be compared.
  const CliRun en = Cli("play --black random --white random --seed 3 --lang en");
  ASSERT_EQ(en.status, 0) << en.output;
  EXPECT_NE(en.output.find("black plays f5: Flip One Disc\n"), std::string::npos) << en.output;
  const CliRun ja = Cli("play --black random --white random --seed 3 --lang ja");
  EXPECT_NE(ja.output.find("black plays f5: 一石返し\n"), std::string::npos);
  // The same match either way: only the names differ.
  EXPECT_EQ(std::count(en.output.begin(), en.output.end(), '\n'),
            std::count(ja.output.begin(), ja.output.end(), '\n'));
}

}  // namespace
}  // namespace reversi::tactics
