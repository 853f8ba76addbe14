// Whole matches played by taps only, as the scripts of a person would play
// them: between two people and against the computer, to the result dialog.
#include <gtest/gtest.h>

#include "game/information_panels.h"
#include "game/result_manager.h"
#include "game_env.h"
#include "rules/notation.h"

namespace reversi::testing_env {
namespace {

using data::ResultData;

// Plays matches by taps and then checks the match state, the result and the level records. A
// two-person match must leave the records alone, while one against the computer must add exactly
// one result, to the level played, in memory and on disk. Two fixed move lines reach cases that
// free play may miss: a side without a move, and a side without discs.
class MatchTest : public GameScreenTest {};

TEST_F(MatchTest, TwoPeoplePlayToTheEndAndTheRecordsStayUntouched) {
  StartMatch("2p");
  // Four squares are taken at the start, so no match has more than 60 moves and 64 is enough to
  // reach the end.
  ASSERT_TRUE(Script("wait-idle 30\n" + PlayMoves(64) + "wait-object ResultDialog 5\n"));
  EXPECT_TRUE(GetMatch().isFinished);
  EXPECT_EQ(Game().state(), game::GameController::State::NONE);
  EXPECT_NE(game::ResultManager::Instance(), nullptr);
  const ResultData& result = game::Result();
  EXPECT_EQ(result.countWin + result.countLose, 64)
      << "no empty square is left or the winner takes them";
  EXPECT_FALSE(std::filesystem::exists(RecordsFile())) << "a two-person match writes no record";
  for (int level = 1; level <= 12; ++level)
    EXPECT_EQ(LevelRecord(level), data::LevelRecord{}) << level;
  EXPECT_EQ(Game().computerMoves(), 0);
  EXPECT_FALSE(Game().IsBGMChanged())
      << "the late-game music belongs to matches against the computer";
}

// Levels 1, 3 and 6: the three roads of the computer's moves (random, playouts
// on the worker, search on the worker), the person moving first or second.
struct LevelCase {
  int level;
  const char* first;
};

// Each case is a whole match at one level, and the first mover decides the person's colour.
class LevelMatchTest : public GameScreenTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelMatchTest, PlaysToTheResultDialogAndSavesTheLevelsRecord) {
  const LevelCase c = GetParam();
  StartMatch("ai", c.level, c.first);
  // The computer makes its own moves, so the person's share of the 60 is about 30; 40 leaves room
  // for extra turns after passes.
  ASSERT_TRUE(Script("wait-idle 60\n" + PlayMoves(40, 600) + "wait-object ResultDialog 5\n"));
  EXPECT_TRUE(GetMatch().isFinished);
  EXPECT_GT(Game().computerMoves(), 0);
  const data::LevelRecord r = LevelRecord(c.level);
  // Who wins is not fixed, so only the sum is checked: one match counts once, whatever its
  // outcome.
  EXPECT_EQ(r.win + r.lose + r.draw, 1);
  ASSERT_TRUE(std::filesystem::exists(RecordsFile()));
  // The file's records start with level 1 at index 0, so level 6 is entry 5.
  EXPECT_EQ(RecordsOnDisk().records[static_cast<size_t>(c.level - 1)], r);
  for (int other = 1; other <= 12; ++other) {
    if (other != c.level) {
      EXPECT_EQ(LevelRecord(other), data::LevelRecord{}) << other;
    }
  }
  // The person's colour is the first mover's exactly when the person moved first.
  const ResultData& result = game::Result();
  const bool personBlack = std::string(c.first) == "player";
  // If the computer moves first the person is white: 30 black discs against 34 white then give
  // mine = 34, other = 30 and a WIN.
  const int mine = personBlack ? GetMatch().countBlack : GetMatch().countWhite;
  const int other = personBlack ? GetMatch().countWhite : GetMatch().countBlack;
  EXPECT_EQ(result.result, mine > other   ? ResultData::Verdict::WIN
                           : mine < other ? ResultData::Verdict::LOSE
                                          : ResultData::Verdict::DRAW);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMatchTest,
                         ::testing::Values(LevelCase{1, "player"}, LevelCase{1, "cpu"},
                                           LevelCase{3, "cpu"}, LevelCase{6, "player"}),
                         [](const auto& info) {
                           // Level 1 appears twice, so the first mover is part of the name to keep
                           // it unique, as in "Level1_cpuFirst".
                           return "Level" + std::to_string(info.param.level) + "_" +
                                  info.param.first + "First";
                         });

TEST_F(MatchTest, APassLeavesTheSameSideToMoveAgain) {
  StartMatch("2p");
  // After white's c1 black has no move: the pass panel shows and white moves again.
  ASSERT_TRUE(Script(TapSquares("d3 c3 b3 b2 f5 a3 a1")));
  // c1 is tapped apart from the others and followed by a single frame, so that the checks start
  // before the pass panel has come and gone.
  ASSERT_TRUE(Script("tap-square c1\nframes 1\n"));
  EXPECT_FALSE(GetMatch().isBlackTurn);
  EXPECT_FALSE(GetMatch().isFinished);
  auto* pass = e().Find("PassPanel")->GetComponent<game::SS6InformationPass>();
  // Animating alone is not enough: a text must be visible too, and either language will do because
  // the test sets none.
  EXPECT_TRUE(FramesUntil(
      [&] { return pass->IsAnimating() && (pass->textEn->visible() || pass->textJp->visible()); },
      5))
      << "the pass panel plays";
  ASSERT_TRUE(Script("wait-idle 30\n"));
  EXPECT_FALSE(GetMatch().isBlackTurn) << "white moves again after black's pass";
  // Counted after the pass is over, so that only the tapped move can add to it.
  const int before = Turns();
  ASSERT_TRUE(Script("tap-legal\nframes 1\n"));
  EXPECT_EQ(Turns(), before + 1);
  ASSERT_TRUE(Script("wait-idle 30\n"));
}

TEST_F(MatchTest, AWipeOutEndsTheMatchSixtyFourToNothing) {
  StartMatch("2p");
  // Black plays five of these nine moves and white four; the last one turns white's remaining
  // discs.
  ASSERT_TRUE(Script(TapSquares("f5 d6 c5 f4 e3 f6 g5 e6 e7") + "wait-object ResultDialog 10\n"));
  EXPECT_TRUE(GetMatch().isFinished);
  EXPECT_EQ(GetMatch().countWhite, 0);
  const ResultData& result = game::Result();
  EXPECT_EQ(result.result, ResultData::Verdict::WIN);
  // Only 4 + 9 = 13 discs lie on the board; the result credits the 51 empty squares to the winner.
  EXPECT_EQ(result.countWin, 64);
  EXPECT_EQ(result.countLose, 0);
  EXPECT_EQ(result.stoneWin, Stone::BLACK);
}

}  // namespace
}  // namespace reversi::testing_env
