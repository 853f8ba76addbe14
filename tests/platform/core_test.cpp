// Objects, components, templates, finding, activation, deferred destruction, handles.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"

using namespace platform;

namespace {

// Checks the object model through its visible effects: which hooks run when, what a search finds,
// when a handle goes empty and when memory is freed. Recorder appends its tag and the hook's name
// to a list owned by the test, so the order of calls can be compared as text. That list is
// declared before the engine, because components may still write to it while the engine is torn
// down. Marker carries a number by which a found component is recognised.
struct Recorder : Component {
  std::vector<std::string>* log;
  std::string tag;
  Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  void Awake() override { log->push_back(tag + ":Awake"); }
  void Start() override { log->push_back(tag + ":Start"); }
  void Update() override { log->push_back(tag + ":Update"); }
  void OnApplicationPause(bool p) override { log->push_back(tag + (p ? ":Pause" : ":Resume")); }
  void OnDestroy() override { log->push_back(tag + ":Destroy"); }
};

struct Marker : Component {
  int value = 0;
};

TEST(Core, HooksRunInOrder) {
  std::vector<std::string> log;
  Engine e;
  GameObject* o = e.CreateObject("A");
  o->AddComponent<Recorder>(&log, "a");
  // Awake runs inside AddComponent when the object is active, while Start waits for the next step
  // and comes right before the first Update.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake"}));
  e.Step(1 / 60.0);
  e.Step(1 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:Start", "a:Update", "a:Update"}));
  e.SetPaused(true);
  e.SetPaused(false);
  o->Destroy();
  // Destroy only marks the object, so the last entry is still the resume until a step has run.
  EXPECT_EQ(log.back(), "a:Resume");
  e.Step(1 / 60.0);
  EXPECT_EQ(log.back(), "a:Destroy");
}

TEST(Core, InactiveObjectsAwakeWhenActivated) {
  std::vector<std::string> log;
  Engine e;
  GameObject* o = e.CreateObject("A");
  o->SetActive(false);
  // On an inactive object Awake is held back, and steps do not run the other hooks either.
  o->AddComponent<Recorder>(&log, "a");
  e.Step(0.1);
  EXPECT_TRUE(log.empty());
  o->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake"}));
  e.Step(0.1);
  // Awake from the activation, then Start and Update from this one step.
  EXPECT_EQ(log.size(), 3u);
}

TEST(Core, TemplatesAwakeAfterTheWholeTreeIsBuilt) {
  Engine e;
  struct Reader : Component {
    // Tells the failures apart: -1 means Awake did not run, -2 that the child had no Marker yet.
    int seen = -1;
    void Awake() override {
      auto* m = object().FindChild("child")->GetComponent<Marker>();
      seen = m ? m->value : -2;
    }
  };
  Template t{"Thing", [](GameObject& o) {
               // Added before the child exists, so reading 7 proves that Awake waits until the
               // builder has finished.
               o.AddComponent<Reader>();
               GameObject* c = o.engine().CreateObject("child", &o);
               c->AddComponent<Marker>()->value = 7;
             }};
  GameObject* a = e.Instantiate(t);
  EXPECT_EQ(a->name(), "Thing(Clone)");
  EXPECT_EQ(a->GetComponent<Reader>()->seen, 7);
}

TEST(Core, FindByNameAndType) {
  Engine e;
  GameObject* a = e.CreateObject("A");
  GameObject* b = e.CreateObject("B", a);
  b->AddComponent<Marker>()->value = 3;
  EXPECT_EQ(e.Find("B"), b);
  EXPECT_EQ(a->FindChild("B"), b);
  EXPECT_EQ(e.FindObjectOfType<Marker>()->value, 3);
  // Switching off the parent also hides the child's component from the plain search; passing true
  // includes inactive objects.
  a->SetActive(false);
  EXPECT_EQ(e.FindObjectOfType<Marker>(), nullptr);
  EXPECT_NE(e.FindObjectOfType<Marker>(true), nullptr);
  a->SetActive(true);
  b->Destroy();
  EXPECT_EQ(e.Find("B"), nullptr);
  EXPECT_EQ(e.FindObjectOfType<Marker>(), nullptr);
}

TEST(Core, DestroyedReadsAsAbsentAtOnceAndIsFreedAtFrameEnd) {
  std::vector<std::string> log;
  Engine e;
  GameObject* a = e.CreateObject("A");
  GameObject* c = e.CreateObject("C", a);
  auto* rec = c->AddComponent<Recorder>(&log, "c");
  Handle<GameObject> ha(a), hc(c);
  Handle<Recorder> hr(rec);
  // Destroying the parent empties the handles to its child and to the child's component as well.
  a->Destroy();
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  EXPECT_EQ(c->name(), "C");  // memory still there this frame
  EXPECT_EQ(log.back(), "c:Awake");
  e.Step(0.1);
  EXPECT_EQ(log.back(), "c:Destroy");
  EXPECT_EQ(e.activeScene()->rootCount(), 0u);
}

TEST(Core, DestroyChildThenParentInOneFrame) {
  Engine e;
  GameObject* a = e.CreateObject("A");
  GameObject* c = e.CreateObject("C", a);
  c->Destroy();
  // The child is already marked when its parent takes it along; the frame end must cope with both
  // marks.
  a->Destroy();
  e.Step(0.1);
  EXPECT_EQ(e.activeScene()->rootCount(), 0u);
}

TEST(Core, DestroyComponentOnly) {
  Engine e;
  GameObject* a = e.CreateObject("A");
  auto* m = a->AddComponent<Marker>();
  Handle<Marker> h(m);
  // Takes only the component; the object that held it lives on.
  e.Destroy(m);
  EXPECT_FALSE(h);
  e.Step(0.1);
  EXPECT_EQ(a->GetComponent<Marker>(), nullptr);
  EXPECT_TRUE(a->IsAlive());
}

TEST(Core, DelayedDestructionCountsFrameTime) {
  Engine e;
  GameObject* a = e.CreateObject("A");
  Handle<GameObject> h(a);
  e.Destroy(a, 0.5);
  // 29 frames are about 0.483 s, short of the 0.5 s delay; the thirtieth reaches it.
  for (int i = 0; i < 29; ++i) e.Step(1 / 60.0);
  EXPECT_TRUE(h);
  e.Step(1 / 60.0);
  EXPECT_FALSE(h);
}

TEST(Core, ReparentKeepsWorldPlacement) {
  Engine e;
  GameObject* a = e.CreateObject("A");
  a->localPosition = {1, 2, 3};
  a->SetLocalEulerAngles({0, 90, 0});
  GameObject* b = e.CreateObject("B");
  b->localPosition = {5, 0, 0};
  // True keeps the place in the world, so b stays at (5, 0, 0) under a moved and turned parent.
  // False, used for c, keeps the local values: (1, 2, 3) plus the turned (0, 0, -1) gives (1, 2,
  // 2).
  b->SetParent(a, true);
  Vec3 p = b->position();
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.y, 0, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  GameObject* c = e.CreateObject("C");
  c->localPosition = {1, 0, 0};
  c->SetParent(a, false);
  EXPECT_NEAR(c->position().x, 1, 1e-5);
  EXPECT_NEAR(c->position().z, 2, 1e-5);  // (1,0,0) turned 90 about y is (0,0,-1)
  EXPECT_EQ(a->childCount(), 2u);
  // Without a parent the object becomes a root of the active scene again.
  b->SetParent(nullptr);
  EXPECT_EQ(a->childCount(), 1u);
  EXPECT_EQ(b->scene(), e.activeScene());
}

TEST(Core, EulerAnglesRoundTrip) {
  Quat q = Quat::Euler(30, 45, 60);
  Vec3 e = q.EulerAngles();
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
  Vec3 f = Quat::Euler(90, 0, 0) * Vec3{0, 0, 1};
  EXPECT_NEAR(f.y, -1, 1e-6);  // tilted 90 about x looks straight down
}

TEST(Core, RandomIsSeeded) {
  // Equal seeds must give equal sequences; the upper bound of Range is exclusive.
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 10);
    EXPECT_EQ(x, b.Range(0, 10));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Core, LogCapture) {
  // Must exist before the line is logged to catch it.
  LogCapture cap;
  Log::Info("Network not connect");
  EXPECT_TRUE(cap.Contains("Network not connect"));
  EXPECT_EQ(cap.lines().size(), 1u);
}

}  // namespace
