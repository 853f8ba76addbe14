// The match controller keeps every match in the games library: a finished
// match once it ends, a match left by the pause dialog's RETRY or TITLE as
// it stands, and nothing while another program holds the data folder.
#include <gtest/gtest.h>

#include "game_env.h"
#include "games/game_library.h"

namespace reversi::testing_env {
namespace {

// Black plays the odd moves, and the ninth, e7, turns e6, e5 and e4 up to e3, d6 towards c5 and f6
// towards g5. White is left without a disc after nine moves, which ends the match early.
constexpr const char* WIPE_OUT = "f5 d6 c5 f4 e3 f6 g5 e6 e7";

class GamesLibraryTest : public GameScreenTest {
 protected:
  std::vector<games::LibraryEntry> Kept() {
    // A new library object is made on each call, so the list comes from the data folder and not
    // from anything the running match holds.
    return games::GameLibrary(dataDir() + "/storage" + games::GAMES_FOLDER).List();
  }
  // The replay is dereferenced unchecked, so callers first assert that the entry is not damaged.
  std::string MovesOf(const games::LibraryEntry& entry) {
    std::vector<records::RecordMove> moves;
    for (const records::ColouredMove& m : entry.replay->Moves()) moves.push_back(m.move);
    return records::TranscriptText(moves);
  }
};

TEST_F(GamesLibraryTest, AFinishedMatchIsKeptOnceWithItsPlayersAndResult) {
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares(WIPE_OUT) + "wait-object ResultDialog 10\nseconds 1\n"));
  std::vector<games::LibraryEntry> kept = Kept();
  ASSERT_EQ(kept.size(), 1u);
  ASSERT_FALSE(kept[0].Damaged()) << kept[0].error;
  EXPECT_EQ(MovesOf(kept[0]), "f5d6c5f4e3f6g5e6e7");
  // The board ends with 13 black discs and no white ones; the 51 empty squares count for the
  // winner, so 13 + 51 = 64.
  EXPECT_EQ(kept[0].summary.blackMargin, 64);
  ASSERT_TRUE(kept[0].summary.facts);
  EXPECT_FALSE(kept[0].summary.facts->vsComputer);
  // Leaving the result dialog keeps nothing more.
  ASSERT_TRUE(
      Script("tap-object TitleButton\nwait-object HouseAd 5\nframes 30\ntap-object CloseAd\n"
             "wait-scene Title 5\nframes 2\n"));
  EXPECT_EQ(Kept().size(), 1u);
}

TEST_F(GamesLibraryTest, AFinishedMatchAgainstTheComputerIsWrittenByTheWorker) {
  // The computer moves first and so has black, which is why personIsBlack is expected to be false
  // below.
  StartMatch("ai", 1, "cpu");
  // The first wait lets the computer open. A match has at most 60 moves, so 64 rounds of the
  // person's part are enough to reach its end.
  ASSERT_TRUE(
      Script("wait-idle 30\n" + PlayMoves(64) + "wait-object ResultDialog 10\nseconds 1\n"));
  std::vector<games::LibraryEntry> kept = Kept();
  ASSERT_EQ(kept.size(), 1u);
  ASSERT_FALSE(kept[0].Damaged()) << kept[0].error;
  ASSERT_TRUE(kept[0].summary.facts);
  EXPECT_EQ(kept[0].summary.facts->level, 1);
  EXPECT_FALSE(kept[0].summary.facts->personIsBlack);
  EXPECT_EQ(kept[0].summary.moves, Turns());
  EXPECT_TRUE(kept[0].replay->IsFinished());
  EXPECT_TRUE(kept[0].summary.blackMargin);
}

TEST_F(GamesLibraryTest, AMatchLeftByRetryOrTitleIsKeptUnfinished) {
  // RETRY against the computer shows an advertisement first; TITLE from the
  // pause dialog does not.
  const std::pair<const char*, const char*> leaves[] = {
      {"RetryButton", "wait-object HouseAd 5\nframes 30\ntap-object CloseAd\n"},
      {"TitleButton", ""}};
  // Both rounds run in the same program and data folder, so the library holds two entries after
  // the loop.
  for (const auto& [button, advertisement] : leaves) {
    StartMatch("ai", 4, "player");
    ASSERT_TRUE(
        Script("wait-idle 30\ntap-square f5\nwait-idle 120\ntap-object StopButton\n"
               "wait-object StopDialog 2\ntap-object " +
               std::string(button) + "\n" + advertisement + "wait-scene Title 5\nframes 2\n"));
  }
  std::vector<games::LibraryEntry> kept = Kept();
  ASSERT_EQ(kept.size(), 2u);
  for (const games::LibraryEntry& entry : kept) {
    ASSERT_FALSE(entry.Damaged()) << entry.error;
    EXPECT_FALSE(entry.summary.blackMargin) << "unfinished";
    EXPECT_EQ(entry.summary.moves, 2) << "the person's f5 and the computer's answer";
    ASSERT_TRUE(entry.summary.facts);
    EXPECT_EQ(entry.summary.facts->level, 4);
    EXPECT_TRUE(entry.summary.facts->personIsBlack);
  }
}

TEST_F(GamesLibraryTest, NothingIsKeptWhileAnotherProgramHoldsTheDataFolder) {
  // Saving is turned off before the match starts. The same moves leave one entry in the first
  // test, so the empty list here comes from this call.
  holders::SaveHolder::Require().files().DisableSaving("held by another program");
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares(WIPE_OUT) + "wait-object ResultDialog 10\nseconds 1\n"));
  EXPECT_TRUE(Kept().empty());
}

}  // namespace
}  // namespace reversi::testing_env
