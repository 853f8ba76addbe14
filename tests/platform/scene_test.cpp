// Scenes by exact name: replace, add, unload by name or by destroying the
// root, objects that survive loads, background loads held back.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"

using namespace platform;

namespace {

// Loads, adds and unloads small registered scenes and checks which are present before and after a
// frame. Each scene builds one root carrying a Tag, which writes its Awake and OnDestroy to a log
// shared through the fixture, so the order of events across scenes can be compared. LoadSceneNow
// acts at once, while LoadScene, UnloadScene and Destroy are followed by a Step before their
// effect is checked.
struct Tag : Component {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Awake() override {
    if (log) log->push_back(name + ":Awake");
  }
  void OnDestroy() override {
    if (log) log->push_back(name + ":Destroy");
  }
};

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::string n : {"Title", "Game", "Setting", "Result"}) {
      // The builder is kept and run at load time, so it copies the name instead of referring to
      // the loop variable.
      e.RegisterScene(n, [this, n](Engine& en) {
        GameObject* root = en.CreateObject(n + "Root");
        auto* t = root->AddComponent<Tag>();
        // Awake has to run after the builder has set these fields: with a null log it would record
        // nothing.
        t->log = &log;
        t->name = n;
      });
    }
  }
  std::vector<std::string> log;  // outlives the engine, whose end destroys every object
  Engine e;
  double dt = 1 / 60.0;
};

// The old scene is destroyed before the new one wakes, so their objects never overlap in the log.
TEST_F(Scenes, LoadReplacesAtTheEndOfTheFrame) {
  ASSERT_TRUE(e.LoadSceneNow("Title"));
  EXPECT_TRUE(e.IsSceneLoaded("Title"));
  e.LoadScene("Game");
  EXPECT_TRUE(e.IsSceneLoaded("Title"));  // not yet
  e.Step(dt);
  EXPECT_FALSE(e.IsSceneLoaded("Title"));
  EXPECT_TRUE(e.IsSceneLoaded("Game"));
  EXPECT_EQ(e.activeScene()->name(), "Game");
  EXPECT_EQ(log, (std::vector<std::string>{"Title:Awake", "Title:Destroy", "Game:Awake"}));
}

// A name differing only in case loads nothing and is reported in the log.
TEST_F(Scenes, NamesAreExact) {
  LogCapture cap;
  e.LoadScene("title");
  e.Step(dt);
  EXPECT_FALSE(e.IsSceneLoaded("title"));
  EXPECT_TRUE(cap.Contains("no scene registered under the name \"title\""));
}

TEST_F(Scenes, AddOnTopAndUnloadByName) {
  e.LoadSceneNow("Title");
  e.LoadScene("Setting", LoadMode::Additive);
  e.Step(dt);
  EXPECT_TRUE(e.IsSceneLoaded("Title"));
  EXPECT_TRUE(e.IsSceneLoaded("Setting"));
  // Adding a scene does not make it the active one.
  EXPECT_EQ(e.activeScene()->name(), "Title");
  e.UnloadScene("Setting");
  e.Step(dt);
  EXPECT_FALSE(e.IsSceneLoaded("Setting"));
  EXPECT_TRUE(e.IsSceneLoaded("Title"));
}

TEST_F(Scenes, DestroyingTheRootRemovesADialog) {
  e.LoadSceneNow("Game");
  e.LoadSceneNow("Result", LoadMode::Additive);
  ASSERT_TRUE(e.IsSceneLoaded("Result"));
  // The dialog's scene has this single root, so destroying it leaves the scene empty and it counts
  // as unloaded.
  e.Find("ResultRoot")->Destroy();
  e.Step(dt);
  EXPECT_FALSE(e.IsSceneLoaded("Result"));
  EXPECT_TRUE(e.IsSceneLoaded("Game"));
}

TEST_F(Scenes, ReplacingRemovesDialogsToo) {
  e.LoadSceneNow("Title");
  e.LoadSceneNow("Setting", LoadMode::Additive);
  // A load without the additive mode clears every loaded scene, not just the active one.
  e.LoadScene("Game");
  e.Step(dt);
  EXPECT_EQ(e.loadedScenes().size(), 1u);
  EXPECT_TRUE(e.IsSceneLoaded("Game"));
}

TEST_F(Scenes, SurvivorsStayAcrossLoads) {
  e.LoadSceneNow("Title");
  GameObject* keep = e.CreateObject("DataObject");
  keep->DontDestroyOnLoad();
  GameObject* child = e.CreateObject("Child", keep);
  GameObject* lose = e.CreateObject("Temp");
  // Handles turn false when their object is gone, where the plain pointers would dangle.
  Handle<GameObject> hk(keep), hc(child), hl(lose);
  e.LoadScene("Game");
  e.Step(dt);
  // The child survives through its parent, without being marked itself.
  EXPECT_TRUE(hk);
  EXPECT_TRUE(hc);
  EXPECT_FALSE(hl);
  EXPECT_EQ(e.Find("DataObject"), keep);
  // A child detached from the survivor becomes part of the current screen.
  child->SetParent(nullptr);
  e.LoadScene("Title");
  e.Step(dt);
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hc);
}

// Ten frames are far more than the load needs, yet progress stays at 0.9 and the builder has not
// run, as the last log entry shows. Once activation is allowed, one step finishes the switch.
TEST_F(Scenes, BackgroundLoadHeldBack) {
  e.LoadSceneNow("Title");
  auto op = e.LoadSceneAsync("Game");
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) e.Step(dt);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_TRUE(e.IsSceneLoaded("Title"));
  EXPECT_FALSE(e.IsSceneLoaded("Game"));
  EXPECT_EQ(log.back(), "Title:Awake");
  op->allowSceneActivation = true;
  e.Step(dt);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->succeeded());
  EXPECT_TRUE(e.IsSceneLoaded("Game"));
  EXPECT_FALSE(e.IsSceneLoaded("Title"));
}

TEST_F(Scenes, NewObjectsGoToTheActiveScene) {
  e.LoadSceneNow("Game");
  e.LoadSceneNow("Result", LoadMode::Additive);
  GameObject* o = e.CreateObject("Loose");
  EXPECT_EQ(o->scene()->name(), "Game");
}

}  // namespace
