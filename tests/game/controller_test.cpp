// What a person can see of the match controller's timing and bookkeeping:
// the computer's opening move, its one second of stillness, the end panel's
// delay, the records at the last move, the record cap, the late-game music,
// the board blocked while the queue plays and during the computer's turn.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "ai/resource.h"
#include "game/option_manager.h"
#include "game/result_manager.h"
#include "game_env.h"
#include "platform/camera.h"
#include "rules/notation.h"

namespace reversi::testing_env {
namespace {

using State = game::GameController::State;

class ControllerTest : public GameScreenTest {
 protected:
  // Steps the engine directly instead of through a script, so that a test can look at the match
  // before and after a single frame.
  void Frame() { e().Step(kDt); }
};

TEST_F(ControllerTest, TheComputerMovingFirstPlaysAnOpeningAtOnceOnEnteringStart) {
  StartMatch("ai", 1, "cpu");
  State seen = Game().state();
  // The state is read before each frame, so after the loop it is the one in which the frame of the
  // opening move began. The 600 frames only bound the wait; the assertion after the loop reports a
  // move that did not come.
  for (int i = 0; i < 600 && Turns() == 0; ++i) {
    seen = Game().state();
    Frame();
  }
  ASSERT_EQ(Turns(), 1);
  EXPECT_EQ(seen, State::START) << "the opening is played in the frame START is entered";
  const std::set<std::string> openings = {"d3", "c4", "f5", "e6"};
  const Reversi& board = GetMatch().reversi;
  int found = 0;
  for (const std::string& square : openings) {
    const Position p = *ParseSquare(square);
    // The comparison adds 0 or 1. The four starting discs stand on d4, e4, d5 and e5, so a black
    // disc on one of the listed squares can only be the one just placed.
    found += board.GetStone(p.row, p.col) == Stone::BLACK;
  }
  EXPECT_EQ(found, 1) << "the computer plays black: one of d3, c4, f5, e6";
}

TEST_F(ControllerTest, TheComputerNeverMovesBeforeASecondOfStillnessNorWhileTheQueuePlays) {
  StartMatch("ai", 1, "player");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  int computerMoves = 0;
  // Counts the computer's moves and not the rounds: when a tap leaves the turn with the person,
  // because the computer must pass, the inner loop does not run and the round adds nothing.
  while (computerMoves < 6 && !GetMatch().isFinished) {
    ASSERT_TRUE(Script("tap-legal\nframes 1\n"));
    double stillSeconds = 0;
    while (GetMatch().turn == Turn::CPU && !GetMatch().isFinished) {
      const int before = Turns();
      // Both values are taken before the frame, since the frame itself may play the move and start
      // the queue, after which the match would no longer look still.
      const bool still = Game().state() == State::ACTIVE && QueueStill();
      Frame();
      if (still) stillSeconds += kDt;  // the frame's ACTIVE time, the move's own frame included
      if (Turns() != before) {
        EXPECT_TRUE(still) << "the computer moved while the queue played";
        // The small addend absorbs the rounding of many summed frame times, which could otherwise
        // leave a full second just below 1.0.
        EXPECT_GE(stillSeconds + 1e-9, 1.0)
            << "the computer moved after " << stillSeconds << " s of stillness";
        ++computerMoves;
        break;
      }
      // Ends the test instead of looping for ever when the match is still but no move comes.
      ASSERT_LT(stillSeconds, 3.0) << "the computer does not move";
    }
    ASSERT_TRUE(Script("wait-idle 30\n"));
  }
  EXPECT_EQ(computerMoves, 6);
}

TEST_F(ControllerTest, RecordsAreWrittenAtTheLastMoveAndTheResultShowsAfterTheEndPanel) {
  StartMatch("ai", 1, "player");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  while (!GetMatch().isFinished) {
    ASSERT_TRUE(Script("tap-legal\n"));
    // Steps until the match is over or takes the next tap. It stops in the very frame that
    // finishes the match, so the checks below see the moment of the last move.
    for (int i = 0; i < 6000 && !GetMatch().isFinished && !Game().IsIdle(); ++i) Frame();
  }
  // The frame of the last move: the record is counted at once and written
  // by the worker, long before the result dialog shows.
  const data::LevelRecord r = LevelRecord(1);
  // One match adds one to one of the three counters, whoever wins, so the sum is checked and not a
  // particular result.
  EXPECT_EQ(r.win + r.lose + r.draw, 1);
  EXPECT_FALSE(Loaded("Result"));
  // The worker needs no frame: wait for the disk by the wall clock.
  for (int ms = 0; ms < 5000 && !std::filesystem::exists(RecordsFile()); ++ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(std::filesystem::exists(RecordsFile()));
  // Records are indexed from 0, so level 1 is entry 0.
  EXPECT_EQ(RecordsOnDisk().records[0], r);
  double seconds = 0;
  while (!Loaded("Result")) {
    EXPECT_FALSE(QueueStill() && seconds > 0.1 && Game().state() == State::ANIME &&
                 Loaded("Result"));
    Frame();
    seconds += kDt;
    ASSERT_LT(seconds, 30.0);
  }
  // Counted in frame time from the end of the match, not by the wall clock used for the file.
  EXPECT_GE(seconds, 2.0) << "the end panel stays 2 s before the result dialog";
  EXPECT_TRUE(QueueStill());
  EXPECT_EQ(Game().state(), State::NONE);
}

TEST_F(ControllerTest, RecordCountersStopAt9999AndAreStillSaved) {
  // All three counters start at the cap, so the test holds whether the match is won, lost or
  // drawn: the counter due to go up is at 9999 in each case.
  game::Records().data.records[0] = {9999, 9999, 9999};
  StartMatch("ai", 1, "player");
  ASSERT_TRUE(Script("wait-idle 30\n" + PlayMoves(40) + "wait-object ResultDialog 10\n"));
  EXPECT_EQ(LevelRecord(1), (data::LevelRecord{9999, 9999, 9999}));
  ASSERT_TRUE(std::filesystem::exists(RecordsFile()));
  EXPECT_EQ(RecordsOnDisk().records[0], (data::LevelRecord{9999, 9999, 9999}));
}

TEST(LateGameMusic, ChosenFromTheComputersEvaluation) {
  const struct {
    float evaluation;
    int music;
  } cases[] = {{20.5f, 2},  {20.0f, 1},  {0.0f, 1},   {-20.0f, 1},
               {-20.5f, 3}, {300.0f, 2}, {-300.0f, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(game::GameController::LateGameMusic(c.evaluation), c.music) << c.evaluation;
}

TEST_F(ControllerTest, TheLateGameMusicIsChosenOnceAfterTheFortiethMove) {
  StartMatch("ai", 1, "player");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  int chosenAt = -1;
  while (!GetMatch().isFinished) {
    ASSERT_TRUE(Script("tap-legal\n"));
    for (int i = 0; i < 6000 && !GetMatch().isFinished && !Game().IsIdle(); ++i) {
      Frame();
      // Keeps the turn count of the first frame in which the change is seen; later frames leave it
      // alone because chosenAt is no longer negative.
      if (chosenAt < 0 && Game().IsBGMChanged()) chosenAt = Turns();
    }
  }
  ASSERT_GT(chosenAt, 40) << "chosen after the first computer move past the fortieth";
  // With strict alternation the person plays move 41 and the computer move 42; the bound of 43
  // leaves room for a passed turn.
  EXPECT_LE(chosenAt, 43);
  EXPECT_GE(Game().lateGameMusic(), 1);
  EXPECT_LE(Game().lateGameMusic(), 3);
}

TEST_F(ControllerTest, TouchesWhileTheQueuePlaysAreIgnored) {
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\ntap-square f5\n"));
  ASSERT_EQ(Turns(), 1);
  // White's legal d6 while black's discs still flip: nothing happens.
  ASSERT_TRUE(Script("frames 2\ntap-square d6\n"));
  EXPECT_EQ(Turns(), 1);
  // The same tap counts once the board is idle, which shows that the moment and not the square was
  // the reason it was ignored.
  ASSERT_TRUE(Script("wait-idle 30\ntap-square d6\n"));
  EXPECT_EQ(Turns(), 2);
}

TEST_F(ControllerTest, ThePersonsTouchOnTheComputersTurnIsIgnored) {
  StartMatch("ai", 6, "player");
  ASSERT_TRUE(Script("wait-idle 30\ntap-square f5\nframes 1\n"));
  ASSERT_EQ(GetMatch().turn, Turn::CPU);
  // Half a second is less than the computer's second of stillness, so it has not moved yet. The
  // squares d6, f6 and f4 are white's three legal answers to f5, so a board that took touches
  // would have played one and reached two turns.
  ASSERT_TRUE(Script("seconds 0.5\ntap-square d6\ntap-square f6\ntap-square f4\n"));
  EXPECT_EQ(Turns(), 1) << "the board is blocked for the whole computer turn";
}

TEST_F(ControllerTest, LeavingDuringTheComputersSearchStopsItBeforeTheMatchGoes) {
  StartMatch("ai", 12, "player");
  // The pause dialog is opened one frame after the person's move, while the turn is the
  // computer's, and the title is chosen from there. The null instance below shows that the
  // controller has gone with its match.
  ASSERT_TRUE(
      Script("wait-idle 30\ntap-legal\nframes 1\ntap-object StopButton\nwait-object StopDialog 2\n"
             "tap-object TitleButton\nwait-scene Title 10\nframes 3\n"));
  EXPECT_EQ(game::GameController::Instance(), nullptr);
  EXPECT_NE(e().Find("TitleScreen"), nullptr);
}

TEST_F(ControllerTest, AMissingWeightFileIsAClearStartUpError) {
  const auto empty = std::filesystem::path(dataDir()) / "no-assets";
  std::filesystem::create_directories(empty);
  ai::SetResourceRoot(empty.string());
  StartMatch("ai", 5, "player");
  Frames(2);
  // Put back before the checks but after the frames in which the start fails, so that later tests
  // find their files again.
  ai::SetResourceRoot("");
  EXPECT_TRUE(log.Contains("cannot start the computer player")) << Logged();
  EXPECT_TRUE(e().quitRequested());
}

TEST_F(ControllerTest, AStoredAngleOutsideTheThreeViewsShowsTheTopView) {
  game::Option().SetAngleNo(7);
  StartMatch("2p");
  ASSERT_TRUE(
      Script("wait-idle 30\ntap-object OptionButton\nwait-object OptionDialog 2\nframes 1\n"));
  EXPECT_NEAR(platform::Camera::Main()->object().position().y, 6.0f, 1e-4);
  game::OptionManager* option = game::OptionManager::Instance();
  ASSERT_NE(option, nullptr);
  // The button of the top view is shown as selected, in agreement with the camera height of 6.0,
  // although 7 matches none of the views 0 to 2.
  EXPECT_EQ(option->angleButton->selected(), 2);
  EXPECT_EQ(game::Option().AngleNo(), 7) << "the stored value is not rewritten";
}

}  // namespace
}  // namespace reversi::testing_env
