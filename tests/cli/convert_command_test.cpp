/*
 * Runs the convert command as a user would and checks its exit status, its output and the files it
 * writes. Games and positions travel between transcripts, GGF, WTHOR and OBF, mostly there and
 * back, so a loss on the way shows as a difference from the start. Inputs come from the shared
 * WTHOR files or are written to the test temp folder before the command reads them. The later
 * tests check that unusable input exits with 2 and that replay, annotate and search treat a GGF
 * file like the moves it holds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "rules/wthor.h"
#include "run_command.h"

namespace reversi::test {
namespace {

// Ends with a slash because the file names are appended directly.
const std::string WTHOR_DIR = std::string(REVERSI_SHARED_DIR) + "/data/wthor/";

// Without content this only builds the path: no file is made, and one already there stays as it
// is. With content the stream is a temporary, closed at the end of the statement, so the file is
// complete before a command opens it. Two uses of one name share one file.
std::string TempFile(const std::string& name, const std::string& content = "") {
  const std::string path = ::testing::TempDir() + "/convert-" + name;
  if (!content.empty()) std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::string FileText(const std::string& path) {
  // Binary mode keeps the byte offsets exact for the WTHOR comparison. A file that does not open
  // reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The first game of 1977 as stored: it holds two passes (white at ply 54 and 58).
std::string Game1977() {
  const auto db = wthor::ReadFile(WTHOR_DIR + "WTH_1977.wtb");
  // EXPECT, since ASSERT does not compile in a function that returns a value.
  EXPECT_TRUE(db) << db.error;
  const auto squares = wthor::Moves(db.value->games[0]);
  std::string moves;
  for (const Position& p : *squares.value) moves += SquareName(p);
  return moves;
}

TEST(ConvertCommandTest, TranscriptsOfEveryFormSurviveGgf) {
  const std::string plain = Game1977();
  std::string numbered, spaced, upperWithPasses;
  // A square takes two characters, so i % 4 == 0 marks the first of a pair: i = 0 writes "1. " and
  // i = 4 writes "2. ". In spaced, a comma follows squares 1, 4, 7 and so on (i = 0, 6, 12) and a
  // blank the others. The last form changes just the column letter, f5 to F5.
  for (std::size_t i = 0; i < plain.size(); i += 2) {
    const std::string square = plain.substr(i, 2);
    if (i % 4 == 0) numbered += std::to_string(i / 4 + 1) + ". ";
    numbered += square + " ";
    spaced += square + (i % 6 == 0 ? ", " : " ");
    upperWithPasses += std::string(1, static_cast<char>(square[0] - 'a' + 'A')) + square[1];
  }
  for (const std::string& form : {plain, numbered, spaced, upperWithPasses}) {
    const std::string in = TempFile("game.txt", form + "\n");
    const std::string ggf = TempFile("game.ggf");
    const CommandResult toGgf = RunCli("convert " + in + " -o " + ggf);
    ASSERT_EQ(toGgf.status, 0) << toGgf.out;
    const std::string text = FileText(ggf);
    // The transcripts list squares only, so the converter has to work out W[PA] from the position.
    EXPECT_NE(text.find("B[h7]W[PA]B[a7]"), std::string::npos) << text;  // passes written
    EXPECT_NE(text.find("RE[+4]"), std::string::npos) << text;
    const CommandResult back = RunCli("convert " + ggf + " --to transcript");
    EXPECT_EQ(back.status, 0);
    // Whatever the form of the input, the way back gives bare lower-case squares, with the passes
    // left out again.
    EXPECT_EQ(back.out, plain + "\n") << form;
  }
}

TEST(ConvertCommandTest, WthorThroughGgfGivesTheSameRecords) {
  const std::string source = WTHOR_DIR + "WTH_1994.wtb";
  const std::string ggf = TempFile("1994.ggf");
  const std::string wtb = TempFile("1994.wtb");
  ASSERT_EQ(RunCli("convert " + source + " --game 1-100 -o " + ggf).status, 0);
  const CommandResult r = RunCli("convert " + ggf + " --to wthor -o " + wtb);
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string original = FileText(source);
  const std::string written = FileText(wtb);
  // A 16-byte header and 68 bytes a game: 16 + 6800 = 6816.
  ASSERT_EQ(written.size(), 16u + 100 * 68);
  // Whole records are compared, not just the moves, so the GGF in between must carry all that the
  // 68 bytes hold.
  EXPECT_EQ(written.substr(16), original.substr(16, 100 * 68));
  // The header: a new date, 100 games, the year of the games, 8x8, depth 24.
  EXPECT_EQ(static_cast<unsigned char>(written[4]), 100);
  // Bytes 5 to 9 must be zero and bytes 10 to 15 equal to the source; the date in bytes 0 to 3 is
  // left out because it changes. The explicit length 5 matters: without it the string would stop
  // at the first zero byte and be empty.
  EXPECT_EQ(written.substr(5, 11), std::string("\0\0\0\0\0", 5) + original.substr(10, 6));
  const auto db = wthor::ReadFile(wtb);
  ASSERT_TRUE(db) << db.error;
  EXPECT_EQ(db.value->header.gamesYear, 1994);
}

TEST(ConvertCommandTest, PositionsGoToAndFromObf) {
  // 64 squares from a1, then the side to move. White on b1 cannot enclose the black disc on a1,
  // which lies in the corner, while black can play c1: a true pass position.
  const std::string position = "XO" + std::string(62, '-') + " O";
  const std::string obf = TempFile("one.obf", position + " ; white must pass\n");
  const CommandResult ggf = RunCli("convert " + obf);
  ASSERT_EQ(ggf.status, 0) << ggf.out;
  EXPECT_EQ(ggf.out, "(;GM[Othello]TY[8]BO[8 *O" + std::string(62, '-') + " O];)\n");
  const CommandResult back = RunCli("convert " + TempFile("one.ggf", ggf.out) + " --to obf");
  EXPECT_EQ(back.out, position + "\n");
  // A GGF game's last position.
  const CommandResult last =
      RunCli("convert " + TempFile("short.ggf", "(;GM[Othello]B[f5]W[d6];)") + " --to obf");
  // f5 turns e5 black, then d6 turns d5 white. The 27 empty squares lead up to d4, so OX is d4 and
  // e4, OXX is d5, e5 and f5, and the last O is d6; black is to move.
  EXPECT_EQ(last.out, std::string(27, '-') + "OX------OXX-----O" + std::string(20, '-') + " X\n");
}

TEST(ConvertCommandTest, UnusableInputExitsWithStatusTwo) {
  struct Case {
    std::string args;
    const char* message;
  };
  const std::string wthor = WTHOR_DIR + "WTH_1977.wtb";
  // The files are written while this table is built, before the first command runs, so each case
  // needs a file name of its own. The character in a bad token message counts from 1: in "1. f5 d6
  // 2. c3 qq" the first q is the 16th.
  const Case cases[] = {
      {wthor, "reading a WTHOR file needs --game N"},
      {wthor + " --game 13", "holds games 1 to 12"},
      {wthor + " --game 3-2", "write N or N-M with N <= M"},
      {wthor + " --game x", "write N or N-M, from 1"},
      {TempFile("t.txt", "f5d6") + " --to wthor", "--to wthor needs -o FILE"},
      {TempFile("bad.txt", "1. f5 d6 2. c3 qq"), "bad token \"qq\" at character 16"},
      {TempFile("illegal.txt", "f5 d6 d6"), "ply 3 (d6): the square is occupied"},
      {TempFile("setup.obf", "XO" + std::string(62, '-') + " O") + " --to transcript",
       "set-up position, which a transcript cannot hold"},
      {TempFile("setup2.obf", "XO" + std::string(62, '-') + " O") + " --to wthor -o " +
           TempFile("never.wtb"),
       "WTHOR holds games from the usual start only"},
      {TempFile("broken.ggf", "(;GM[Othello]B[f5]W[f5];)"), "game 1: ply 2 (f5)"},
      {TempFile("missing.txt") + "-nowhere", "cannot open"},
  };
  for (const Case& c : cases) {
    const CommandResult r = RunCli("convert " + c.args);
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
  }
  // TempFile without content only names the path, so asking for it here cannot create the file.
  std::ifstream never(TempFile("never.wtb"));
  EXPECT_FALSE(never.good());  // nothing is written when the conversion fails
}

TEST(ConvertCommandTest, GameCommandsReadGgfAndEveryTranscriptForm) {
  const std::string plain = Game1977();
  const std::string ggf = TempFile("replay.ggf");
  ASSERT_EQ(RunCli("convert " + TempFile("replay.txt", plain) + " -o " + ggf).status, 0);
  const CommandResult fromGgf = RunCli("replay --ggf " + ggf);
  ASSERT_EQ(fromGgf.status, 0) << fromGgf.out;
  // The GGF spells out the passes and plain does not; equal output shows that both replay as the
  // same game.
  EXPECT_EQ(fromGgf.out, RunCli("replay " + plain).out);
  EXPECT_EQ(RunCli("replay \"1. F5 d6 2. C3 f3\"").out, RunCli("replay f5d6c3f3").out);
  EXPECT_EQ(RunCli("annotate --ggf " + ggf + " --lang en").out,
            RunCli("annotate " + plain + " --lang en").out);
  // The same three moves as the transcript below, so both searches start from one position and
  // even their node counts must agree.
  const std::string opening = TempFile("opening.ggf", "(;GM[Othello]B[f5]W[d6]B[c3];)");
  const auto ggfSearch =
      nlohmann::json::parse(RunCli("search --level 4 --json --ggf " + opening).out);
  const auto fromMoves =
      nlohmann::json::parse(RunCli("search --level 4 --json --moves \"1. f5 d6 2. c3\"").out);
  for (const char* field : {"color", "move", "value", "nodes"}) {
    EXPECT_EQ(ggfSearch[field], fromMoves[field]) << field;
  }
  const CommandResult play = RunCli("play --black random --white random --seed 3 --ggf " + opening);
  EXPECT_EQ(play.status, 0);
  EXPECT_NE(play.out.find("from the record: 3 moves played"), std::string::npos) << play.out;

  struct Case {
    std::string args;
    const char* message;
  };
  // After f5 white can play d6, f4 or f6, so PA is refused, and a1 encloses nothing on the first
  // move. The file in ggf holds a single game, so --game 2 is past its end.
  const Case errors[] = {
      {"replay \"f5 PA\"", "ply 2 (PA): white passes but has a legal move"},
      {"replay --ggf " + ggf + " f5", "--ggf takes no MOVES"},
      {"replay --ggf " + ggf + " --game 2", "--game 2: "},
      {"search --ggf " + TempFile("bad.ggf", "(;GM[Othello]B[a1];)"),
       "game 1: ply 1 (a1): illegal for black"},
      {"annotate --ggf " + ggf + " --wthor " + WTHOR_DIR + "WTH_1977.wtb --game 1",
       "--wthor and --ggf exclude each other"},
  };
  for (const Case& c : errors) {
    const CommandResult r = RunCli(c.args);
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
  }
}

}  // namespace
}  // namespace reversi::test
