// The games library as a person meets it, the `reversi` program driven by
// scripts: a match ends and its result dialog's REVIEW opens the review
// screen; stepping by keys, buttons and a tap on the graph; the record
// dialog's GAMES page after three matches and after 201, with a damaged
// file among them. Also what a row of the list says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "front/games_page.h"
#include "review_screen/graph_drawing.h"
#include "review_screen/wrapped_text.h"
#include "run_reversi.h"

namespace reversi::front_test {
namespace {

namespace fs = std::filesystem;

// Black wipes white out in nine moves; between two people.
std::string WipeOut() {
  // The idle wait before the first tap and after each one keeps a tap from falling while the board
  // is still busy with the previous move.
  std::string s = "wait-idle 60\n";
  // Black plays the odd moves and white the even ones, so the order is part of the result: black's
  // e7, the ninth, turns the last white discs.
  for (const char* square : {"f5", "d6", "c5", "f4", "e3", "f6", "g5", "e6", "e7"})
    s += std::string("tap-square ") + square + "\nwait-idle 60\n";
  // The extra second gives the result dialog time to settle before a test taps one of its buttons.
  return s + "wait-object ResultDialog 10\nseconds 1\n";
}

// With two people the script makes the moves of both sides, so no choice of the computer can
// change the game or its texts.
constexpr const char* TWO_PEOPLE = "--lang en --scene Game --mode 2p";
// The title after the first start, then the record dialog's GAMES page.
constexpr const char* OPEN_GAMES =
    "wait-title-active 6\ntap-object RecordButton\nwait-scene Record 1\nseconds 0.4\n"
    "tap-object GamesButton\nwait-object GamesDialog 2\nframes 2\n";

// Runs within one test share dir_, so the games library grows from one Play to the next, while
// another test starts with an empty folder.
class GamesAndReview : public ReversiRun {
 protected:
  // Play runs the program in dir_ with --data-dir data, which is why the path starts there.
  fs::path Games() const { return dir_ / "data/storage/games"; }
  void Match(const std::string& lang = "en") {
    Outcome r = Play(WipeOut() + "quit\n", "--lang " + lang + " --scene Game --mode 2p");
    ASSERT_EQ(r.status, 0) << r.output;
  }
  // The terms accepted in this run stay accepted in the test's data folder. OPEN_GAMES has no step
  // for them and needs this call first; the runs started with --scene Game do without it.
  void AcceptTerms() {
    ASSERT_EQ(Play(std::string(kAcceptTerms) + "quit\n", "--lang en").status, 0);
  }
};

TEST_F(GamesAndReview, ReviewFromTheResultStepsByKeysButtonsAndTheGraph) {
  // The review opens at the last move, 9, and the steps from there lead to 8, 7, 8, the start, 1
  // and 9. wait-analysis stands before the class checks because they need its results. Between 52
  // and 516 a move takes 464 / 9, about 51.6, so move 4 lies at 52 + 206.2 = 258.2 and the tap at
  // 258 picks it.
  const std::string script =
      WipeOut() +
      "tap-object ReviewButton\nwait-scene Review 3\nseconds 1\n"
      "expect-text MoveLine Move 9: Black e7\n"
      "wait-analysis\n"
      "expect-text Progress Analysis complete\n"
      "expect-text ClassLine Best\n"
      "key Left\nframes 1\nexpect-text MoveLine Move 8: White e6\n"
      "expect-text ClassLine Blunder\n"
      "tap-object PreviousButton\nframes 1\nexpect-text MoveLine Move 7: Black g5\n"
      "key Right\nframes 1\nexpect-text MoveLine Move 8: White e6\n"
      "tap-object FirstButton\nframes 1\nexpect-text MoveLine Start\n"
      "tap-object NextButton\nframes 1\nexpect-text MoveLine Move 1: Black f5\n"
      "tap-object LastButton\nframes 1\nexpect-text MoveLine Move 9: Black e7\n"
      "print-touch ReviewGraph\n"
      // The plot runs from 52 (the start) to 516 (move 9) across the screen.
      "tap 52 816\nframes 1\nexpect-text MoveLine Start\n"
      "tap 258 816\nframes 1\nexpect-text MoveLine Move 4: White f4\n"
      "tap 516 816\nframes 1\nexpect-text MoveLine Move 9: Black e7\n"
      "tap-object BackButton\nwait-scene Title 3\nquit\n";
  Outcome r = Play(script, TWO_PEOPLE);
  // The expect- lines of the script reach the test through this status alone.
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.Logged({"wait-analysis: ", "touch ReviewGraph 270 816"}));
  // A search for absence covers the whole output, the game before the review included.
  EXPECT_EQ(r.output.find("layout "), std::string::npos) << "a fault of a layout: " << r.output;
  EXPECT_EQ(r.output.find("texts: no text"), std::string::npos) << "a missing text: " << r.output;
}

// From the fourth move of a game between two people: a match against the
// computer at that position, the person on the side to move, no points;
// none can start where the game is over.
TEST_F(GamesAndReview, PlayFromHereStartsAMatchAtTheMoveShownThatEarnsNoPoints) {
  // At move 9 white is wiped out, so the button is inactive there. Home and four Rights lead to
  // move 4; with two moves made by each side black is to play, and the person takes black.
  const std::string script =
      WipeOut() +
      "tap-object ReviewButton\nwait-scene Review 3\nseconds 1\n"
      "expect-inactive PlayFromHereButton\n"
      "key Home\nkey Right\nkey Right\nkey Right\nkey Right\nframes 1\n"
      "expect-text MoveLine Move 4: White f4\n"
      "tap-object PlayFromHereButton\nwait-scene Game 3\nwait-idle 60\nprint-state\nquit\n";
  Outcome r = Play(script, TWO_PEOPLE);
  ASSERT_EQ(r.status, 0) << r.output;
  // Logged looks for the strings one after another, so the state has to print moves, turn and
  // assisted in this order. The closing quote after f4 shows that the computer has not added a
  // move.
  EXPECT_TRUE(r.Logged({"ReviewScreen: play from move 4", "\"moves\":\"f5d6c5f4\"",
                        "\"turn\":\"person\"", "\"assisted\":true"}))
      << r.output;
}

TEST_F(GamesAndReview, TheReviewSpeaksJapanese) {
  // The moves are those of the English test, so the classes must agree with it: 最善 for Best at
  // move 9, 大悪手 for Blunder at move 8. Escape leaves the review as BACK does.
  Outcome r =
      Play(WipeOut() +
               "tap-object ReviewButton\nwait-scene Review 3\nseconds 1\nwait-analysis\n"
               "expect-text MoveLine 9手目 黒 e7\nexpect-text ClassLine 最善\nkey Left\nframes 1\n"
               "expect-text ClassLine 大悪手\nexpect-text Progress 解析完了\n"
               "key Escape\nwait-scene Title 3\nquit\n",
           "--lang ja --scene Game --mode 2p");
  ASSERT_EQ(r.status, 0) << r.output;
}

TEST_F(GamesAndReview, TheGamesPageListsThreeMatchesNewestFirstAndItsReviewReturnsToIt) {
  AcceptTerms();
  Match();
  // The second is left unfinished by the pause dialog's TITLE.
  Outcome left = Play(
      "wait-idle 60\ntap-square f5\nwait-idle 60\ntap-object StopButton\n"
      "wait-object StopDialog 2\ntap-object TitleButton\nwait-scene Title 5\nquit\n",
      TWO_PEOPLE);
  // This run has to succeed before the third match is played, since it leaves the record with the
  // single move f5 that the review opens below.
  ASSERT_EQ(left.status, 0) << left.output;
  // The files are now 000001 to 000003, and the rows count from 0 at the newest: Game0 is 000003,
  // Game1 the unfinished 000002, Game2 is 000001, and Game3 has nothing to show.
  Match();
  Outcome r =
      Play(std::string(OPEN_GAMES) +
               "expect-text Games/Game0/Opponent 2 players\n"
               "expect-text Games/Game0/Result Black won by 64\n"
               "expect-text Games/Game1/Result Unfinished\n"
               "expect-text Games/Game2/Result Black won by 64\n"
               "expect-inactive Games/Game3\n"
               "expect-text Games/Page 1 / 1\n"
               "tap-object Games/Game1\nwait-scene Review 3\nseconds 1.2\n"
               "expect-text MoveLine Move 1: Black f5\n"
               // BACK returns to the list, over the record dialog over the title.
               "tap-object BackButton\nwait-object GamesDialog 3\nexpect-scene Record\nseconds 2\n"
               "tap-object Games/GamesBackButton\nframes 2\ntap-object Record/BackButton\n"
               "seconds 1\nexpect-no-scene Record\nwait-title-active 6\nquit\n",
           "--lang en");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.Logged({"GamesManager: review of 000002.ggf", "ReviewScreen: 1 moves"}));
}

TEST_F(GamesAndReview, After201MatchesTheOldestIsGoneAndADamagedFileIsListedButNotOpened) {
  AcceptTerms();
  Match();
  std::stringstream kept;
  // One record written by the program itself serves as the content of the copies below.
  kept << std::ifstream(Games() / "000001.ggf").rdbuf();
  // Streaming from a missing or empty file leaves kept empty, and the copies would then be empty
  // too.
  ASSERT_FALSE(kept.str().empty());
  // Files 2 to 200 and the real 000001 make 200, so the match played next is the 201st.
  for (int n = 2; n <= 200; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%06d.ggf", n);
    // Number 150 breaks off inside a tag value, with no closing bracket, so it cannot be read as a
    // game; the others repeat the first match.
    std::ofstream(Games() / name) << (n == 150 ? "(;GM[Othello]PB[You" : kept.str());
  }
  // A real run again: it has to take the number after the highest one and remove the oldest file.
  Match();
  EXPECT_FALSE(fs::exists(Games() / "000001.ggf")) << "the oldest of 201 is removed";
  EXPECT_TRUE(fs::exists(Games() / "000201.ggf"));
  // The damaged file counts among the 200 like the others. At ten rows a page they fill the 20
  // pages expected below.
  EXPECT_EQ(std::distance(fs::directory_iterator(Games()), fs::directory_iterator()), 200);
  // 000150 is the 52nd newest: page 6, row 2.
  Outcome r =
      Play(std::string(OPEN_GAMES) +
               "expect-text Games/Page 1 / 20\n"
               "tap-object Games/NextPage\nframes 1\nexpect-text Games/Page 2 / 20\n"
               "tap-object Games/PreviousPage\ntap-object Games/PreviousPage\nframes 1\n"
               "expect-text Games/Page 1 / 20\n"
               "tap-object Games/NextPage\ntap-object Games/NextPage\ntap-object Games/NextPage\n"
               "tap-object Games/NextPage\ntap-object Games/NextPage\nframes 1\n"
               "expect-text Games/Page 6 / 20\n"
               "expect-text Games/Game1/Date 000150.ggf\n"
               "expect-text Games/Game1/Opponent damaged file\n"
               "tap-object Games/Game1\nseconds 1\nexpect-no-scene Review\n"
               "tap-object Games/GamesBackButton\nframes 2\nexpect-no-scene Games\n"
               "expect-scene Record\nquit\n",
           "--lang en");
  // The second PreviousPage of the script is tapped on page 1 and must leave the list there.
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.Logged({"000150.ggf is damaged"}));
}

TEST(GamesRow, SaysTheOpponentAndTheResultFromThePersonsSide) {
  struct Case {
    games::MatchFacts facts;
    // The discs black is ahead by, negative when white won; empty for a game that was not
    // finished.
    std::optional<int> blackMargin;
    bool japanese;
    const char* opponent;
    const char* result;
  };
  // A margin of 12 is a win for a person playing black and a loss for one playing white, and -64
  // is a win by 64 for a person playing white. Between two people the winner is named by colour,
  // so -4 reads White won by 4.
  const Case cases[] = {
      {{true, 6, true, 0}, 12, false, "Level 6", "Won by 12"},
      {{true, 6, false, 0}, 12, false, "Level 6", "Lost by 12"},
      {{true, 12, false, 0}, -64, true, "Lv.12", "64石差で勝ち"},
      {{true, 1, true, 0}, 0, false, "Level 1", "Draw"},
      {{true, 1, true, 0}, std::nullopt, true, "Lv.1", "中断"},
      {{false, 1, true, 0}, -4, false, "2 players", "White won by 4"},
  };
  for (const Case& c : cases) {
    games::LibraryEntry entry;
    // An entry without a game counts as damaged, as the last checks of this test show, so even an
    // empty one has to be put in.
    entry.game.emplace();
    entry.summary.facts = c.facts;
    entry.summary.blackMargin = c.blackMargin;
    const front::GameRow row = front::RowOf(entry, c.japanese);
    EXPECT_EQ(row.opponent, c.opponent);
    EXPECT_EQ(row.result, c.result);
    EXPECT_FALSE(row.damaged);
  }
  games::LibraryEntry foreign;
  foreign.game.emplace();
  // No facts are set here, unlike in the loop, so the row falls back on the names of the players.
  foreign.summary.black = "ant";
  foreign.summary.white = "bee";
  EXPECT_EQ(front::RowOf(foreign, false).opponent, "ant vs bee");
  games::LibraryEntry damaged;
  // With no game to take a date from, the row shows the file name in its place.
  damaged.fileName = "000007.ggf";
  EXPECT_TRUE(front::RowOf(damaged, false).damaged);
  EXPECT_EQ(front::RowOf(damaged, true).date, "000007.ggf");
}

TEST(ReviewPieces, LinesBreakAtSpacesAndBetweenJapaneseCharacters) {
  // A space stays at the front of the word after it, so the units joined together give back the
  // text unchanged.
  EXPECT_EQ(review_screen::BreakUnits("Take the corner."),
            (std::vector<std::string>{"Take", " the", " corner."}));
  // Each Japanese character, the full stop included, is a unit of its own, and the A after them
  // starts a new one though no space divides them.
  EXPECT_EQ(review_screen::BreakUnits("隅を取る。A b"),
            (std::vector<std::string>{"隅", "を", "取", "る", "。", "A", " b"}));
  EXPECT_TRUE(review_screen::BreakUnits("").empty());
}

TEST(ReviewPieces, AGraphTapFindsTheNearestMove) {
  // Ten moves over a width of 400 lie 40 apart, and the nearest one changes halfway: -179 is 21
  // past the left edge, more than 20, hence move 1. Taps beyond the edges count as the start or
  // the last move.
  const review_screen::GraphFrame frame{-200, 200, 50, -50};
  for (const auto& [x, ply] : std::vector<std::pair<float, std::size_t>>{
           {-300, 0}, {-200, 0}, {-179, 1}, {0, 5}, {199, 10}, {500, 10}}) {
    EXPECT_EQ(review_screen::PlyAt(frame, x, 10), ply) << x;
  }
  EXPECT_FLOAT_EQ(review_screen::PlyX(frame, 5, 10), 0);
  // With no moves there is no spacing to divide by, and a tap gives the start.
  EXPECT_EQ(review_screen::PlyAt(frame, 0, 0), 0u);
}

}  // namespace
}  // namespace reversi::front_test
