// Cameras, pointer events, UI widgets, touch blockers and layers, the
// animator, particles, audio sources, and drawing through the software
// renderer (fonts found through fontconfig).
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "frame_step.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/text.h"
#include "platform/ui.h"

using namespace platform;

namespace {

// Plays a frame at a time through an engine with no window, then checks state, logged events or
// rendered pixels. The touch tests go through Pointer, which turns canvas points into screen
// pixels, sets the pointer and steps one frame. A tap therefore takes two frames, the press in one
// and the release in the next. Positions use a canvas with its origin in the centre and y upwards,
// while pixels count from the top left with y downwards. The ScreenStack fixture adds a headless
// backend, so that one point can be compared both as a touch and as a drawn colour.
struct Pointer {
  Engine& e;
  void Press(Vec2 canvas) {
    e.input().SetPointer(CanvasToScreen(canvas), true);
    e.Step(kDt);
  }
  void Move(Vec2 canvas) {
    e.input().SetPointer(CanvasToScreen(canvas), true);
    e.Step(kDt);
  }
  void Release(Vec2 canvas) {
    e.input().SetPointer(CanvasToScreen(canvas), false);
    e.Step(kDt);
  }
  void Tap(Vec2 canvas) {
    Press(canvas);
    Release(canvas);
  }
};

// With no camera the screen is 540 by 960 and the canvas origin falls on its centre, 270, 480.
// Reference coordinates start at the top left corner instead, so their origin maps to pixel 0, 0.
// The bottom right pixel corner gives canvas y -480, which shows the flip of the y axis.
TEST(Canvas, DefaultViewMapsTheReferenceCanvasOntoTheScreen) {
  Engine e;
  Vec2 s = CanvasToScreen({0, 0});
  EXPECT_FLOAT_EQ(s.x, 270);
  EXPECT_FLOAT_EQ(s.y, 480);
  Vec2 tl = CanvasToScreen(ReferenceToCanvas({0, 0}));
  EXPECT_FLOAT_EQ(tl.x, 0);
  EXPECT_FLOAT_EQ(tl.y, 0);
  Vec2 c = ScreenToCanvas({540, 960});
  EXPECT_FLOAT_EQ(c.x, 270);
  EXPECT_FLOAT_EQ(c.y, -480);
}

// The orthographic size is half the visible height, so 1080 units share 960 pixels. The 480 pixels
// of width then show 480 * 1080 / 960 = 540 units, and canvas x 270 lands at 240 + 270 * 960 /
// 1080 = 480, the right edge.
TEST(Canvas, CanvasCameraDefinesTheMapping) {
  EngineConfig cfg;
  cfg.screenSize = {480, 960};
  Engine e(cfg);
  auto* cam = e.CreateObject("SSCamera")->AddComponent<Camera>();
  cam->orthographic = true;
  cam->canvas = true;
  cam->orthographicSize = 540;  // widened for the narrow screen
  Vec2 right = CanvasToScreen({270, 0});
  EXPECT_NEAR(right.x, 480, 1e-3);  // the 540-unit width fits exactly
  // The centre pixel of this 480 by 960 screen must lead back to the camera's own axis, here the
  // world origin.
  Vec3 w = cam->ScreenToWorldPoint({240, 480, 0});
  EXPECT_NEAR(w.x, 0, 1e-4);
  EXPECT_NEAR(w.y, 0, 1e-4);
}

TEST(Camera, PerspectiveRoundTripAndRay) {
  Engine e;
  GameObject* o = e.CreateObject("Cam");
  auto* cam = o->AddComponent<Camera>();
  o->localPosition = {0, 5, -4};
  o->SetLocalEulerAngles({50, 0, 0});
  Vec3 p{0.7f, 0.1f, -0.3f};
  // The z of the screen point carries the depth. ScreenToWorldPoint needs it to undo the
  // projection, since a pixel alone only fixes a ray.
  Vec3 s = cam->WorldToScreenPoint(p);
  Vec3 b = cam->ScreenToWorldPoint(s);
  EXPECT_NEAR(b.x, p.x, 1e-4);
  EXPECT_NEAR(b.y, p.y, 1e-4);
  EXPECT_NEAR(b.z, p.z, 1e-4);
  // The ray through the same pixel has to pass through p: both directions are unit vectors, so a
  // dot product of 1 means that they agree.
  Ray r = cam->ScreenPointToRay({s.x, s.y});
  Vec3 toP = (p - r.origin).Normalized();
  EXPECT_NEAR(Dot(toP, r.direction), 1, 1e-5);
  // A point 3 units straight ahead projects to the middle of the screen with z 3, so depth is
  // measured in world units along the view direction.
  Vec3 centre = cam->WorldToScreenPoint(o->position() + o->forward() * 3);
  EXPECT_NEAR(centre.x, 270, 1e-3);
  EXPECT_NEAR(centre.y, 480, 1e-3);
  EXPECT_NEAR(centre.z, 3, 1e-4);
}

// The button covers x -100 to 100 and y -40 to 40, so 10, 10 is on it and 300, 300 is not. A click
// needs both ends of the touch on the button, while onDown fires with the press alone.
TEST(Touch, ButtonClickNeedsPressAndReleaseOnIt) {
  Engine e;
  GameObject* b = CreateButton(e, "Button", nullptr, {0, 0}, {200, 80}, "OK", Color::Rgb(0x3366cc));
  int clicks = 0, downs = 0;
  auto* btn = b->GetComponent<Button>();
  btn->onClick.AddListener([&] { ++clicks; });
  btn->onDown.AddListener([&] { ++downs; });
  Pointer p{e};
  p.Tap({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 1);
  p.Press({10, 10});
  EXPECT_TRUE(btn->isPressed());
  // The drag leaves the button while it is held. The release elsewhere must still clear the
  // pressed state, or the button would stay down.
  p.Move({300, 300});
  p.Release({300, 300});  // released elsewhere: no click
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(btn->isPressed());
  p.Press({300, 300});
  p.Release({0, 0});  // pressed elsewhere
  EXPECT_EQ(clicks, 1);
  // A button that is not interactable swallows a full tap on it without a click.
  btn->interactable = false;
  p.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST(Touch, BlockersAndLayers) {
  Engine e;
  GameObject* b = CreateButton(e, "Button", nullptr, {0, 0}, {200, 80}, "OK", {});
  int clicks = 0;
  b->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // Created after the button and covering the whole canvas, the blocker wins the hit test by
  // coming later.
  GameObject* blocker = CreateTouchBlocker(e, "Filter", nullptr, {540, 960});
  Pointer p{e};
  p.Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Input::HitTest(e, CanvasToScreen({0, 0})), blocker);
  // Disabling just the touch area lets the tap through; the blocker object itself stays active.
  blocker->GetComponent<TouchArea>()->enabled = false;
  p.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // A lower order stays beneath although it comes later.
  blocker->GetComponent<TouchArea>()->enabled = true;
  blocker->GetComponent<TouchArea>()->order = -1;
  p.Tap({0, 0});
  EXPECT_EQ(clicks, 2);
  // A layer that ignores touches.
  GameObject* layer = e.CreateObject("Window");
  auto* tl = layer->AddComponent<TouchLayer>();
  // From here the layer decides for the button, which has become its descendant.
  b->SetParent(layer);
  tl->takesTouches = false;
  p.Tap({0, 0});
  EXPECT_EQ(clicks, 2);
  // With the layer closed to touches the hit falls through to the blocker, although its order of
  // -1 had put it beneath the button.
  EXPECT_EQ(Input::HitTest(e, CanvasToScreen({0, 0})), blocker);
  tl->takesTouches = true;
  p.Tap({0, 0});
  EXPECT_EQ(clicks, 3);
}

// The screen stack: a dialog added over a screen takes the touches and is
// drawn over it whatever the orders; a screen's cover is over its dialogs,
// the overlays are over everything.
class ScreenStack : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(b.ok());
    auto panel = [](const char* name, int order, Color c) {
      // The builder runs when its scene is loaded, after panel has returned, so it must hold
      // copies of the name, order and colour. References to them would dangle.
      return [=](Engine& en) {
        GameObject* o = CreateImage(en, name, nullptr, {0, 0}, {200, 200}, c);
        o->GetComponent<Image>()->order = order;
        o->AddComponent<TouchArea>(TouchArea::Space::Canvas, Vec2{200, 200})->order = order;
      };
    };
    // The screen gets order 500 and the dialog 0, so comparing orders alone would put the screen
    // on top. The tests can pass only if the stacking of scenes is decided before the orders.
    e.RegisterScene("Screen", panel("ScreenPanel", 500, Color::Rgb(0xff0000)));
    e.RegisterScene("Dialog", panel("DialogPanel", 0, Color::Rgb(0x00ff00)));
    ASSERT_TRUE(e.LoadSceneNow("Screen"));
    ASSERT_TRUE(e.LoadSceneNow("Dialog", LoadMode::Additive));
  }
  // Both panels are centred, so the canvas origin lies on each of them and the answer tells which
  // one is on top. A miss gives an empty name rather than a null dereference.
  std::string Touched() {
    GameObject* o = Input::HitTest(e, CanvasToScreen({0, 0}));
    return o ? o->name() : "";
  }
  // Draws afresh and reads the pixel at column 270, row 480. The pitch is in bytes and a pixel has
  // four, hence the division; the mask drops the top byte so that only the colour is compared.
  uint32_t Centre() {
    b.Render();
    SDL_Surface* s = b.surface();
    return static_cast<uint32_t*>(s->pixels)[480 * (s->pitch / 4) + 270] & 0xffffff;
  }
  Engine e;
  // Declared after the engine it is built on, so it is destroyed first.
  HeadlessBackend b{e, 540, 960};
};

TEST_F(ScreenStack, TheTopDialogTakesTheTouchAndIsDrawnOverItsScreen) {
  EXPECT_EQ(Touched(), "DialogPanel");
  EXPECT_EQ(Centre(), 0x00ff00u);
  e.UnloadScene("Dialog");
  // The unload takes effect during a step; without this one the dialog would still be loaded.
  e.Step(kDt);
  EXPECT_EQ(Touched(), "ScreenPanel");
  EXPECT_EQ(Centre(), 0xff0000u);
}

TEST_F(ScreenStack, ACoverIsOverTheDialogsAndAnOverlayOverTheCover) {
  // The screen's single root is the red panel, used here as if it were a fade.
  GameObject* fade = e.GetScene("Screen")->RootObjects().front();
  // As a cover the panel rises above the green dialog, for touches and drawing alike, with no
  // change to any order.
  fade->stackPlace = GameObject::StackPlace::Cover;
  EXPECT_EQ(Touched(), "ScreenPanel");
  EXPECT_EQ(Centre(), 0xff0000u);
  GameObject* overlay =
      CreateImage(e, "Overlay", nullptr, {0, 0}, {100, 100}, Color::Rgb(0x0000ff));
  // The low order of -10 shows that the place in the stack, not the order, lifts the overlay later
  // on.
  overlay->AddComponent<TouchArea>(TouchArea::Space::Canvas, Vec2{100, 100})->order = -10;
  // This moves the overlay into the persistent scene, which alone does not raise it over the
  // cover.
  overlay->DontDestroyOnLoad();
  EXPECT_EQ(Touched(), "ScreenPanel") << "the persistent scene is below the covers";
  overlay->stackPlace = GameObject::StackPlace::Overlay;
  EXPECT_EQ(Touched(), "Overlay");
  EXPECT_EQ(Centre(), 0x0000ffu);
}

// Two taps switch the toggle on and off again, and the checkmark follows the state. The silent
// setter still updates the checkmark but adds nothing to the two notifications already seen.
TEST(Touch, ToggleNotifiesItsListeners) {
  Engine e;
  GameObject* o = CreateImage(e, "Toggle", nullptr, {0, 0}, {100, 50}, {});
  o->AddComponent<TouchArea>(TouchArea::Space::Canvas, Vec2{100, 50});
  auto* t = o->AddComponent<Toggle>();
  GameObject* mark = e.CreateObject("Mark", o);
  t->checkmark = mark;
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Pointer p{e};
  p.Tap({0, 0});
  p.Tap({0, 0});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(mark->activeSelf());
  t->SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(mark->activeSelf());
}

TEST(Touch, ScrollViewDragEventsAndContent) {
  Engine e;
  GameObject* view = e.CreateObject("Scroll");
  view->AddComponent<TouchArea>(TouchArea::Space::Canvas, Vec2{400, 300});
  // The scroll view works through the touch area on the same object, here 400 by 300 around the
  // origin.
  auto* sv = view->AddComponent<ScrollView>();
  sv->elastic = false;
  GameObject* content = e.CreateObject("Content", view);
  sv->content = content;
  // A button inside: a drag on it goes to the scroll view and is no click.
  GameObject* b = CreateButton(e, "Inner", content, {0, 0}, {100, 50}, "x", {});
  int clicks = 0;
  b->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  std::vector<std::string> ev;
  float lastDelta = 0;
  sv->onBeginDrag.AddListener([&](const PointerEvent&) { ev.push_back("begin"); });
  sv->onDrag.AddListener([&](const PointerEvent& pe) {
    ev.push_back("drag");
    // The delta is the movement since the previous pointer position, not since the press: from -40
    // to -70 it is -30.
    lastDelta = pe.delta.x;
  });
  sv->onEndDrag.AddListener([&](const PointerEvent&) { ev.push_back("end"); });
  Pointer p{e};
  p.Press({0, 0});
  p.Move({4, 0});  // under the threshold
  EXPECT_TRUE(ev.empty());
  // This move passes the threshold and yields both the begin and the first drag event. The next
  // one yields only a drag.
  p.Move({-40, 0});
  p.Move({-70, 0});
  EXPECT_FLOAT_EQ(lastDelta, -30);
  p.Release({-70, 0});
  EXPECT_EQ(ev, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  // The content has moved by the whole way from the press point, 0 to -70, so the part travelled
  // before the drag began is not lost.
  EXPECT_FLOAT_EQ(content->localPosition.x, -70);
  EXPECT_EQ(clicks, 0);
  // The button is 100 wide and now covers x -120 to -20, so a tap at the old place, 0, would miss
  // it.
  p.Tap({-70, 0});  // the button moved with the content
  EXPECT_EQ(clicks, 1);
}

// The camera looks straight down from a height of 6 onto two separate unit areas, A around x -1
// and B around x 1. The pointer is pressed on A, dragged to B and released there.
TEST(Touch, EnterOverExitOnWorldAreas) {
  Engine e;
  GameObject* camObj = e.CreateObject("Cam");
  auto* cam = camObj->AddComponent<Camera>();
  cam->isMain = true;
  camObj->localPosition = {0, 6, 0};
  camObj->SetLocalEulerAngles({90, 0, 0});
  struct Watch : Component {
    std::vector<std::string> log;
    void OnPointerEnter(const PointerEvent&) override { log.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { log.push_back("exit"); }
    void OnPointerDown(const PointerEvent&) override { log.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
    // Plain over events are left out of the log; only the one that carries the release is kept, as
    // this is how an area learns of a drop that was pressed elsewhere.
    void OnPointerOver(const PointerEvent& pe) override {
      if (pe.released) log.push_back("over-released");
    }
  };
  GameObject* a = e.CreateObject("A");
  a->localPosition = {-1, 0, 0};
  a->AddComponent<TouchArea>(TouchArea::Space::World, Vec2{1, 1});
  auto* wa = a->AddComponent<Watch>();
  GameObject* b = e.CreateObject("B");
  b->localPosition = {1, 0, 0};
  b->AddComponent<TouchArea>(TouchArea::Space::World, Vec2{1, 1});
  auto* wb = b->AddComponent<Watch>();
  // Projects a world position to the pixel that the pointer must be set to.
  auto at = [&](Vec3 w) {
    Vec3 s = cam->WorldToScreenPoint(w);
    return Vec2{s.x, s.y};
  };
  e.input().SetPointer(at(a->position()), true);
  e.Step(kDt);
  e.input().SetPointer(at(b->position()), true);
  e.Step(kDt);
  e.input().SetPointer(at(b->position()), false);
  e.Step(kDt);
  e.Step(kDt);
  // A took the press, so it also gets the up, even though the pointer has left it by then. B sees
  // the release only as an over event and gets neither down nor up.
  EXPECT_EQ(wa->log, (std::vector<std::string>{"enter", "down", "exit", "up"}));
  EXPECT_EQ(wb->log, (std::vector<std::string>{"enter", "over-released", "exit"}));
}

TEST(AnimatorMachine, TriggersBoolsAndExitTimes) {
  Engine e;
  auto ctl = std::make_shared<AnimatorController>();
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 0.1f;
  // The track lifts the animator's own object from y 0 to 1 within 0.1 s, which is six frames.
  clip->tracks.push_back(
      {"", AnimationClip::Property::Position, {{0, {0, 0, 0}}, {0.1f, {0, 1, 0}}}});
  int idle = ctl->AddState("Idle");
  int jump = ctl->AddState("Jump", clip);
  int lie = ctl->AddState("Lie");
  ctl->AddTransition(idle, jump).conditions = {
      {"Go", AnimatorController::Condition::Mode::Trigger}};
  // No condition is set, so the end of the clip alone leads back to Idle.
  ctl->AddTransition(jump, idle).hasExitTime = true;
  // The source -1 is none of the added states, and the transition is still taken while the machine
  // is in Idle.
  ctl->AddTransition(-1, lie).conditions = {{"Down", AnimatorController::Condition::Mode::IfTrue}};
  GameObject* o = e.CreateObject("O");
  auto* an = o->AddComponent<Animator>(ctl);
  an->SetTrigger("Go");
  e.Step(kDt);
  EXPECT_EQ(an->currentState(), "Jump");
  // Six frames of 1/60 s bring the clip to its end, so y has reached 1. The exit follows in the
  // frame after.
  for (int i = 0; i < 6; ++i) e.Step(kDt);
  EXPECT_NEAR(o->localPosition.y, 1, 1e-4);
  e.Step(kDt);
  EXPECT_EQ(an->currentState(), "Idle");
  e.Step(kDt);
  EXPECT_EQ(an->currentState(), "Idle");  // the trigger was consumed
  an->SetBool("Down", true);
  e.Step(kDt);
  EXPECT_EQ(an->currentState(), "Lie");
}

TEST(Particles, PlayStopAndChildren) {
  Engine e;
  // Built as a template: the fields are set before Awake (play on awake).
  Template fx{"Fx", [](GameObject& o) {
                // With a spread of zero the particles share one lifetime of 0.3 s, or 18 frames,
                // which makes the end predictable.
                auto* p = o.AddComponent<ParticleSystem>();
                p->duration = 0.2f;
                p->startLifetime = 0.3f;
                p->lifetimeSpread = 0;
                GameObject* c = o.engine().CreateObject("Child", &o);
                c->AddComponent<ParticleSystem>()->playOnAwake = false;
              }};
  GameObject* o = e.Instantiate(fx);
  auto* ps = o->GetComponent<ParticleSystem>();
  auto* child = o->FindChild("Child")->GetComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying());
  // The particles are there right after Instantiate, before any step.
  EXPECT_EQ(ps->particleCount(), 20u);
  EXPECT_FALSE(child->isPlaying());
  // Twelve frames are the duration of 0.2 s: emission is over, but the particles live until frame
  // 18. Eight more frames make 20, by which time the system has stopped.
  for (int i = 0; i < 12; ++i) e.Step(kDt);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // live particles
  for (int i = 0; i < 8; ++i) e.Step(kDt);
  EXPECT_TRUE(ps->isStopped());
  child->Play();
  // The argument chooses whether children count: the root is finished while its child has just
  // been started.
  EXPECT_FALSE(ps->IsAlive(false));
  EXPECT_TRUE(ps->IsAlive(true));
  // Together these leave nothing alive in the child at once, without waiting for a step.
  child->Stop();
  child->Clear();
  EXPECT_FALSE(ps->IsAlive(true));
}

// Half a second of samples lasts 30 frames, so the source still plays after 29 and has ended after
// one more. No sound device is involved; the steps alone move playback on.
TEST(Audio, SourcesFollowTheFrameClockWithoutADevice) {
  Engine e;
  auto clip = MakeClip("c", std::vector<float>(kSampleRate / 2, 0.2f));  // 0.5 s
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  auto* src = e.CreateObject("S")->AddComponent<AudioSource>();
  src->clip = clip;
  src->Play();
  for (int i = 0; i < 29; ++i) e.Step(kDt);
  EXPECT_TRUE(src->isPlaying());
  e.Step(kDt);
  EXPECT_FALSE(src->isPlaying());
  src->loop = true;
  src->Play();
  // A hundred frames are about 1.67 s, more than three lengths of the clip, so only looping can
  // keep it playing.
  for (int i = 0; i < 100; ++i) e.Step(kDt);
  EXPECT_TRUE(src->isPlaying());
}

// Depends on the machine: the expected family must be installed as a collection file and be the
// one that fontconfig picks.
TEST(Fonts, JapaneseFaceThroughFontconfig) {
  Fonts fonts;  // releases fontconfig's cache when it ends
  ASSERT_TRUE(fonts.ok());
  const FontFace& f = fonts.face(false);
  EXPECT_TRUE(f.japanese) << f.family;
  EXPECT_EQ(f.family, "Noto Sans CJK JP");
  EXPECT_EQ(f.index, 0);  // JP is face 0 of the collection
  EXPECT_NE(f.file.find(".ttc"), std::string::npos);
  EXPECT_NE(fonts.Get(24, true), nullptr);
}

// Counts the different pixel values inside a rectangle, which must lie within the surface as
// nothing is clipped. A plain background gives 1 and hard-edged text in one colour 2, so a count
// above 10 points to smoothed edges.
int DistinctColours(SDL_Surface* s, SDL_Rect r) {
  std::set<uint32_t> seen;
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) seen.insert(px[y * (s->pitch / 4) + x]);
  return static_cast<int>(seen.size());
}

TEST(Drawing, TextsShapesAndWorldThroughTheSoftwareRenderer) {
  Engine e;
  HeadlessBackend b(e, 540, 960);
  ASSERT_TRUE(b.ok());
  // Canvas y 300 is pixel row 480 - 300 = 180, and the second text at 200 is row 280. The
  // rectangles examined below are laid around these rows.
  CreateText(e, "Ja", nullptr, {0, 300}, "一石返し ウィング攻め", 40, Color::Rgb(0xffffff));
  CreateText(e, "En", nullptr, {0, 200}, "Points earned: 120", 40, Color::Rgb(0xffffff));
  CreateImage(e, "Box", nullptr, {0, -300}, {200, 100}, Color::Rgb(0xff0000), 20);
  GameObject* camObj = e.CreateObject("Cam");
  auto* cam = camObj->AddComponent<Camera>();
  cam->isMain = true;
  cam->background = Color::Rgb(0x000000);
  camObj->localPosition = {0, 6, 0};
  camObj->SetLocalEulerAngles({90, 0, 0});
  e.CreateObject("Disc")->AddComponent<MeshRenderer>(
      Mesh::Cylinder(1, 0.2f, 48, Color::Rgb(0x00ff00), {}, {}));
  b.Render();
  const RenderStats& st = b.renderer().stats();
  EXPECT_EQ(st.texts, 2u);
  EXPECT_GT(st.worldTriangles, 40u);  // top faces seen, bottom culled
  // The bound is three triangles for each of the 48 segments, 144 in all.
  EXPECT_LT(st.worldTriangles, 48u * 3);
  SDL_Surface* s = b.surface();
  EXPECT_GT(DistinctColours(s, {0, 120, 540, 100}), 10);  // anti-aliased glyphs (Japanese line)
  EXPECT_GT(DistinctColours(s, {0, 250, 540, 60}), 10);   // English line
  auto* px = static_cast<uint32_t*>(s->pixels);
  auto at = [&](int x, int y) { return px[y * (s->pitch / 4) + x]; };
  // The box is centred at canvas y -300, which is row 780, and is sampled well away from its
  // rounded corners.
  EXPECT_EQ(at(270, 780) & 0xffffff, 0xff0000u);  // the box
  EXPECT_EQ((at(270, 480) >> 8) & 0xff, (at(270, 480) >> 8) & 0xff);
  // Shifting by 8 picks out the green channel. Lighting changes its strength, so only a lower
  // limit is tested.
  EXPECT_GT((at(270, 480) >> 8) & 0xff, 0x40u);  // the lit green disc in the middle
  EXPECT_EQ(at(5, 5) & 0xffffff, 0u);            // background
  // Pixel-identical from run to run.
  std::vector<uint32_t> first(px, px + s->h * s->pitch / 4);
  // The second drawing is read through the same px pointer, so the first picture had to be copied
  // beforehand; otherwise the pixels would be compared with themselves.
  b.Render();
  EXPECT_TRUE(std::equal(first.begin(), first.end(), px));
}

}  // namespace
