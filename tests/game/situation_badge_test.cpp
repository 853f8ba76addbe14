// The "who is ahead" badge against the computer: beside the person's panel,
// worded from the person, in the language of the options only, and inside
// the area the dialogs cover.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ss6_situation.h"
#include "game_env.h"

namespace reversi::testing_env {
namespace {

struct BadgeCase {
  const char* name;
  bool japanese;
  float evaluation;  // the computer's: negative when the person leads
  const char* root;  // the badge shown
  int animation;
};

class SituationBadge : public GameScreenTest, public ::testing::WithParamInterface<BadgeCase> {
 protected:
  float CanvasY(const char* name) { return e().Find(name)->position().y; }
};

TEST_P(SituationBadge, StandsByThePersonInTheOptionsLanguage) {
  const BadgeCase& s = GetParam();
  game::Option().SetIsLanguageJapanese(s.japanese);
  StartMatch("ai", 1, "player");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  game::SS6Situation* badge = game::SS6Situation::Instance();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->shownRoot(), nullptr) << "nothing while even";
  badge->StartSequence(badge->SetSituation(s.evaluation));
  ASSERT_TRUE(Script("seconds 0.5\n"));
  platform::AnimationRoot* shown = badge->shownRoot();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->object().name(), s.root);
  EXPECT_EQ(shown->animation(), s.animation);
  const char* other = s.japanese ? "SituationEn" : "SituationJp";
  EXPECT_TRUE(e().Find(other)->GetComponent<platform::AnimationRoot>()->hidden)
      << "one language only";
  // Nearer the person's panel than the computer's, and within the result dialog's panel.
  const float y = shown->object().position().y;
  EXPECT_LT(std::abs(y - CanvasY("PlayerSide")), std::abs(y - CanvasY("OpponentSide")));
  EXPECT_LT(std::abs(y), 300.0f) << "under the dialogs' panels";
  // The other language at once.
  game::Option().SetIsLanguageJapanese(!s.japanese);
  ASSERT_TRUE(Script("frames 1\n"));
  EXPECT_EQ(badge->shownRoot()->object().name(), other);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SituationBadge,
    ::testing::Values(BadgeCase{"AheadEn", false, -40, "SituationEn", game::SS6Situation::WIN},
                      BadgeCase{"BehindEn", false, 40, "SituationEn", game::SS6Situation::LOSE},
                      BadgeCase{"AheadJa", true, -40, "SituationJp", game::SS6Situation::WIN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reversi::testing_env
