// The game screen's layout at every viewing angle: the board stands between
// the two players' panels without touching the person's turn glow, and the
// space above it is no wide empty band.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_env.h"
#include "platform/camera.h"

namespace reversi::testing_env {
namespace {

constexpr float GLOW_HALF_HEIGHT = 43;  // the turn glow around a panel, canvas units

class Layout : public GameScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  // Screen y (down) of a square's centre.
  float SquareY(int row, int col) {
    const platform::Vec3 world = game::BoardController::Instance()->Square(row, col)->position();
    return platform::Camera::Main()->WorldToScreenPoint(world).y;
  }
  // Screen y of a panel's centre (a 540x960 screen: the canvas is the screen).
  float PanelY(const char* name) { return 480 - e().Find(name)->position().y; }
};

TEST_P(Layout, TheBoardFillsTheSpaceBetweenThePanels) {
  game::Option().SetAngleNo(GetParam());
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  // The board's outer edges: half a square and the border beyond the outer squares.
  const float pitchTop = SquareY(1, 0) - SquareY(0, 0);
  const float pitchBottom = SquareY(7, 0) - SquareY(6, 0);
  const float boardTop = std::min(SquareY(0, 0), SquareY(0, 7)) - pitchTop;
  const float boardBottom = std::max(SquareY(7, 0), SquareY(7, 7)) + pitchBottom;
  const float above = PanelY("OpponentSide") + GLOW_HALF_HEIGHT;
  const float below = PanelY("PlayerSide") - GLOW_HALF_HEIGHT;
  EXPECT_GT(below - boardBottom, 20) << "the person's glow stays clear of the board";
  EXPECT_GT(boardTop - above, 20);
  EXPECT_LT(boardTop - above, 90) << "no wide empty band above the board";
}

INSTANTIATE_TEST_SUITE_P(Angles, Layout, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Angle" + std::to_string(info.param); });

}  // namespace
}  // namespace reversi::testing_env
