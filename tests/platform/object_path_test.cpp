// Objects named by script paths: the scene, then names from its roots down,
// where levels may be skipped; inactive objects and other scenes never match.
#include "platform/object_path.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

using namespace platform;

namespace {

class ObjectPaths : public ::testing::Test {
 protected:
  // Two dialogs with buttons of the same names, one of them hidden.
  void SetUp() override {
    e.RegisterScene("Game", [](Engine& en) {
      GameObject* ui = en.CreateObject("Ui");
      en.CreateObject("StopButton", ui);
      en.CreateObject("BackButton", ui)->SetActive(false);
    });
    e.RegisterScene("Option_Game", [](Engine& en) {
      GameObject* root = en.CreateObject("OptionDialog");
      GameObject* hint = en.CreateObject("Hint", root);
      en.CreateObject("On", hint);
      GameObject* effect = en.CreateObject("Effect", root);
      en.CreateObject("On", effect);
      en.CreateObject("StopButton", root);
      en.CreateObject("BackButton", root);
    });
    ASSERT_TRUE(e.LoadSceneNow("Game"));
    ASSERT_TRUE(e.LoadSceneNow("Option_Game", LoadMode::Additive));
  }
  Engine e;
};

TEST_F(ObjectPaths, NamePathsByTheirSceneAndAncestors) {
  struct Case {
    const char* path;
    const char* scene;   // of the object found, or null for none
    const char* parent;  // its parent's name
  } cases[] = {
      {"StopButton", "Game", "Ui"},  // a plain name: the first active one, as before
      {"Game/StopButton", "Game", "Ui"},
      {"Option_Game/StopButton", "Option_Game", "OptionDialog"},
      {"Option_Game/OptionDialog/StopButton", "Option_Game", "OptionDialog"},
      {"BackButton", "Option_Game", "OptionDialog"},  // the game's own is inactive
      {"Game/BackButton", nullptr, nullptr},
      {"Option_Game/Hint/On", "Option_Game", "Hint"},
      {"Option_Game/Effect/On", "Option_Game", "Effect"},
      {"Option_Game/OptionDialog/Effect/On", "Option_Game", "Effect"},
      {"Option_Game/On/Hint", nullptr, nullptr},  // the order matters
      {"Option_Game/Ui/StopButton", nullptr, nullptr},
      {"Stop/BackButton", nullptr, nullptr},  // not loaded
      {"Option_Game/", nullptr, nullptr},
      {"Option_Game//On", nullptr, nullptr},
      {"Option_Game", nullptr, nullptr},  // a scene is no object
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    GameObject* found = FindByPath(e, c.path);
    if (!c.scene) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    ASSERT_NE(found->parent(), nullptr);
    EXPECT_EQ(found->parent()->name(), c.parent);
    EXPECT_EQ(found->root(), FindByPath(e, std::string(c.scene) + "/" + found->root()->name()));
  }
}

}  // namespace
