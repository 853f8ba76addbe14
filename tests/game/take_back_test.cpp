// Take-back: how far it goes, and the game screen after it, compared with a
// fresh match that played the shorter move list through taps.
#include "game/take_back.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/match_opening.h"
#include "game/result_manager.h"
#include "game/state_probe.h"
#include "game/thread_manager_component.h"
#include "game_env.h"
#include "platform/object_path.h"
#include "rules/notation.h"

namespace reversi::testing_env {
namespace {

using nlohmann::ordered_json;

struct LengthCase {
  const char* name;
  MatchMode mode;
  const char* moves;
  int keep;  // -1: nothing to take back
};

// After white's c1 black (the person) has no move, and white moves again.
constexpr const char* PASS_LINE = "d3c3b3b2f5a3a1c1";

const LengthCase LENGTH_CASES[] = {
    {"TwoPeopleOneMove", {false, true}, "f5d6c3", 2},
    {"TwoPeopleFirstMove", {false, true}, "f5", 0},
    {"TwoPeopleNothing", {false, true}, "", -1},
    {"PersonFirstAfterTheReply", {true, true}, "f5d6c3d3", 2},
    {"PersonFirstWhileTheComputerThinks", {true, true}, "f5d6c3", 2},
    {"PersonFirstBeforeTheReply", {true, true}, "f5", 0},
    {"ComputerFirstOnlyItsOpening", {true, false}, "f5", -1},
    {"ComputerFirstAfterTheReply", {true, false}, "f5d6c3", 1},
    {"BeforeThePersonsLastMoveWhenThePersonMustPass", {true, true}, PASS_LINE, 6},
    {"UnplayableList", {false, true}, "f5f5", -1},
};

class TakeBackLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TakeBackLengthTest, GoesBackToThePersonsLatestEarlierTurn) {
  const LengthCase& c = GetParam();
  const auto moves = ParseMoveList(c.moves);
  ASSERT_TRUE(moves) << moves.error;
  const std::optional<std::size_t> keep = game::TakeBackLength(c.mode, *moves.value);
  if (c.keep < 0) {
    EXPECT_FALSE(keep.has_value());
  } else {
    ASSERT_TRUE(keep.has_value());
    EXPECT_EQ(*keep, static_cast<std::size_t>(c.keep));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeBackLengthTest, ::testing::ValuesIn(LENGTH_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Squares of a move list as "f5 d6 c3" for TapSquares.
std::string Spaced(const std::string& moves) {
  std::string s;
  for (std::size_t i = 0; i + 1 < moves.size(); i += 2) s += moves.substr(i, 2) + " ";
  return s;
}

// A whole game between two people who always play the first legal square.
constexpr const char* LATE_GAME =
    "d3c3b3b2b1a1c4c1c2d2d1e1a2a3f5e2f1g1f2e3b5b4a5a4c5a6f4f3g3g2h2h1h3h4g4c6g5h5b6c7d6e6f6g6h6h7a7"
    "b7a8d7e7f7g7g8b8"
    "c8d8e8f8h8";

class TakeBackTest : public GameScreenTest {
 protected:
  ordered_json Probe() { return game::StateProbe(e()); }

  // What a take-back must restore, without the flags that differ by design.
  static ordered_json Restored(ordered_json state) {
    ordered_json match = state["match"];
    match.erase("assisted");
    match.erase("canTakeBack");
    match.erase("searchBoard");
    return {{"position", state["position"]},
            {"moves", state["moves"]},
            {"turn", state["turn"]},
            {"helpCount", state["help"]["count"]},
            {"match", match}};
  }

  // The same moves tapped in a fresh two-person match, with every animation.
  ordered_json FreshReplay(const std::string& moves) {
    StartMatch("2p");
    EXPECT_TRUE(Script(TapSquares(Spaced(moves))));
    return Restored(Probe());
  }

  bool ComputerThinking() {
    platform::GameObject* worker = e().Find(game::GameController::THREAD_MANAGER);
    return worker && worker->GetComponent<game::ThreadManagerComponent>()->JobCount() > 0;
  }

  // The search board equals the position shown.
  void ExpectSearchBoardFollows(const ordered_json& state) {
    std::string position = state["position"];
    const auto setup = ParseBoardSetup(position);
    ASSERT_TRUE(setup) << position;
    std::string expected;
    for (int i = 0; i < 64; ++i) {
      const Stone s = setup.value->board.GetStone(i / 8, i % 8);
      expected += s == Stone::BLACK ? 'X' : s == Stone::WHITE ? 'O' : '-';
    }
    expected += setup.value->isBlackToMove ? " X" : " O";
    EXPECT_EQ(state["match"]["searchBoard"], expected);
  }
};

TEST_F(TakeBackTest, BetweenTwoPeopleOneMoveGoesAndTheScreenIsThatOfAFreshReplay) {
  // c4 after f5 d6 c3 d3 is a tactic-rich opening; f4 flips along two lines.
  const std::string line = "f5d6c3d3c4f4f6f3e6e7";
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares(Spaced(line))));
  ASSERT_TRUE(Script("key Backspace\nwait-idle 10\nkey ctrl+Z\nwait-idle 10\n"));
  const ordered_json after = Probe();
  EXPECT_EQ(after["moves"], line.substr(0, line.size() - 4));
  EXPECT_TRUE(after["match"]["assisted"]);
  EXPECT_EQ(Restored(after), FreshReplay(line.substr(0, line.size() - 4)));
}

TEST_F(TakeBackTest, TheTakeBackButtonIsDimmedWhenThereIsNothingToTakeBack) {
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  EXPECT_FALSE(Game().CanTakeBack());
  ASSERT_TRUE(Script("tap-object Game/TakeBackButton\nframes 2\n"));
  EXPECT_EQ(Game().moves(), "");
  ASSERT_TRUE(Script(TapSquares("f5")));
  EXPECT_TRUE(Game().CanTakeBack());
  ASSERT_TRUE(Script("tap-object Game/TakeBackButton\nwait-idle 10\n"));
  EXPECT_EQ(Game().moves(), "");
  EXPECT_EQ(GetMatch().countBlack, 2);
  EXPECT_EQ(Restored(Probe()), FreshReplay(""));
}

TEST_F(TakeBackTest, AgainstTheComputerDuringItsSearchTheSearchIsAbortedAndThePersonsMoveGoes) {
  StartMatch("ai", 12);
  ASSERT_TRUE(Script("wait-idle 60\n" + PlayMoves(3, 600)));
  const std::string before = Game().moves();
  // A job that runs until it is aborted stands for a long search: the
  // computer's search waits behind it.
  platform::GameObject* worker = e().Find(game::GameController::THREAD_MANAGER);
  auto* jobs = worker->GetComponent<game::ThreadManagerComponent>();
  jobs->RequestWork([abort = jobs->AbortFlag()] {
    while (!abort->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Position{0, -1};
  });
  ASSERT_TRUE(Script("tap-legal\n"));
  for (int frame = 0;
       frame < 600 && !(QueueStill() && Game().state() == game::GameController::State::ACTIVE);
       ++frame) {
    Frames(1);
  }
  ASSERT_TRUE(QueueStill());
  ASSERT_TRUE(ComputerThinking());
  ASSERT_TRUE(Script("key ctrl+Z\nwait-idle 10\n"));
  EXPECT_EQ(Game().moves(), before) << "the person's move goes; the computer had not replied";
  // Only the match file's write may follow; the stand-in search never ends unless aborted.
  for (int i = 0; i < 400 && ComputerThinking(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(ComputerThinking());
  const ordered_json after = Probe();
  EXPECT_EQ(after["turn"], "person");
  ExpectSearchBoardFollows(after);
  // The match goes on: the computer answers the next move from the restored board.
  ASSERT_TRUE(Script(PlayMoves(1, 600)));
  ExpectSearchBoardFollows(Probe());
  EXPECT_GE(Game().moves().size(), before.size() + 4);
  const std::string played = Game().moves();  // the fresh replay replaces this screen
  EXPECT_EQ(Restored(Probe())["position"], FreshReplay(played)["position"]);
}

TEST_F(TakeBackTest, AgainstTheComputerTheScreenIsThatOfAFreshReplay) {
  StartMatch("ai", 6, "cpu");
  ASSERT_TRUE(Script("wait-idle 60\n" + PlayMoves(5, 600) + "key Backspace\nwait-idle 10\n"));
  const ordered_json after = Probe();
  ExpectSearchBoardFollows(after);
  const std::string moves = after["moves"];
  EXPECT_EQ(moves.size() % 4, 2u) << "the computer moved first: an odd number of moves stays";
  EXPECT_EQ(Restored(after), FreshReplay(moves));
}

TEST_F(TakeBackTest, AWinWithoutHelpStaysOverTheResultDialogOffersNoTakeBack) {
  StartMatch("2p");
  ASSERT_TRUE(
      Script(TapSquares("f5 d6 c5 f4 e3 f6 g5 e6 e7") + "wait-object ResultDialog 10\nframes 2\n"));
  EXPECT_FALSE(Game().CanTakeBack()) << "its points may be registered already";
  EXPECT_EQ(platform::FindByPath(e(), "Result/TakeBackButton"), nullptr);
  ASSERT_TRUE(Script("key ctrl+Z\nframes 2\n"));
  EXPECT_TRUE(Loaded("Result"));
}

TEST_F(TakeBackTest, AMatchWithATakeBackEarnsNoPointsAndTheResultReopensIt) {
  // Ten moves before the end of a game, the person (black) to move.
  game::PrepareMatch({true, 1, true, std::string(LATE_GAME).substr(0, 100), false});
  ASSERT_TRUE(e().LoadSceneNow("Game"));
  const std::int64_t points = game::Point().point;
  ASSERT_TRUE(Script("wait-idle 60\n" + PlayMoves(1, 600) + "key ctrl+Z\nwait-idle 10\n" +
                     PlayMoves(10, 600) + "wait-object ResultDialog 10\nframes 2\n"));
  EXPECT_TRUE(game::Result().assisted);
  EXPECT_EQ(game::Point().point, points) << "no points after a take-back, also for a win";
  platform::GameObject* regist = e().Find("RegistButton");
  EXPECT_TRUE(regist == nullptr || !regist->activeInHierarchy()) << "no register button";
  platform::GameObject* notice = e().Find("AssistedNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->GetComponent<platform::Text>()->enabled);
  EXPECT_EQ(notice->GetComponent<platform::Text>()->text,
            "No points: a take-back or a hint was used");
  const data::LevelRecord counted = LevelRecord(1);
  EXPECT_EQ(counted.win + counted.lose + counted.draw, 1) << "recorded as usual";

  const std::string final = Game().moves();
  ASSERT_TRUE(Script("tap-object Result/TakeBackButton\nwait-idle 10\n"));
  EXPECT_FALSE(Loaded("Result"));
  EXPECT_FALSE(GetMatch().isFinished);
  EXPECT_LT(Game().moves().size(), final.size());
  EXPECT_EQ(Probe()["turn"], "person");
  const data::LevelRecord withdrawn = LevelRecord(1);
  EXPECT_EQ(withdrawn.win + withdrawn.lose + withdrawn.draw, 0) << "the reopened match is not over";
  ExpectSearchBoardFollows(Probe());
  // Played to its end again, it is counted once.
  ASSERT_TRUE(Script(PlayMoves(10, 600) + "wait-object ResultDialog 10\nframes 2\n"));
  const data::LevelRecord again = LevelRecord(1);
  EXPECT_EQ(again.win + again.lose + again.draw, 1);
  EXPECT_EQ(game::Point().point, points);
}

TEST_F(TakeBackTest, AfterTheLastMoveBetweenTwoPeopleTheLastMoveGoes) {
  StartMatch("2p");
  // A win without help earns points and stays: this match had a take-back.
  ASSERT_TRUE(Script(TapSquares("f5") + "key Backspace\n" +
                     TapSquares("f5 d6 c5 f4 e3 f6 g5 e6 e7") +
                     "wait-object ResultDialog 10\nframes 2\n"));
  ASSERT_TRUE(Script("tap-object Result/TakeBackButton\nwait-idle 10\n"));
  EXPECT_FALSE(Loaded("Result"));
  EXPECT_EQ(Restored(Probe()), FreshReplay("f5d6c5f4e3f6g5e6"));
}

}  // namespace
}  // namespace reversi::testing_env
