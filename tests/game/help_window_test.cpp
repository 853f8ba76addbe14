// The tactics help window of a match, reached by taps: its arrows turn the
// pages of the history, and the "?" button shows and hides it whatever the
// effects option, which still decides at the start and when it changes.
#include <gtest/gtest.h>

#include "game/state_probe.h"
#include "game_env.h"

namespace reversi::testing_env {
namespace {

class HelpWindow : public GameScreenTest {
 protected:
  nlohmann::ordered_json Help() { return game::StateProbe(e())["help"]; }
  int Page() { return Help()["page"]; }
  bool Visible() { return Help()["visible"]; }
};

TEST_F(HelpWindow, TheArrowsTurnThePagesAndShowOnlyWhereThereIsAPage) {
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\n" + PlayMoves(24, 30)));
  const int count = Help()["count"];
  ASSERT_GE(count, 3) << "tactics seen in 24 moves";
  EXPECT_EQ(Page(), count) << "the newest entry shows";
  EXPECT_EQ(e().Find("HelpNext"), nullptr) << "no page after the newest";
  ASSERT_TRUE(Script("tap-object HelpPrevious\nframes 2\n"));
  EXPECT_EQ(Page(), count - 1);
  ASSERT_TRUE(Script("tap-object HelpPrevious\nframes 2\n"));
  EXPECT_EQ(Page(), count - 2);
  ASSERT_TRUE(Script("tap-object HelpNext\nframes 2\n"));
  EXPECT_EQ(Page(), count - 1);
  for (int page = count - 1; page > 1; --page)
    ASSERT_TRUE(Script("tap-object HelpPrevious\nframes 2\n"));
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(e().Find("HelpPrevious"), nullptr) << "no page before the first";
  EXPECT_NE(e().Find("HelpNext"), nullptr);
}

struct Start {
  const char* name;
  bool effectOff;
};

class HelpButton : public HelpWindow, public ::testing::WithParamInterface<Start> {};

TEST_P(HelpButton, ShowsAndHidesTheWindowAndTheEffectsOptionStillDecidesWhenItChanges) {
  game::Option().SetIsEffectOff(GetParam().effectOff);
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  const bool shown = !GetParam().effectOff;
  EXPECT_EQ(Visible(), shown) << "the effects option decides at the start";
  ASSERT_TRUE(Script("tap-object HelpButton\nseconds 0.5\n"));
  EXPECT_EQ(Visible(), !shown);
  ASSERT_TRUE(Script("tap-object HelpButton\nseconds 0.5\n"));
  EXPECT_EQ(Visible(), shown);
  // The option changed in the match decides again.
  const std::string other = shown ? "Option_Game/EffectOff" : "Option_Game/EffectOn";
  ASSERT_TRUE(
      Script("tap-object Game/OptionButton\nwait-scene Option_Game 2\nframes 5\ntap-object " +
             other + "\nseconds 0.5\ntap-object Option_Game/BackButton\nframes 5\n"));
  EXPECT_EQ(Visible(), !shown);
}

INSTANTIATE_TEST_SUITE_P(Effects, HelpButton,
                         ::testing::Values(Start{"EffectsOn", false}, Start{"EffectsOff", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reversi::testing_env
