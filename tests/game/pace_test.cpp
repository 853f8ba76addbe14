// The quick pace: the same move's presentation in half the frames, a click
// during its cut-in ending it, and the computer's second kept by the clock.
#include <gtest/gtest.h>

#include "game/preferences_holder.h"
#include "game/ss6_cut_in.h"
#include "game_env.h"

namespace reversi::testing_env {
namespace {

class PaceTest : public GameScreenTest {
 protected:
  void SetPace(bool quick) {
    data::Preferences p = game::Preferences();
    p.quickPace = quick;
    game::SetPreferences(p);
  }
  // Frames from the tap on `square` until the board is still again; with
  // `clickAfter` frames, a click on the board's frame after that many.
  int FramesOfMove(const std::string& square, int clickAfter = -1) {
    EXPECT_TRUE(Script("wait-idle 30\ntap-square " + square + "\n"));
    int frames = 0;
    for (; frames < 2000 && !Game().IsIdle(); ++frames) {
      if (frames == clickAfter) driver().Tap({270, 200});
      Frames(1);
    }
    return frames;
  }
  bool CutInShown() {
    for (const char* name : {"CutInSmallEn", "CutInLargeEn"}) {
      auto* cutIn = e().Find(name)->GetComponent<game::SS6CutIn>();
      if (cutIn && !cutIn->isForceHide()) return true;
    }
    return false;
  }
};

// f5 d6 c3: c3 is shown with a cut-in (the help window's first page).
TEST_F(PaceTest, QuickHalvesAMovesPresentationAndAClickSkipsItsCutIn) {
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares("f5 d6")));
  const int normal = FramesOfMove("c3");
  ASSERT_TRUE(Script("key Backspace\n"));
  SetPace(true);
  const int quick = FramesOfMove("c3");
  EXPECT_NEAR(static_cast<double>(quick) / normal, 0.5, 0.08)
      << normal << " frames, quick " << quick;
  ASSERT_TRUE(Script("key Backspace\n"));
  // The click once the cut-in shows.
  ASSERT_TRUE(Script("wait-idle 30\ntap-square c3\n"));
  int shownAfter = 0;
  while (shownAfter < 600 && !CutInShown()) {
    Frames(1);
    ++shownAfter;
  }
  ASSERT_TRUE(CutInShown());
  driver().Tap({270, 200});
  int rest = 0;
  for (; rest < 2000 && !Game().IsIdle(); ++rest) Frames(1);
  EXPECT_LT(shownAfter + rest, quick * 3 / 4) << "the cut-in's stay and going out are skipped";
  EXPECT_FALSE(CutInShown());
  EXPECT_EQ(Game().moves(), "f5d6c3");
}

TEST_F(PaceTest, AtTheNormalPaceAClickChangesNothing) {
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares("f5 d6")));
  const int plain = FramesOfMove("c3");
  ASSERT_TRUE(Script("key Backspace\n"));
  // The same move once more (after a take-back: a frame or two apart), clicked during its cut-in.
  EXPECT_NEAR(FramesOfMove("c3", 40), plain, 3);
}

TEST_F(PaceTest, AtTheQuickPaceTheComputerStillWaitsASecondOfTheClock) {
  SetPace(true);
  StartMatch("ai", 1);
  ASSERT_TRUE(Script("wait-idle 60\ntap-legal\n"));
  int frames = 0;
  for (; frames < 600 && Game().moves().size() < 4; ++frames) Frames(1);
  EXPECT_GE(frames, 59) << "a second at 60 frames a second";
  EXPECT_LT(frames, 80) << "counted from the start of its turn, the person's move shown meanwhile";
}

}  // namespace
}  // namespace reversi::testing_env
