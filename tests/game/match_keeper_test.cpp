// The match kept in storage/match.dat after every move, and the game screen
// opened at a kept match's moves.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/match_file.h"
#include "game/match_opening.h"
#include "game/state_probe.h"
#include "game/thread_manager_component.h"
#include "game_env.h"

namespace reversi::testing_env {
namespace {

// Checks the kept match in both directions: played moves must reach the file, and a saved setup
// must open as a running match. Writing happens on a worker, so Kept() waits for its jobs to drain
// before loading the file. OpenAt() goes the other way and starts the game scene from a setup,
// without a file.
class MatchKeeperTest : public GameScreenTest {
 protected:
  data::MatchFile File() const {
    return data::MatchFile((std::filesystem::path(dataDir()) / "storage").string());
  }
  // The file once the worker's writes are done (they run in move order).
  std::optional<MatchSetup> Kept() {
    Script("wait-idle 60\nframes 2\n");
    // Waits at most 200 rounds of 5 ms, about a second of sleep, then loads the file even if jobs
    // remain.
    for (int i = 0; i < 200 && Pending(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return File().Load();
  }
  bool Pending() {
    platform::GameObject* worker = e().Find(game::GameController::THREAD_MANAGER);
    auto* jobs = worker ? worker->GetComponent<game::ThreadManagerComponent>() : nullptr;
    // Without a worker there is nothing to wait for.
    if (!jobs) return false;
    // Each poll also runs a frame, so the game moves on while Kept() waits.
    Frames(1);
    return jobs->JobCount() > 0;
  }
  void OpenAt(const MatchSetup& setup) {
    // The setup has to be in place before the scene loads, because the scene starts from it.
    game::PrepareMatch(setup);
    ASSERT_TRUE(e().LoadSceneNow("Game"));
  }
};

TEST_F(MatchKeeperTest, EveryMoveIsKeptAndTheEndRemovesIt) {
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares("f5 d6")));
  EXPECT_EQ(Kept(), (MatchSetup{false, 1, true, "f5d6", false}));
  ASSERT_TRUE(Script("key Backspace\n"));
  // The list is one move shorter, and the last value, the assisted flag, has turned true.
  EXPECT_EQ(Kept(), (MatchSetup{false, 1, true, "f5", true})) << "a take-back is kept too";
  ASSERT_TRUE(Script(TapSquares("d6 c5 f4 e3 f6 g5 e6 e7") + "wait-object ResultDialog 10\n"));
  EXPECT_EQ(Kept(), std::nullopt) << "a finished match is not kept";
}

TEST_F(MatchKeeperTest, AnotherMatchDiscardsTheKeptOne) {
  ASSERT_TRUE(File().Save({true, 3, true, "f5d6", false}));
  StartMatch("2p");
  EXPECT_EQ(Kept(), std::nullopt);
}

TEST_F(MatchKeeperTest, OpenedAtItsMovesTheComputerMovesWhenItIsItsTurn) {
  OpenAt({true, 3, true, "f5d6c3", true});
  ASSERT_TRUE(Script("wait-idle 600\n"));
  // Three kept moves are six characters; the person is black and played c3, so white's reply makes
  // eight.
  EXPECT_EQ(Game().moves().size(), 8u) << "the computer answered c3";
  EXPECT_TRUE(Game().IsAssisted());
  EXPECT_EQ(game::Setting().AILevel(), 3);
  const nlohmann::ordered_json state = game::StateProbe(e());
  // Only the 64 squares are compared, not what follows them in either string.
  EXPECT_EQ(state["turn"], "person");
  EXPECT_EQ(state["match"]["searchBoard"].get<std::string>().substr(0, 64),
            state["position"].get<std::string>().substr(0, 64));
}

TEST_F(MatchKeeperTest, OpenedAtItsMovesWithoutTheOpeningTheComputerPlayingBlack) {
  OpenAt({true, 6, false, "f5d6", false});
  ASSERT_TRUE(Script("frames 3\n"));
  EXPECT_EQ(Game().moves(), "f5d6") << "the discs stand at once, no opening move is drawn";
  // The four starting discs and one for each of the two moves; flips change colours, not the
  // total.
  EXPECT_EQ(GetMatch().countBlack + GetMatch().countWhite, 6);
  ASSERT_TRUE(Script("wait-idle 600\n"));
  EXPECT_EQ(Game().moves().size(), 6u) << "black's move was the computer's";
  EXPECT_FALSE(GetMatch().isBlackTurn);
  ASSERT_TRUE(Script("tap-legal\nwait-idle 600\n"));
  // The person's move and the computer's answer add two characters each to the six.
  EXPECT_EQ(Game().moves().size(), 10u)
      << "the board takes the person's touches once the screen has faded in";
}

}  // namespace
}  // namespace reversi::testing_env
