// The last move's mark and the board's coordinates, and the option rows of
// storage/preferences.json that switch the coordinates and the pace.
#include <gtest/gtest.h>

#include "data/preferences.h"
#include "game_env.h"

namespace reversi::testing_env {
namespace {

// Checks the last move's mark and the option rows against what a player would see and what is
// written to disk. Marked() turns the mark's position back into a square's name, which the tests
// compare with the squares they tapped or with the match's move list. Stored() loads the
// preferences file afresh on each call, so an option must have been saved within the two frames
// the scripts allow after a tap.
class LastMoveTest : public GameScreenTest {
 protected:
  // The square under the mark, or "" while it is hidden.
  std::string Marked() {
    platform::GameObject* dot = e().Find("LastMoveMark");
    if (!dot || !dot->activeInHierarchy()) return "";
    auto* board = game::BoardController::Instance();
    for (int i = 0; i < 64; ++i) {
      // Squares are numbered row by row, and only x and z are compared, so the mark's height above
      // the board does not matter.
      const platform::Vec3 at = board->SquareLocalPosition(i / 8, i % 8);
      if (std::abs(at.x - dot->localPosition.x) < 1e-4f &&
          std::abs(at.z - dot->localPosition.z) < 1e-4f) {
        // Square 37 is row 4, column 5: 'a' + 5 and '1' + 4 give "f5".
        return std::string{static_cast<char>('a' + i % 8), static_cast<char>('1' + i / 8)};
      }
    }
    // A mark that is shown but stands on no square must not pass for a hidden one.
    return "?";
  }
  bool CoordinatesShown() {
    platform::GameObject* a = e().Find("Coordinatea");
    return a && a->GetComponent<platform::Text>()->enabled;
  }
  data::Preferences Stored() {
    return data::PreferencesFile((std::filesystem::path(dataDir()) / "storage").string()).Load();
  }
};

TEST_F(LastMoveTest, TheMarkFollowsEveryMoveOfBothSidesAndATakeBack) {
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  EXPECT_EQ(Marked(), "") << "no move yet";
  ASSERT_TRUE(Script(TapSquares("f5")));
  EXPECT_EQ(Marked(), "f5");
  ASSERT_TRUE(Script(TapSquares("d6")));
  EXPECT_EQ(Marked(), "d6");
  ASSERT_TRUE(Script("key Backspace\nwait-idle 10\n"));
  EXPECT_EQ(Marked(), "f5");
}

TEST_F(LastMoveTest, TheComputersMoveIsMarkedToo) {
  StartMatch("ai", 1, "cpu");
  ASSERT_TRUE(Script("wait-idle 60\n"));
  // A move takes two characters, so the list holds the computer's opening move alone and can be
  // compared whole with the mark's square.
  ASSERT_EQ(Game().moves().size(), 2u);
  EXPECT_EQ(Marked(), Game().moves());
}

TEST_F(LastMoveTest, TheOptionRowsSwitchTheCoordinatesAndThePaceAndKeepThem) {
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  EXPECT_TRUE(CoordinatesShown()) << "on by default";
  ASSERT_TRUE(Script(
      "tap-object OptionButton\nwait-object OptionDialog 2\nframes 30\n"
      "tap-object Option_Game/CoordinatesOff\ntap-object Option_Game/PaceQuick\nframes 2\n"));
  EXPECT_FALSE(CoordinatesShown());
  EXPECT_EQ(Stored(), (data::Preferences{true, false}));
  ASSERT_TRUE(Script("tap-object Option_Game/CoordinatesOn\nframes 2\n"));
  EXPECT_TRUE(CoordinatesShown());
  // Only the second value changes; the quick pace chosen before must survive this save.
  EXPECT_EQ(Stored(), (data::Preferences{true, true}));
}

}  // namespace
}  // namespace reversi::testing_env
