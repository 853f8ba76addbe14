// The pass panel says whose turn is skipped, in the language of the options.
#include <gtest/gtest.h>

#include "game/information_panels.h"
#include "game_env.h"

namespace reversi::testing_env {
namespace {

// Between two people the first (black) is 1P and the second (white) 2P, as
// on their panels' badges.
struct Said {
  const char* name;
  bool japanese;
  const char* moves;  // before the move after which the other side has none
  const char* last;
  const char* line;
  bool blackAgain;  // the side that moves again
};

class PassPanel : public GameScreenTest, public ::testing::WithParamInterface<Said> {};

TEST_P(PassPanel, NamesThePlayerWhoseTurnIsSkipped) {
  game::Option().SetIsLanguageJapanese(GetParam().japanese);
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares(GetParam().moves) + "tap-square " + GetParam().last + "\n"));
  platform::Text* who = nullptr;
  ASSERT_TRUE(FramesUntil(
      [&] {
        platform::GameObject* o = e().Find("PassWho");
        who = o ? o->GetComponent<platform::Text>() : nullptr;
        return who && who->enabled;
      },
      10));
  EXPECT_EQ(who->text, GetParam().line);
  ASSERT_TRUE(Script("wait-idle 30\n"));
  EXPECT_FALSE(who->enabled) << "gone with the panel";
  EXPECT_EQ(GetMatch().isBlackTurn, GetParam().blackAgain) << "the same side moves again";
}

INSTANTIATE_TEST_SUITE_P(Sides, PassPanel,
                         ::testing::Values(
                             // After white's f8 black has no move: white moves again.
                             Said{"BlackEn", false, "e6 f6 c4 e7 e8 d8 g7", "f8",
                                  "Black (1P) has no move", false},
                             Said{"BlackJa", true, "e6 f6 c4 e7 e8 d8 g7", "f8",
                                  "黒（1P）は打てる所がありません", false},
                             // After black's g8 white has no move: black moves again.
                             Said{"WhiteEn", false, "c4 c3 f5 c5 d3 g5 g6 e3 h5 h7 g7 f7", "g8",
                                  "White (2P) has no move", true},
                             Said{"WhiteJa", true, "c4 c3 f5 c5 d3 g5 g6 e3 h5 h7 g7 f7", "g8",
                                  "白（2P）は打てる所がありません", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reversi::testing_env
