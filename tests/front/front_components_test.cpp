// The front screens' components in a fresh program: the button pattern of
// the title's handlers against the terms button, the retry into the setting
// dialog, the option dialog's set-up and the error dialogs' missing parts.
#include <gtest/gtest.h>

#include "../online/online_env.h"
#include "front/error_managers.h"
#include "front/front_scenes.h"
#include "front/setting_manager.h"
#include "front/ss6_button_terms.h"
#include "front/ss6_button_title.h"
#include "front/title_manager.h"
#include "holders/flg_retry.h"
#include "screens/scene_names.h"
#include "screens/slide_in_out.h"

namespace reversi {
namespace {

using namespace front;
using screens::SlideInOut;
namespace scene = screens::scene;

class Front : public testing_env::ProgramTest {
 protected:
  Front() {
    RegisterFrontScenes(e());
    EnsurePersistentServices(e());
  }
  // The title, its opening cut short, with the buttons taking touches.
  void OpenTitle() {
    e().LoadSceneNow(scene::TITLE);
    Frames(2);
    TapScreen({270, 940});
    Frames(10);
    ASSERT_EQ(TitleManager::Instance()->state, TitleManager::State::ACTIVE);
    Frames(50);  // the fade-in is over
  }
  template <class T>
  T* On(const std::string& objectName) {
    platform::GameObject* o = e().Find(objectName);
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool Loaded(const char* name) { return e().IsSceneLoaded(name); }
};

TEST_F(Front, TitleHandlersActOnlyAfterAPressWhileTheTermsButtonActsOnAnyCall) {
  OpenTitle();
  auto* vsAI = On<SS6ButtonTitle>("VsAIButton");
  ASSERT_NE(vsAI, nullptr);
  vsAI->OnVsAI();
  vsAI->OnRecord();
  Frames(1);
  EXPECT_FALSE(Loaded(scene::SETTING));
  EXPECT_FALSE(Loaded(scene::RECORD));
  EXPECT_FALSE(TitleManager::Instance()->filter->IsOn());
  vsAI->PushSmall();
  vsAI->OnVsAI();
  vsAI->OnVsAI();  // a second release without a press
  Frames(1);
  EXPECT_TRUE(Loaded(scene::SETTING));
  EXPECT_EQ(e().GetScene(scene::SETTING)->rootCount(), 1u);
  EXPECT_TRUE(TitleManager::Instance()->filter->IsOn());

  holders::OptionHolder::Instance()->SetIsDecideTerms(false);
  auto* terms = e().CreateObject("Terms")->AddComponent<SS6ButtonTerms>();
  terms->OnStart();  // not pressed: nothing
  EXPECT_FALSE(holders::OptionHolder::Instance()->IsDecideTerms());
  terms->OnDecide();  // not pressed either, and yet it acts
  EXPECT_TRUE(holders::OptionHolder::Instance()->IsDecideTerms());
  data::SaveManager files(dataDir(), [] { return false; });
  EXPECT_TRUE(files.LoadOptionData().isDecideTerms);
  Frames(65);
  EXPECT_TRUE(Loaded(scene::TITLE));
}

TEST_F(Front, ARetryShowsTheSettingDialogInPlaceWithTheLastChoicesOverAnUnskippableLogo) {
  holders::SettingHolder::Instance()->SetAILevel(7);
  holders::SettingHolder::Instance()->ChangeLater();
  holders::FlgRetry::Instance()->flgRetry = true;
  e().LoadSceneNow(scene::TITLE);
  e().LoadSceneNow(scene::SETTING, platform::LoadMode::Additive);
  Frames(1);
  EXPECT_FALSE(holders::FlgRetry::Instance()->flgRetry) << "cleared by the dialog shown in place";
  platform::GameObject* panel = e().Find("SettingDialog")->FindChild("Slide");
  EXPECT_FLOAT_EQ(panel->localPosition.x, 0);
  EXPECT_TRUE(TitleManager::Instance()->filter->IsOn());
  auto* level7 = On<platform::Toggle>("Level7");
  EXPECT_TRUE(level7->isOn());
  EXPECT_FALSE(level7->interactable);
  EXPECT_FALSE(On<platform::Toggle>("Level1")->isOn());
  EXPECT_TRUE(On<platform::Toggle>("Second")->isOn());
  EXPECT_FALSE(On<platform::Toggle>("First")->isOn());
  Frames(60);     // the title's fade-in covers the dialog too
  Tap("Level3");  // a touch on the dialog does not cut the logo short
  EXPECT_EQ(TitleManager::Instance()->state, TitleManager::State::LOGO);
  EXPECT_EQ(holders::SettingHolder::Instance()->AILevel(), 3);
  EXPECT_FALSE(level7->isOn());
}

TEST_F(Front, TheOptionDialogShowsTheOptionsAndAppliesThemAtOnceWithoutSaving) {
  holders::OptionHolder& options = *holders::OptionHolder::Instance();
  options.SetIsBGMOff(true);
  options.SetIsLanguageJapanese(false);
  options.SetAngleNo(7);  // outside the three choices: shown as the 0-degree view
  OpenTitle();
  Tap("OptionButton");
  Frames(2);
  ASSERT_TRUE(Loaded(scene::OPTION_TITLE));
  platform::GameObject* music = e().Find("BGM");
  EXPECT_FALSE(music->FindChild("On")->GetComponent<platform::Toggle>()->isOn());
  EXPECT_TRUE(music->FindChild("Off")->GetComponent<platform::Toggle>()->isOn());
  EXPECT_TRUE(On<platform::Toggle>("Angle2")->isOn());
  EXPECT_EQ(options.AngleNo(), 7) << "the stored angle is kept";
  EXPECT_TRUE(On<platform::Toggle>("English")->isOn());
  ASSERT_TRUE(services::SoundManager::Instance()->bgmSource->mute);

  Frames(15);  // slid in
  platform::GameObject* on = music->FindChild("On");
  TapScreen(on->GetComponent<platform::TouchArea>()->ScreenCenter());
  EXPECT_FALSE(options.IsBGMOff());
  EXPECT_FALSE(services::SoundManager::Instance()->bgmSource->mute);
  data::SaveManager files(dataDir(), [] { return false; });
  EXPECT_FALSE(std::filesystem::exists(files.PathOf(data::SaveManager::OPTION_FILE)));
  e().SetPaused(true);
  EXPECT_FALSE(files.LoadOptionData().isBGMOff);
}

TEST_F(Front, TheConnectionErrorDialogLogsEachMissingPartAndSetsUpTheRest) {
  holders::OptionHolder::Instance()->SetIsLanguageJapanese(false);
  e().LoadSceneNow(scene::CONNECTION_ERROR, platform::LoadMode::Additive);
  auto* manager = ConnectionErrorManager::Instance();
  ASSERT_NE(manager, nullptr);
  platform::GameObject* gone = e().CreateObject("Gone");
  manager->button.insert(manager->button.begin(), nullptr);
  manager->jpObjects.emplace_back(gone);
  manager->enObjects.emplace_back(gone);
  gone->Destroy();
  Frames(1);
  for (const char* line :
       {"connection error back button is null", "connection error jpObject is null",
        "connection error enObject is null"})
    EXPECT_TRUE(log.Contains(line)) << line;
  EXPECT_EQ(manager->state, ConnectionErrorManager::State::ACTIVE);
  EXPECT_TRUE(manager->button[1]->root->visible());
  EXPECT_TRUE(e().Find("HeadingEn"));
  EXPECT_FALSE(e().Find("HeadingJp"));
}

// Every front scene builds from its layout without a fault (a handler,
// picture, text key or theme name that does not exist is logged by the loader).
TEST_F(Front, EveryFrontSceneBuildsFromItsLayoutWithoutAFault) {
  for (const char* name :
       {scene::SPLASH, scene::TERMS, scene::TITLE, scene::SETTING, scene::OPTION_TITLE,
        scene::RECORD, scene::GAMES, scene::CONNECTION_ERROR, scene::SIGNIN_ERROR}) {
    platform::LogCapture log;
    ASSERT_TRUE(e().LoadSceneNow(name)) << name;
    Frames(2);
    for (const std::string& line : log.lines())
      EXPECT_EQ(line.rfind("layout ", 0), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace reversi
