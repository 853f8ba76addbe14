// The games library against a real folder: what is written reads back as the
// same game, the newest 200 stay, damaged and foreign files are listed and
// never break the list.
#include "games/game_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_support.h"

namespace reversi::games {
namespace {

namespace fs = std::filesystem;
using data::test::TempDir;

// Dereferences the parsed value, so the text must be a well-formed move list. Legality is not
// needed here: "f5d6f5" passes and is refused later by GgfOfMatch.
std::vector<Position> Moves(const std::string& text) { return *ParseMoveList(text).value; }

// Needs legal moves: EXPECT_TRUE does not stop the function, and the value is dereferenced after
// it.
records::GgfGame Game(const MatchFacts& facts, const std::string& moves) {
  Parsed<records::GgfGame> game = GgfOfMatch(facts, Moves(moves));
  EXPECT_TRUE(game) << game.error;
  return *game.value;
}

// A whole game (a black wipe-out in nine moves) and an unfinished one.
constexpr const char* WIPE_OUT = "f5d6c5f4e3f6g5e6e7";
// Three plies leave the game open, so its result tag stays empty.
constexpr const char* OPENING = "f5d6c3";
// In order: against the computer, its level, whether the person is black, and the date in seconds
// since 1970 UTC. With false in third place the computer plays black.
const MatchFacts LEVEL_6{true, 6, false, 1798191238};  // 2026.12.25_09:33:58.UTC

void WriteText(const fs::path& path, const std::string& text) {
  // The temporary stream is closed at the end of the statement, so the library sees the whole text
  // afterwards.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(KeptGame, AMatchBecomesAGgfGameWithItsPlayersDateAndResult) {
  struct Case {
    MatchFacts facts;
    const char* moves;
    const char* black;
    const char* white;
    const char* result;  // empty: unfinished
  };
  // The person as white, the person as black, then two people. The wipe-out leaves 13 discs (4 at
  // the start and 9 played), yet the margin is 64, because the empty squares count for the winner.
  const Case cases[] = {
      {LEVEL_6, WIPE_OUT, "Computer level 6", "You", "+64"},
      {{true, 12, true, 0}, OPENING, "You", "Computer level 12", ""},
      {{false, 1, true, 0}, WIPE_OUT, "Player 1", "Player 2", "+64"},
  };
  for (const Case& c : cases) {
    const records::GgfGame game = Game(c.facts, c.moves);
    EXPECT_EQ(game.Tag("GM"), "Othello");
    EXPECT_EQ(game.Tag("PB"), c.black);
    EXPECT_EQ(game.Tag("PW"), c.white);
    EXPECT_EQ(game.Tag("RE"), c.result);
    EXPECT_EQ(game.Tag("DT"), DateTag(c.facts.date));
    // Written and read back: the same facts and moves.
    const auto read = records::ParseGgf(records::WriteGgf(game));
    ASSERT_TRUE(read) << read.error;
    const GameSummary summary = SummaryOf(read.value->front());
    ASSERT_TRUE(summary.facts);
    EXPECT_EQ(summary.facts->vsComputer, c.facts.vsComputer);
    // Between two people the level and the side carry no meaning, so they are not compared.
    if (c.facts.vsComputer) {
      EXPECT_EQ(summary.facts->level, c.facts.level);
      EXPECT_EQ(summary.facts->personIsBlack, c.facts.personIsBlack);
    }
    EXPECT_EQ(summary.date, c.facts.date);
    EXPECT_EQ(summary.blackMargin.has_value(), *c.result != '\0');
    // A move takes two characters: "f5d6c3" has 6, which makes 3 moves.
    EXPECT_EQ(summary.moves, static_cast<int>(std::string(c.moves).size() / 2));
  }
  EXPECT_EQ(DateTag(LEVEL_6.date), "2026.12.25_09:33:58.UTC");
}

TEST(KeptGame, AnIllegalMoveIsRefusedWithItsPly) {
  // The third ply plays f5 again, which is already occupied. Plies count from 1, so the error has
  // to contain a 3.
  const Parsed<records::GgfGame> bad = GgfOfMatch(LEVEL_6, Moves("f5d6f5"));
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error.find("3"), std::string::npos) << bad.error;
}

TEST(KeptGame, DatesOutsideTheFormAreRefused) {
  // In turn: no text, a day that February lacks, another zone, other separators, and one character
  // too many.
  for (const char* text : {"", "2026.02.31_00:00:00.UTC", "2026.12.25_09:33:58.MST",
                           "2026-12-25 09:33:58", "2026.12.25_09:33:58.UTCX"})
    EXPECT_FALSE(ParseDateTag(text)) << text;
  EXPECT_EQ(ParseDateTag("2026.12.25_09:33:58.UTC"), LEVEL_6.date);
}

TEST(GameLibrary, KeepsTheNewest200AndListsNewestFirst) {
  TempDir dir;
  GameLibrary library(dir.Str() + "/storage/games");
  EXPECT_TRUE(library.List().empty());  // no folder yet
  for (int i = 0; i < 3; ++i) {
    MatchFacts facts = LEVEL_6;
    // The level marks each game. All three share one date, so the order of the list has to come
    // from the file numbers.
    facts.level = i + 1;
    ASSERT_EQ(library.Add(Game(facts, OPENING)), "");
  }
  std::vector<LibraryEntry> three = library.List();
  ASSERT_EQ(three.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(three[i].Damaged()) << three[i].error;
    // Index 0 is the newest: number 3 with level 3, then 2, then 1.
    EXPECT_EQ(three[i].summary.facts->level, 3 - i);
    EXPECT_EQ(three[i].number, 3 - i);
    EXPECT_EQ(three[i].replay->Moves().size(), 3u);
  }
  // Adds 198 more to the first three, 201 in all and one above the limit, so exactly 000001.ggf
  // has to go.
  for (int i = 3; i < 201; ++i) ASSERT_EQ(library.Add(Game(LEVEL_6, WIPE_OUT)), "");
  const std::vector<LibraryEntry> all = library.List();
  ASSERT_EQ(all.size(), KEEP);
  EXPECT_EQ(all.front().fileName, "000201.ggf");
  EXPECT_EQ(all.back().fileName, "000002.ggf");
  EXPECT_FALSE(fs::exists(dir.Path() / "storage/games/000001.ggf"));
  // No temporary file stays behind.
  for (const auto& f : fs::directory_iterator(dir.Path() / "storage/games"))
    EXPECT_TRUE(NumberOf(f.path().filename().string())) << f.path();
}

TEST(GameLibrary, DamagedAndForeignFilesAreListedNeverRemovedAndNeverBreakTheList) {
  TempDir dir;
  const fs::path folder = dir.Path() / "games";
  GameLibrary library(folder.string());
  // Takes number 1 and also creates the folder, which the files written below need.
  ASSERT_EQ(library.Add(Game(LEVEL_6, OPENING)), "");
  WriteText(folder / "000002.ggf", "(;GM[Othello]PB[You");         // cut short
  WriteText(folder / "000003.ggf", "(;GM[Othello]B[f5]W[f5];)");   // illegal move
  WriteText(folder / "000004.ggf", std::string(100 * 1024, '('));  // far too large
  fs::create_directory(folder / "000005.ggf");                     // a folder
  WriteText(folder / "from-a-server.ggf", "(;GM[Othello]PB[a]PW[b]B[f5];)");
  WriteText(folder / "notes.txt", "not a game");
  WriteText(folder / "000001.ggf.x7Ab2Q.tmp", "left by a killed writer");

  std::vector<LibraryEntry> entries = library.List();
  std::vector<std::string> names;
  for (const LibraryEntry& e : entries) names.push_back(e.fileName);
  // Numbered names come first, highest number first, whether readable or not; the foreign .ggf
  // follows. The .txt and .tmp files are not listed.
  EXPECT_EQ(names, (std::vector<std::string>{"000005.ggf", "000004.ggf", "000003.ggf", "000002.ggf",
                                             "000001.ggf", "from-a-server.ggf"}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(entries[i].Damaged()) << names[i];
    EXPECT_FALSE(entries[i].error.empty()) << names[i];
  }
  EXPECT_FALSE(entries[4].Damaged()) << entries[4].error;
  ASSERT_FALSE(entries[5].Damaged()) << entries[5].error;
  // Without the library's own player names there is no level or side to recover, but the game
  // itself still reads.
  EXPECT_FALSE(entries[5].summary.facts);  // not ours: no level, but the names
  EXPECT_EQ(entries[5].summary.black, "a");

  // The next game takes the next number; pruning leaves foreign files alone
  // and removes the killed writer's temporary file.
  ASSERT_EQ(library.Add(Game(LEVEL_6, WIPE_OUT)), "");
  // The highest number counts even when it belongs to a damaged entry: the folder 000005.ggf makes
  // the next game 6.
  EXPECT_TRUE(fs::exists(folder / "000006.ggf"));
  EXPECT_TRUE(fs::exists(folder / "from-a-server.ggf"));
  EXPECT_FALSE(fs::exists(folder / "000001.ggf.x7Ab2Q.tmp"));
}

TEST(GameLibrary, AFolderThatCannotBeMadeIsAnError) {
  TempDir dir;
  // A plain file occupies the path, so no folder can be created there.
  WriteText(dir.Path() / "games", "a file where the folder should be");
  GameLibrary library((dir.Path() / "games").string());
  // Add returns its error as text, and an empty text means success.
  EXPECT_NE(library.Add(Game(LEVEL_6, OPENING)), "");
  EXPECT_TRUE(library.List().empty());
}

}  // namespace
}  // namespace reversi::games
