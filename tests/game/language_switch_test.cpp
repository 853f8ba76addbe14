// The language switched in the middle of a match: every text on the screen
// follows at once, the help window's panel too.
#include <gtest/gtest.h>

#include "game/tactics_help_manager.h"
#include "game/tactics_text_panel.h"
#include "game_env.h"

namespace reversi::testing_env {
namespace {

// Plays against the computer until a tactic is explained, then switches the language three times
// through the options opened over the game. After each switch it scans the engine's objects for
// any still drawn in the other language, first with the options open and again after they close.
// The help panel's tactic name is compared with one built from the tactic noted before the first
// switch, so the explained tactic must stay the same throughout.
class LanguageSwitch : public GameScreenTest {
 protected:
  // The objects of one language still shown: named ...Jp or ...En, not hidden.
  std::vector<std::string> Shown(const std::string& suffix) {
    std::vector<std::string> shown;
    e().ForEachObject([&](platform::GameObject& o) {
      const std::string& n = o.name();
      if (n.size() < 2 || n.substr(n.size() - 2) != suffix) return;
      auto* anim = o.GetComponent<platform::AnimationRoot>();
      auto* text = o.GetComponent<platform::Text>();
      // An object with an AnimationRoot is judged by its two hide flags alone. Without one it
      // needs an enabled Text, and an object with neither counts as not drawn.
      const bool drawn = anim ? !anim->hidden && !anim->forceHidden : text && text->enabled;
      if (drawn) shown.push_back(n);
    });
    return shown;
  }
  std::string PanelName() {
    return game::TacticsHelpManager::Instance()->current()->text().tactics.text;
  }
};

TEST_F(LanguageSwitch, EveryTextFollowsAtOnce) {
  StartMatch("ai", 1, "player");
  ASSERT_TRUE(Script("wait-idle 30\n" + PlayMoves(6)));
  ASSERT_NE(game::TacticsHelpManager::Instance()->current(), nullptr) << "a tactic is explained";
  const tactics::TacticsList::TacticsInfo shown =
      game::TacticsListComponent::Instance()->list.GetCurrentTacticsInfo();
  const struct {
    const char* choice;
    bool japanese;
    const char* other;
  } steps[] = {
      {"LanguageOn", true, "En"}, {"LanguageOff", false, "Jp"}, {"LanguageOn", true, "En"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.choice);
    // One frame passes after the language is tapped, so a text that follows later than that fails
    // the check below.
    ASSERT_TRUE(
        Script(std::string("tap-object Game/OptionButton\nwait-scene Option_Game 2\nframes 3\n") +
               "tap-object Option_Game/" + step.choice + "\nframes 1\n"));
    EXPECT_EQ(Shown(step.other), std::vector<std::string>{}) << "over the options";
    ASSERT_TRUE(Script("tap-object Option_Game/BackButton\nframes 3\n"));
    EXPECT_EQ(Shown(step.other), std::vector<std::string>{});
    tactics::TacticsText expected;
    expected.SetTacticsText(shown, step.japanese);
    EXPECT_EQ(PanelName(), expected.tactics.text);
  }
}

}  // namespace
}  // namespace reversi::testing_env
