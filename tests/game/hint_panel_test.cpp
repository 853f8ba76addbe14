// The hint panel on the game screen: asked by the button or H for the person
// to move, worked out on the worker with a spinner meanwhile, removed by a
// second press or any move; against the computer it costs the points.
#include "game/hint_panel.h"

#include <gtest/gtest.h>

#include "game_env.h"
#include "platform/object_path.h"

namespace reversi::testing_env {
namespace {

class HintPanelTest : public GameScreenTest {
 protected:
  game::HintPanel& Hints() { return *e().Find("Hints")->GetComponent<game::HintPanel>(); }
  bool MarkShown(int n) {
    platform::GameObject* mark = platform::FindByPath(e(), "Game/HintMark" + std::to_string(n));
    return mark != nullptr;
  }
};

TEST_F(HintPanelTest, TheButtonShowsThreeNumberedMovesAndASecondPressRemovesThem) {
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares("f5 d6 c3")));
  ASSERT_TRUE(Script("tap-object Game/HintButton\n"));
  EXPECT_EQ(Hints().state(), game::HintPanel::State::RUNNING) << "the frame loop does not wait";
  EXPECT_FALSE(MarkShown(1));
  ASSERT_TRUE(Script("wait-hint 30\nframes 1\n"));
  ASSERT_EQ(Hints().state(), game::HintPanel::State::SHOWN);
  ASSERT_EQ(Hints().shown().size(), 3u);
  EXPECT_GE(Hints().shown()[0].value, Hints().shown()[2].value) << "best first";
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(MarkShown(n)) << n;
  ASSERT_TRUE(Script("tap-object Game/HintButton\nframes 1\n"));
  EXPECT_EQ(Hints().state(), game::HintPanel::State::OFF);
  EXPECT_FALSE(MarkShown(1));
}

TEST_F(HintPanelTest, AMoveRemovesThemAndAHintCostsThePointsAgainstTheComputer) {
  StartMatch("ai", 1);
  ASSERT_TRUE(Script("wait-idle 60\nkey H\nwait-hint 30\nframes 1\n"));
  ASSERT_EQ(Hints().state(), game::HintPanel::State::SHOWN);
  EXPECT_TRUE(Game().IsAssisted());
  ASSERT_TRUE(Script("tap-square " + Hints().shown()[0].move + "\nframes 1\n"));
  EXPECT_EQ(Hints().state(), game::HintPanel::State::OFF);
  EXPECT_FALSE(MarkShown(1));
  ASSERT_TRUE(Script("frames 5\nkey H\nframes 1\n"));
  EXPECT_EQ(Hints().state(), game::HintPanel::State::OFF) << "not on the computer's turn";
}

TEST_F(HintPanelTest, AMoveWhileTheyAreWorkedOutCancelsThem) {
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\nkey H\ntap-square f5\nframes 1\n"));
  EXPECT_EQ(Hints().state(), game::HintPanel::State::OFF);
  ASSERT_TRUE(Script("wait-idle 30\n"));
  EXPECT_EQ(Game().moves(), "f5");
  EXPECT_FALSE(MarkShown(1));
}

}  // namespace
}  // namespace reversi::testing_env
