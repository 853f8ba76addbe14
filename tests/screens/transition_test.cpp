// Scene transitions: the fade, the removal of dialogs, and the three
// transitions with the pressed button moved under "tmp" and the
// advertisement shown and closed before the next screen.
#include <gtest/gtest.h>

#include "fake_covered.h"
#include "holders/flg_retry.h"
#include "screens/scene_fade.h"
#include "screens/scene_names.h"
#include "screens/scene_unload.h"
#include "screens/slide_in_out.h"
#include "screens/ss6_button.h"
#include "screens/transitions.h"
#include "widget_env.h"

namespace reversi {
namespace {

using namespace screens;
using testing_env::ProgramTest;

// The parameter is the frame step in seconds, so the same fade is timed at 30, 60 and 144 frames
// per second.
class FadeRates : public ProgramTest, public ::testing::WithParamInterface<double> {};

TEST_P(FadeRates, AFadeLastsOneSecondWhateverTheFrameRate) {
  const double dt = GetParam();
  SceneFade* fade = CreateSceneFade(e(), platform::Color::Rgb(0x000000))->GetComponent<SceneFade>();
  for (int kind = 0; kind < 2; ++kind) {
    // One SceneFade runs both directions in turn. The fade-out starts only after the fade-in has
    // been seen to finish, so the second pass also shows that a used fade can be started again.
    platform::SequenceHandle h = fade->StartSequence(kind == 0 ? fade->FadeIn() : fade->FadeOut());
    double elapsed = 0;
    // The small margin absorbs rounding in the summed steps. Sixty additions of 1/60 can end just
    // below 1.0, and without the margin the loop would go round once more and expect an animation
    // that has already ended.
    while (elapsed < 1.0 - 1e-9) {
      EXPECT_TRUE(fade->IsAnimating()) << "after " << elapsed << " s";
      e().Step(dt);
      elapsed += dt;
    }
    EXPECT_FALSE(fade->IsAnimating());
    EXPECT_TRUE(h.IsDone());
  }
}

INSTANTIATE_TEST_SUITE_P(All, FadeRates, ::testing::Values(1 / 30.0, 1 / 60.0, 1 / 144.0));

TEST_F(ProgramTest, AfterAFadeOutTheScreenStaysCoveredAndTakesNoTouches) {
  bool touched = false;
  platform::GameObject* below = e().CreateObject("OnStart");
  below->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas,
                                           platform::Vec2{200, 80});
  below->AddComponent<platform::Button>()->onClick.AddListener([&] { touched = true; });
  SceneFade* fade = CreateSceneFade(e(), platform::Color::Rgb(0x000000))->GetComponent<SceneFade>();
  fade->StartSequence(fade->FadeIn());
  Frames(70);
  EXPECT_FALSE(fade->fade->enabled) << "a finished fade-in uncovers the screen";
  fade->StartSequence(fade->FadeOut());
  // Thirty frames are half of the one-second fade, so the alpha should be near 0.5. The tolerance
  // of 0.02 is a little more than one frame's change of 1/60.
  Frames(30);
  EXPECT_NEAR(fade->fade->color.a, 0.5f, 0.02f);
  // Running far past the end shows that the covering picture holds its final state and is not
  // switched off, as it is after a fade-in.
  Frames(300);
  EXPECT_TRUE(fade->fade->enabled);
  EXPECT_FLOAT_EQ(fade->fade->color.a, 1);
  Tap("OnStart");
  EXPECT_FALSE(touched);
}

class Unloading : public ProgramTest {
 protected:
  // The fake screen counts how often it is uncovered, so a test can tell exactly one call from
  // none or several.
  FakeCovered* Screen(CoveredScreen::Kind k, const char* name) {
    return e().CreateObject(name)->AddComponent<FakeCovered>(k);
  }
  // SceneUnload sits on the root and the panel is its child, so removing the dialog means removing
  // the root with everything under it.
  SceneUnload* Dialog(const char* name) {
    platform::GameObject* root = e().CreateObject(name);
    e().CreateObject("Panel", root);
    return root->AddComponent<SceneUnload>();
  }
};

TEST_F(Unloading, UnloadRemovesTheDialogAndUncoversTheTitleAndTheGameScreen) {
  FakeCovered* title = Screen(CoveredScreen::Kind::TITLE, "Title");
  FakeCovered* game = Screen(CoveredScreen::Kind::GAME, "Game");
  FakeCovered* option = Screen(CoveredScreen::Kind::OPTION_DIALOG, "Option");
  Dialog(scene::OPTION_GAME)->Unload();
  Frames(1);
  EXPECT_FALSE(Shown(scene::OPTION_GAME));
  EXPECT_EQ(title->uncovered, 1);
  EXPECT_EQ(game->uncovered, 1);
  // Unload leaves the option dialog alone. Uncovering that one belongs to UnloadDialog, which the
  // next test covers.
  EXPECT_EQ(option->uncovered, 0);
}

TEST_F(Unloading, UnloadDialogUncoversTheOptionDialogWhenPresentElseTheGameScreen) {
  FakeCovered* game = Screen(CoveredScreen::Kind::GAME, "Game");
  FakeCovered* option = Screen(CoveredScreen::Kind::OPTION_DIALOG, "Option");
  Dialog(scene::STOP)->UnloadDialog();
  Frames(1);
  EXPECT_FALSE(Shown(scene::STOP));
  EXPECT_EQ(option->uncovered, 1);
  EXPECT_EQ(game->uncovered, 0);
  // With the option dialog gone, a second dialog of the same name has to fall back to the game
  // screen. The game's count was still 0 before this, so the 1 below comes from the fallback
  // alone.
  option->object().Destroy();
  Dialog(scene::STOP)->UnloadDialog();
  Frames(1);
  EXPECT_EQ(game->uncovered, 1);
}

TEST_F(Unloading, TheSceneNamesAreExact) {
  EXPECT_STREQ(scene::OPTION_TITLE, "Option_Title");
  EXPECT_STREQ(scene::CONNECTION_ERROR, "ConnectionError");
  EXPECT_STREQ(scene::SIGNIN_ERROR, "SigninError");
  EXPECT_STREQ(scene::TEMPORARY, "tmp");
}

// Full screens and dialogs with the program's managers, as the screens build them.
class Transitions : public ProgramTest {
 protected:
  // The managers and all three scenes must exist before the game scene is loaded, because the
  // transitions look up the managers and load the scenes by name. Starting the advertisement
  // manager here also lets it fetch an advertisement before a test needs one.
  void SetUp() override {
    CreateNetworkManager();
    online::AdManager* ads = CreateAdManager();
    ads->StartSequence(ads->Initialize());
    auto screen = [](const char* name) {
      // The builder runs long after this helper has returned, so it copies the name pointer. That
      // is enough because the names passed in are constants that outlive the fixture.
      return [name](platform::Engine& en) {
        en.CreateObject(std::string(name) + "Root");
        CreateSceneFade(en, platform::Color::Rgb(0x000000));
      };
    };
    e().RegisterScene(scene::TITLE, screen(scene::TITLE));
    e().RegisterScene(scene::GAME, [](platform::Engine& en) {
      CreateSceneFade(en, platform::Color::Rgb(0x000000));
      platform::GameObject* dialog = en.CreateObject("ResultRoot");
      en.CreateObject("OnRetry", dialog)->AddComponent<SS6Button>();
    });
    e().RegisterScene(scene::SETTING, [](platform::Engine& en) {
      platform::GameObject* root = en.CreateObject("SettingRoot");
      auto* slide = root->AddComponent<SlideInOut>();
      slide->slide = en.CreateObject("Panel", root);
      slide->scene = root;
    });
    e().LoadSceneNow(scene::GAME);
    Frames(1);
  }
  SS6Button* PressedButton() { return e().Find("OnRetry")->GetComponent<SS6Button>(); }
  // Runs frames until the advertisement shows (it follows the one-second fade).
  void UntilTheAdvertisement() {
    // The loop is capped at 120 frames, twice the length of the fade, so an advertisement that
    // never appears fails the test instead of hanging it.
    for (int i = 0; i < 120 && !Shown("HouseAd"); ++i) Frames(1);
    ASSERT_TRUE(Shown("HouseAd"));
  }
};

TEST_F(Transitions, FadeAndReplaceLoadsTheNextScreenAfterTheFade) {
  SceneFade* fade = SceneFade::Instance();
  fade->StartSequence(FadeAndReplace(scene::TITLE));
  // After 59 frames the one-second fade is still running and the old screen must remain. Two more
  // frames take it past the end and leave room for the load itself.
  Frames(59);
  EXPECT_TRUE(e().IsSceneLoaded(scene::GAME));
  Frames(2);
  EXPECT_TRUE(e().IsSceneLoaded(scene::TITLE));
  EXPECT_FALSE(e().IsSceneLoaded(scene::GAME));
}

TEST_F(Transitions, TheAdvertisementIsShownAndClosedBeforeTheNextScreen) {
  platform::GameObject* dialog = e().Find("ResultRoot");
  SS6Button* button = PressedButton();
  FadeAdAndReplace(*button, scene::TITLE, true, "SS6ButtonGame : ShowInterstitialAd");
  // No frame has run since the call, so the button must already have been moved. Its parent "tmp"
  // is also its root, which puts it outside the dialog and lets it outlive the dialog's removal
  // below.
  ASSERT_NE(button->object().parent(), nullptr);
  EXPECT_EQ(button->object().parent()->name(), "tmp");
  EXPECT_EQ(button->object().root(), button->object().parent());
  dialog->Destroy();  // the dialog that held the button goes away; the transition goes on
  EXPECT_FALSE(Shown("HouseAd")) << "the advertisement follows the fade-out";
  UntilTheAdvertisement();
  EXPECT_TRUE(log.Contains("SS6ButtonGame : ShowInterstitialAd"));
  // Two more seconds pass without a tap. The replacement waits for the close event and not for a
  // timer.
  Frames(120);
  EXPECT_TRUE(e().IsSceneLoaded(scene::GAME)) << "the next screen waits for the close";
  Tap("CloseAd");
  Frames(1);
  EXPECT_TRUE(e().IsSceneLoaded(scene::TITLE));
  EXPECT_FALSE(Shown("tmp"));
}

TEST_F(Transitions, WithoutAnAdvertisementTheNextScreenFollowsTheFade) {
  FadeAdAndReplace(*PressedButton(), scene::GAME, false, "unused");
  Frames(62);
  EXPECT_FALSE(Shown("HouseAd"));
  EXPECT_FALSE(log.Contains("unused"));
  EXPECT_TRUE(Shown("GameRoot") || e().IsSceneLoaded(scene::GAME));
  EXPECT_FALSE(Shown("tmp")) << "the old screen went with its button";
}

TEST_F(Transitions, AFailedAdvertisementDoesNotHoldTheNextScreen) {
  // The failure is set before the advance advertisement is dropped, so that any request made
  // afterwards meets it.
  services::CurrentBehaviour().ad = services::AdBehaviour::FAIL;
  online::AdManager* ads = online::AdManager::Instance();
  ads->interstitial->Destroy();  // the one loaded in advance is gone; the new request fails
  ads->interstitial.reset();
  FadeAdAndReplace(*PressedButton(), scene::TITLE, true, "SS6ButtonGame : ShowInterstitialAd");
  // Nobody taps here. The fade takes about 60 frames, and the rest is for the request to fail and
  // the title to load.
  Frames(70);
  EXPECT_TRUE(log.Contains("HandleFailedToReceiveAd"));
  EXPECT_TRUE(e().IsSceneLoaded(scene::TITLE));
}

TEST_F(Transitions, RetryShowsTheTitleWithTheSettingDialogInPlace) {
  SS6Button* button = PressedButton();
  RetryAgainstComputer(*button, true, "SS6ButtonGame : ShowInterstitialAd");
  // The flag is raised by the call itself, well before the setting dialog exists to read it.
  EXPECT_TRUE(holders::FlgRetry::Instance()->flgRetry);
  platform::GameObject* tmp = e().Find("tmp");
  ASSERT_NE(tmp, nullptr);
  // The title replaces the loaded scenes, so "tmp" has to live in a persistent scene. Otherwise
  // the button running the transition would be removed before the setting dialog was added.
  EXPECT_TRUE(tmp->scene()->persistent());
  EXPECT_EQ(button->object().parent(), tmp);
  UntilTheAdvertisement();
  Tap("CloseAd");
  Frames(1);
  EXPECT_TRUE(e().IsSceneLoaded(scene::TITLE));
  EXPECT_TRUE(e().IsSceneLoaded(scene::SETTING));
  EXPECT_FALSE(Shown("tmp"));
  // The dialog reads the flag on a frame of its own after loading, so its position and the cleared
  // flag are checked one frame later than the scenes.
  Frames(1);
  EXPECT_FALSE(holders::FlgRetry::Instance()->flgRetry) << "the setting dialog cleared it";
  EXPECT_FLOAT_EQ(e().Find("Panel")->localPosition.x, 0) << "shown in place, without sliding";
}

}  // namespace
}  // namespace reversi
