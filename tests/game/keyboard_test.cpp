// The keyboard on the game screen: a whole match played by keys alone, the
// pause dialog by Escape and its buttons by Tab and Enter, and the mouse's
// hover over a legal square.
#include <gtest/gtest.h>

#include "game/board_cursor.h"
#include "game/stop_manager.h"
#include "game_env.h"
#include "platform/camera.h"
#include "rules/notation.h"

namespace reversi::testing_env {
namespace {

class KeyboardTest : public GameScreenTest {
 protected:
  game::BoardCursor& Cursor() {
    return *game::BoardController::Instance()->object().GetComponent<game::BoardCursor>();
  }
  // The keys that bring the cursor from where it stands to `to` and play it.
  std::string KeysTo(Position to) {
    std::string keys = Cursor().shown() ? "" : "key Left\n";  // the first arrow only shows it
    const Position from = Cursor().square();
    for (int r = from.row; r < to.row; ++r) keys += "key Down\n";
    for (int r = from.row; r > to.row; --r) keys += "key Up\n";
    for (int c = from.col; c < to.col; ++c) keys += "key Right\n";
    for (int c = from.col; c > to.col; --c) keys += "key Left\n";
    return keys + "key Return\n";
  }
  // The last legal move of the side to move (unlike tap-legal's first).
  Position LastLegal() {
    const Match& m = GetMatch();
    const PositionList moves = *m.reversi.GetMobilityPositions(m.isBlackTurn);
    return moves[moves.size() - 1];
  }
  // Whether a side of the focus ring shows.
  bool RingShown() {
    bool shown = false;
    e().ForEachObject(
        [&](platform::GameObject& o) { shown |= o.name() == "FocusRing" && o.activeInHierarchy(); },
        true);
    return shown;
  }
  platform::Vec2 ScreenOf(int row, int col) {
    const platform::Vec3 at = platform::Camera::Main()->WorldToScreenPoint(
        game::BoardController::Instance()->Square(row, col)->position());
    return {at.x, at.y};
  }
};

TEST_F(KeyboardTest, AWholeMatchAgainstTheComputerByKeysAlone) {
  StartMatch("ai", 1);
  ASSERT_TRUE(Script("wait-idle 60\n"));
  for (int move = 0; move < 40 && !GetMatch().isFinished; ++move) {
    ASSERT_TRUE(Script(KeysTo(LastLegal()) + "wait-idle 600\n"));
  }
  ASSERT_TRUE(GetMatch().isFinished);
  ASSERT_TRUE(Script("wait-object ResultDialog 10\nframes 2\n"));
  EXPECT_EQ(Cursor().square(),
            ParseSquare(Game().moves().substr(Game().moves().size() - 2)).value_or(Position{}))
      << "or the computer moved last";
}

TEST_F(KeyboardTest, EnterOnAnOccupiedOrIllegalSquareDoesNothing) {
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\nkey Right\nkey Return\nframes 2\n"));
  EXPECT_EQ(Game().moves(), "") << "d4 is occupied";
  ASSERT_TRUE(Script("key Up\nkey Up\nkey Return\nframes 2\n"));
  EXPECT_EQ(Game().moves(), "") << "d2 flips nothing";
  ASSERT_TRUE(Script("key Down\nkey Space\nwait-idle 30\n"));
  EXPECT_EQ(Game().moves(), "d3");
}

TEST_F(KeyboardTest, EscapeOpensAndClosesThePauseDialogAndTabEnterPressesItsButtons) {
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\nkey Escape\nframes 10\n"));
  ASSERT_NE(game::StopManager::Instance(), nullptr);
  EXPECT_FALSE(RingShown()) << "no focus before the first Tab";
  ASSERT_TRUE(Script("key Left\nframes 1\n"));  // the keys of the board wait meanwhile
  EXPECT_FALSE(Cursor().shown());
  ASSERT_TRUE(Script("key Escape\nframes 10\n"));
  EXPECT_EQ(game::StopManager::Instance(), nullptr) << "Escape pressed BACK";
  ASSERT_TRUE(Script("key Escape\nframes 10\nkey Tab\nframes 1\n"));
  EXPECT_TRUE(RingShown());
  ASSERT_TRUE(Script("key Return\nframes 10\n"));
  EXPECT_EQ(game::StopManager::Instance(), nullptr) << "the first button in reading order is BACK";
  ASSERT_TRUE(
      Script("key Escape\nframes 10\nkey Tab\nkey Tab\nkey shift+Tab\nkey Down\nkey Return\n"
             "wait-object HouseAd 5\n"));
  EXPECT_TRUE(log.Contains("SS6ButtonGame : ShowInterstitialAd"))
      << "RETRY, the second button, was pressed";
}

TEST_F(KeyboardTest, TheMouseOverALegalSquareShowsTheFlipGuide) {
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  const platform::Vec2 d3 = ScreenOf(2, 3);
  const platform::Vec2 a1 = ScreenOf(0, 0);
  auto hover = [&](platform::Vec2 p) {
    return Script("hover " + std::to_string(static_cast<int>(p.x)) + " " +
                  std::to_string(static_cast<int>(p.y)) + "\nframes 1\n");
  };
  ASSERT_TRUE(hover(d3));
  EXPECT_EQ(game::BoardController::Instance()->guideCount(), 1u) << "d3 flips d4";
  ASSERT_TRUE(hover(a1));
  EXPECT_EQ(game::BoardController::Instance()->guideCount(), 0u);
  ASSERT_TRUE(hover(d3));
  ASSERT_TRUE(Script("tap-square d3\nwait-idle 30\n"));
  EXPECT_EQ(Game().moves(), "d3") << "a press over the hover's guide still plays";
}

}  // namespace
}  // namespace reversi::testing_env
