// The one-instance rules of SingletonComponent and SingletonData.
#include "services/singleton.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "services/sound_manager.h"

using namespace platform;
using namespace services;

namespace {

// Two minimal singletons, one a scene component and one a data holder, are taken through
// duplicates, scene loads, destruction and lost registration. Scenes A and B both hold a Manager,
// with id 1 or 2, so a test can tell whose copy Instance() returned. Registrations outlast a
// single engine, which is why the fixture clears them before each test.
struct Manager : SingletonComponent<Manager> {
  int id = 0;
  bool awoke = false;
  void Awake() override { awoke = true; }
};
struct Holder : SingletonData<Holder> {
  int value = 0;
};

class Singletons : public ::testing::Test {
 protected:
  void SetUp() override {
    Manager::ResetInstance();
    Holder::ResetInstance();
    for (std::string n : {"A", "B"})
      e.RegisterScene(n, [n](Engine& en) {
        en.CreateObject(n + "Manager")->AddComponent<Manager>()->id = n == "A" ? 1 : 2;
      });
  }
  Engine e;
};

TEST_F(Singletons, SecondCopyDestroysItsOwnObject) {
  GameObject* a = e.CreateObject("First");
  auto* m1 = a->AddComponent<Manager>();
  GameObject* b = e.CreateObject("Second");
  auto* m2 = b->AddComponent<Manager>();
  EXPECT_TRUE(m1->awoke);
  EXPECT_FALSE(m2->awoke);  // no Awake for the copy
  EXPECT_TRUE(b->destroyed());
  EXPECT_FALSE(a->destroyed());
  EXPECT_EQ(Manager::Instance(), m1);
  // The copy was marked destroyed at once; after this step Find no longer returns its object
  // either.
  e.Step(0.1);
  EXPECT_EQ(Manager::Instance(), m1);
  EXPECT_EQ(e.Find("Second"), nullptr);
}

TEST_F(Singletons, CheckInstanceRules) {
  auto* m1 = e.CreateObject("First")->AddComponent<Manager>();
  EXPECT_TRUE(m1->CheckInstance());  // the registered one
  // m1 stays alive but unregistered, so once m2 has registered, m1 counts as the second copy.
  Manager::ResetInstance();
  GameObject* o = e.CreateObject("Other");
  o->SetActive(false);  // not awoken yet: CheckInstance by hand
  auto* m2 = o->AddComponent<Manager>();
  EXPECT_TRUE(m2->CheckInstance());   // nothing registered: registers
  EXPECT_FALSE(m1->CheckInstance());  // a second copy: destroys its object
  EXPECT_TRUE(m1->gameObject()->destroyed());
}

TEST_F(Singletons, AbsentWhenNoneIsLoaded) { EXPECT_EQ(Manager::Instance(), nullptr); }

TEST_F(Singletons, ADestroyedInstanceReadsAsAbsentAndTheNewScreensCopyIsFound) {
  e.LoadSceneNow("A");
  ASSERT_NE(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance()->id, 1);
  e.LoadScene("B");
  // LoadScene takes effect in this step, unlike LoadSceneNow; A's manager goes and B's answers
  // with id 2.
  e.Step(0.1);
  ASSERT_NE(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance()->id, 2);
  e.Find("BManager")->Destroy();
  // No step in between: an instance marked as destroyed already reads as null.
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(Singletons, InstanceSearchesTheLoadedScenesWhenNothingIsRegistered) {
  e.LoadSceneNow("A");
  // Drops the registration but leaves the object in the scene, so the next Instance() has to find
  // it by searching.
  Manager::ResetInstance();
  ASSERT_NE(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance()->id, 1);
}

TEST_F(Singletons, DataHolderIsCreatedOnFirstUseAndSurvivesLoads) {
  e.LoadSceneNow("A");
  Holder* h = Holder::Instance();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->object().name(), "DataObject");
  // Belonging to the persistent scene is what lets the holder, and its value 5, outlive the load
  // of B below.
  EXPECT_EQ(h->object().scene(), e.persistentScene());
  h->value = 5;
  EXPECT_EQ(Holder::Instance(), h);
  e.LoadScene("B");
  e.Step(0.1);
  EXPECT_EQ(Holder::Instance(), h);
  EXPECT_EQ(Holder::Instance()->value, 5);
  // A holder that destroys itself is replaced by a fresh one on the next use.
  h->object().Destroy();
  Holder* h2 = Holder::Instance();
  EXPECT_NE(h2, nullptr);
  // The old holder had 5, so 0 proves a new object; comparing addresses would not, as memory can
  // be reused.
  EXPECT_EQ(h2->value, 0);
}

TEST_F(Singletons, SEBoxNamesItsObjectOnItsFirstFrame) {
  SEBox::ResetInstance();
  SEBox* box = SEBox::Instance();
  EXPECT_EQ(box->object().name(), "DataObject");
  // The holder is created as "DataObject" and takes its own name in its first frame, not at
  // creation.
  e.Step(0.1);
  EXPECT_EQ(box->object().name(), "SEBox");
}

}  // namespace
