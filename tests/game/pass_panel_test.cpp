// The pass panel says whose turn is skipped, in the language of the options.
#include <gtest/gtest.h>

#include "game/information_panels.h"
#include "game_env.h"

namespace reversi::testing_env {
namespace {

struct Said {
  bool japanese;
  const char* line;
};

class PassPanel : public GameScreenTest, public ::testing::WithParamInterface<Said> {};

TEST_P(PassPanel, NamesThePlayerWhoseTurnIsSkipped) {
  game::Option().SetIsLanguageJapanese(GetParam().japanese);
  StartMatch("2p");
  // After white's f8 black has no move: white moves again.
  ASSERT_TRUE(Script(TapSquares("e6 f6 c4 e7 e8 d8 g7") + "tap-square f8\n"));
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
  EXPECT_FALSE(GetMatch().isBlackTurn) << "white to move again";
}

INSTANTIATE_TEST_SUITE_P(Languages, PassPanel,
                         ::testing::Values(Said{false, "Black (1P) has no move"},
                                           Said{true, "黒（1P）は打てる所がありません"}),
                         [](const auto& info) {
                           return std::string(info.param.japanese ? "ja" : "en");
                         });

}  // namespace
}  // namespace reversi::testing_env
