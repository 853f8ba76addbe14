// The widget kit: the button pattern, toggles and switches, spin buttons, the
// record and icon selectors, the slide, the filters and the small helpers.
#include <gtest/gtest.h>

#include "fake_covered.h"
#include "holders/flg_retry.h"
#include "platform/camera.h"
#include "screens/filter.h"
#include "screens/no_change_at_on.h"
#include "screens/scene_unload.h"
#include "screens/slide_in_out.h"
#include "screens/ss6_button.h"
#include "screens/ss6_button_text.h"
#include "screens/ss6_record_selecter.h"
#include "screens/ss6_toggle.h"
#include "screens/widget_binding.h"
#include "services/texts.h"
#include "widget_env.h"

namespace reversi {
namespace {

using namespace screens;
using testing_env::CountObjects;
using testing_env::ProgramTest;
using testing_env::WidgetWithAnimation;

// A button subclass with one accepting and one cancelling handler, as the
// screens' button classes have them.
class TestButton : public SS6Button {
 public:
  // Both counters move only after the base class has agreed to the release, so they count actions
  // taken and not calls made.
  int accepted = 0, cancelled = 0;
  // This is the pattern for a handler: ask AcceptRelease first and leave if it refuses. Acting
  // before the check would let a release without a press, or a second release, run the action
  // again.
  void OnAccept() {
    if (!AcceptRelease()) return;
    ++accepted;
  }
  void OnCancel() {
    if (!CancelRelease()) return;
    ++cancelled;
  }
};

class WidgetTest : public ProgramTest {
 protected:
  void SetUp() override { CreateSoundManager(); }
  // A sound that has been started is seen as an object named "SE Object". The tests count these
  // without running a frame in between, so the number adds up over successive releases.
  int Sounds() { return CountObjects(e(), "SE Object"); }
};

// Each case pairs the two kind flags with the press and release animations they should select.
struct ButtonCase {
  const char* name;
  bool large, longButton;
  int push, release;
};

class ButtonKinds : public WidgetTest, public ::testing::WithParamInterface<ButtonCase> {};

// The long flag is decided before the large one. With both set, as in "long_and_large", the button
// plays PUSH_LONG and RELEASE_LONG, and the large pair is not used. PushSmall follows the flags in
// the same way, whatever its name suggests.
TEST_P(ButtonKinds, PressAndReleaseAnimationsByKindLongFirst) {
  const ButtonCase& k = GetParam();
  auto* b = WidgetWithAnimation<TestButton>(e(), "OnAccept");
  b->isLargeButton = k.large;
  b->isLongButton = k.longButton;
  b->PushSmall();
  EXPECT_TRUE(b->isPushing);
  EXPECT_EQ(b->button->animation(), k.push);
  b->OnAccept();
  EXPECT_EQ(b->button->animation(), k.release);
  EXPECT_FALSE(b->isPushing);
}

INSTANTIATE_TEST_SUITE_P(
    All, ButtonKinds,
    ::testing::Values(
        ButtonCase{"small", false, false, SS6Button::PUSH_S, SS6Button::RELEASE_S},
        ButtonCase{"large", true, false, SS6Button::PUSH_L, SS6Button::RELEASE_L},
        ButtonCase{"long", false, true, SS6Button::PUSH_LONG, SS6Button::RELEASE_LONG},
        ButtonCase{"long_and_large", true, true, SS6Button::PUSH_LONG, SS6Button::RELEASE_LONG}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, AHandlerDoesNothingWithoutAPressFirst) {
  auto* b = WidgetWithAnimation<TestButton>(e(), "OnAccept");
  // Release and both handlers are called on a button that was not pressed. An animation of -1
  // means that none has been played since the root was created.
  b->Release();
  b->OnAccept();
  b->OnCancel();
  EXPECT_EQ(b->button->animation(), -1) << "no animation played";
  EXPECT_EQ(b->accepted + b->cancelled, 0);
  EXPECT_EQ(Sounds(), 0);
}

TEST_F(WidgetTest, APressedButtonActsOnceWithItsSound) {
  auto* b = WidgetWithAnimation<TestButton>(e(), "OnAccept");
  b->PushSmall();
  b->OnAccept();
  b->OnAccept();
  EXPECT_EQ(b->accepted, 1) << "a second release without a new press does nothing";
  EXPECT_EQ(Sounds(), 1);
  // A new press arms the button again, and cancelling uses up that press just as accepting does.
  // Each of the two also adds one sound, which brings the total to 2.
  b->PushSmall();
  b->OnCancel();
  EXPECT_EQ(b->cancelled, 1);
  EXPECT_EQ(Sounds(), 2);
}

TEST_F(WidgetTest, TheTouchTargetPressesAndTheReleaseCallsTheHandler) {
  auto* b = WidgetWithAnimation<TestButton>(e(), "OnAccept");
  BindButton(*b, [b] { b->OnAccept(); });
  platform::Vec2 at = b->object().GetComponent<platform::TouchArea>()->ScreenCenter();
  // The pointer is held down for one frame and lifted for the next, because input is handled per
  // frame. Setting both states before a single step would hide the press.
  e().input().SetPointer(at, true);
  Frames(1);
  EXPECT_TRUE(b->isPushing);
  EXPECT_EQ(b->button->animation(), SS6Button::PUSH_S);
  e().input().SetPointer(at, false);
  Frames(1);
  EXPECT_EQ(b->accepted, 1);
  b->SetInteractable(false);
  Tap("OnAccept");
  EXPECT_EQ(b->accepted, 1) << "a button that takes no touches";
}

TEST_F(WidgetTest, AnIconButtonPlaysItsPressWithoutTheFlag) {
  auto* b = WidgetWithAnimation<TestButton>(e(), "OnHelp");
  // Push only plays the animation. Unlike PushSmall it leaves isPushing false.
  b->Push();
  EXPECT_EQ(b->button->animation(), SS6Button::PUSH);
  EXPECT_FALSE(b->isPushing);
}

TEST_F(WidgetTest, ToggleSwitchAndChangePlayTheirPairAndFlip) {
  auto* t = WidgetWithAnimation<SS6Toggle>(e(), "SwitchBGM0");
  // Switch plays the B pair and Change plays the T pair, but both flip the same isOn. Starting
  // from off, the four calls give on, off, on, off.
  t->Switch();
  EXPECT_EQ(t->root->animation(), SS6Toggle::ON_B);
  EXPECT_TRUE(t->isOn);
  t->Switch();
  EXPECT_EQ(t->root->animation(), SS6Toggle::OFF_B);
  EXPECT_FALSE(t->isOn);
  t->Change();
  EXPECT_EQ(t->root->animation(), SS6Toggle::ON_T);
  t->Change();
  EXPECT_EQ(t->root->animation(), SS6Toggle::OFF_T);
  EXPECT_FALSE(t->isOn);

  auto* s = WidgetWithAnimation<SS6Switch>(e(), "ChangeAngle0");
  // The plain switch flips its state without playing anything, so its animation stays at -1.
  s->Change();
  EXPECT_TRUE(s->isOn);
  EXPECT_EQ(s->root->animation(), -1);
}

TEST_F(WidgetTest, TheRestingPictureIsTheLastFrameOfTheStatesAnimation) {
  auto* t = WidgetWithAnimation<SS6Toggle>(e(), "SwitchSE0");
  t->isOn = true;
  // The argument chooses the pair, false for B and true for T, while isOn chooses the half of it.
  // The picture is set straight to the end of the animation, which is frame 19 of 20 counted from
  // 0, and is not played.
  t->ShowResting(false);
  EXPECT_EQ(t->root->animation(), SS6Toggle::ON_B);
  EXPECT_EQ(t->root->frame(), 19);
  EXPECT_FALSE(t->root->isPlaying());
  t->isOn = false;
  t->ShowResting(true);
  EXPECT_EQ(t->root->animation(), SS6Toggle::OFF_T);
}

TEST_F(WidgetTest, ChangeToggleIsOnNotifiesTheTouchTargetsListeners) {
  auto* t = WidgetWithAnimation<SS6Toggle>(e(), "SwitchHint0");
  // The receiver is attached by hand here. ChangeToggleIsOn passes the change on to it, so its
  // listeners hear true and then false, one notification per call.
  t->receiver = t->object().AddComponent<platform::Toggle>();
  std::vector<bool> seen;
  t->receiver->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  t->ChangeToggleIsOn();
  t->ChangeToggleIsOn();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, AButtonCaptionHidesWithItsButtonsPicture) {
  platform::GameObject* b = e().CreateObject("OnOption");
  auto* picture = b->AddComponent<platform::AnimationRoot>(testing_env::TestAnimations(1));
  platform::GameObject* holder = e().CreateObject("Captions", b);
  auto* caption = WidgetWithAnimation<SS6ButtonText>(e(), "Caption", 1, holder);
  // The caption is not a direct child of the button. It has to look past the "Captions" holder to
  // find the picture above it.
  ASSERT_EQ(caption->parent, picture);
  picture->Hide(true);
  // The caption follows the hidden state when a frame runs, not at the moment Hide is called.
  Frames(1);
  EXPECT_TRUE(caption->text->hidden);
  picture->Hide(false);
  Frames(1);
  EXPECT_FALSE(caption->text->hidden);
}

class RecordWidgets : public WidgetTest {
 protected:
  TextNumber* Number(const char* name) {
    return e().CreateObject(name)->AddComponent<TextNumber>();
  }
  // Builds twelve level pictures under one selecter. The names count from 1 and the list from 0,
  // so index 4 is "Level5".
  SS6LevelSelecter* Levels(platform::GameObject* parent) {
    auto* sel = e().CreateObject("Levels", parent)->AddComponent<SS6LevelSelecter>();
    for (int i = 0; i < 12; ++i)
      sel->ssLevel.push_back(
          e().CreateObject("Level" + std::to_string(i + 1), &sel->object())
              ->AddComponent<platform::AnimationRoot>(testing_env::TestAnimations(1)));
    return sel;
  }
};

TEST_F(RecordWidgets, TheSettingDialogsSelectorCapsAt99AndTheRecordDialogsDoesNot) {
  // The three values lie above the cap, well below it and exactly on it. The selector shows 150 as
  // 99 and leaves 7 and 99 as they are.
  holders::RecordHolder::Instance()->data.records[4] = {150, 7, 99};
  platform::GameObject* o = e().CreateObject("Selecter");
  // The object stays inactive until its level pictures are in place, so that the record selector
  // finds the finished level selecter when it is switched on.
  o->SetActive(false);
  SS6LevelSelecter* levels = Levels(o);
  auto* sel = o->AddComponent<SS6RecordSelecter>();
  o->SetActive(true);
  ASSERT_EQ(sel->levelSelecter, levels);
  TextNumber *w = Number("Win"), *l = Number("Lose"), *d = Number("Draw");
  sel->ssWin = w, sel->ssLose = l, sel->ssDraw = d;
  sel->DisplayRecord(4);
  EXPECT_EQ(w->shown, 99);
  EXPECT_EQ(l->shown, 7);
  EXPECT_EQ(d->shown, 99);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(levels->ssLevel[static_cast<size_t>(i)]->hidden, i != 4) << i;
  // The first frame hides the level pictures of a selecter that has shown nothing yet. A level
  // chosen earlier must survive that step, or the dialog would open without its picture.
  Frames(1);
  EXPECT_FALSE(levels->ssLevel[4]->hidden) << "a level shown before the first frame stays shown";

  // The same number widgets are reused, so the 99 shown for wins has to be overwritten by the
  // uncapped 150.
  auto* rec = e().CreateObject("Record5")->AddComponent<SS6Record>();
  rec->win = w, rec->lose = l, rec->draw = d;
  rec->DisplayRecord(holders::RecordHolder::Instance()->data.records[4]);
  EXPECT_EQ(w->shown, 150);
  EXPECT_EQ(d->shown, 99);
}

TEST_F(RecordWidgets, TheLevelPicturesStartHidden) {
  SS6LevelSelecter* levels = Levels(nullptr);
  Frames(1);
  for (auto* r : levels->ssLevel) EXPECT_TRUE(r->hidden);
}

// The slide lasts 0.2 seconds, so the frame count is 0.2 divided by dt: 12 frames at 60 per second
// and 6 at 30.
struct SlideRate {
  const char* name;
  double dt;
  int slideFrames;  // frames from the first step to the end position
};

class Slides : public WidgetTest, public ::testing::WithParamInterface<SlideRate> {};

TEST_P(Slides, InFromTheRightInATenthOfASecondsWorthOfFramesAndOutAgain) {
  const SlideRate& r = GetParam();
  platform::GameObject* dialog = e().CreateObject("Setting");
  auto* slide = dialog->AddComponent<SlideInOut>();
  slide->slide = e().CreateObject("Panel", dialog);
  slide->scene = dialog;
  auto* title = e().CreateObject("Title")->AddComponent<FakeCovered>(CoveredScreen::Kind::TITLE);
  // Linear in elapsed frame time: equal steps, then the end position.
  const float step = static_cast<float>(1200 * r.dt / 0.2);
  // The panel is expected to start one full distance to the right. At 60 frames per second each
  // step is 1200 / 60 / 0.2 = 100 units, so the first frame leaves it at 1100 and the twelfth at
  // 0.
  float x = SlideInOut::DISTANCE;
  int moves = 0;
  // Five extra frames show that the panel rests at the end position. Any further movement or
  // overshoot would raise the move count.
  for (int i = 0; i < r.slideFrames + 5; ++i) {
    e().Step(r.dt);
    float now = slide->slide->localPosition.x;
    if (now != x) {
      EXPECT_NEAR(x - now, step, 1e-3) << "frame " << i;
      ++moves;
    }
    x = now;
  }
  EXPECT_EQ(moves, r.slideFrames);
  EXPECT_FLOAT_EQ(x, 0);

  slide->SlideOutUnload();
  // Sliding out takes its first step inside the call, before another frame runs, so the panel is
  // already at 100 at 60 frames per second.
  EXPECT_NEAR(slide->slide->localPosition.x, 1200 * r.dt / 0.2, 1e-3);
  // The handle turns false when the object is destroyed. The raw pointer cannot tell, and must not
  // be used after the loop below.
  platform::Handle<platform::GameObject> alive(dialog);
  for (int i = 0; i < r.slideFrames; ++i) e().Step(r.dt);
  EXPECT_FALSE(alive) << "the dialog's root is removed";
  EXPECT_EQ(title->uncovered, 1);
}

INSTANTIATE_TEST_SUITE_P(All, Slides,
                         ::testing::Values(SlideRate{"fps60", 1 / 60.0, 12},
                                           SlideRate{"fps30", 1 / 30.0, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, ADialogOpenedWithTheRetryFlagIsShownInPlaceAndClearsIt) {
  holders::FlgRetry::Instance()->flgRetry = true;
  platform::GameObject* dialog = e().CreateObject("Setting");
  auto* slide = dialog->AddComponent<SlideInOut>();
  slide->slide = e().CreateObject("Panel", dialog);
  // The panel starts at 500 so that the zero below must have been set by the component and is not
  // just the default position.
  slide->slide->localPosition = {500, 0, 0};
  Frames(1);
  EXPECT_FLOAT_EQ(slide->slide->localPosition.x, 0);
  EXPECT_FALSE(holders::FlgRetry::Instance()->flgRetry);
  // Twenty frames are more than the 12 of a normal slide. A slide that started late, after the
  // flag was cleared, would be noticed here.
  Frames(20);
  EXPECT_FLOAT_EQ(slide->slide->localPosition.x, 0);
}

TEST_F(WidgetTest, AFilterTakesTheTouchesBeneathItOnlyWhileOn) {
  bool touched = false;
  platform::GameObject* below = e().CreateObject("OnVsAI");
  below->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas,
                                           platform::Vec2{200, 80});
  below->AddComponent<platform::Button>()->onClick.AddListener([&] { touched = true; });
  platform::GameObject* f =
      platform::CreateImage(e(), "Filter", nullptr, {0, 0}, {540, 960}, {0, 0, 0, 0.5f});
  // The filter's area covers the whole 540 by 960 canvas and has a higher order than the button,
  // so while it is on it wins at the button's position.
  f->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, platform::Vec2{540, 960})
      ->order = 10;
  auto* filter = f->AddComponent<Filter>();
  filter->FilterOn();
  Tap("OnVsAI");
  EXPECT_FALSE(touched);
  filter->FilterOff();
  EXPECT_FALSE(filter->IsOn());
  Tap("OnVsAI");
  EXPECT_TRUE(touched);
}

// "Adding a dialog" of docs/engine.md, step by step: a name, its texts (here
// the table's "common.ok"), its builder and its registration. It lies over
// its screen without any drawing order and gives the touches back when it goes.
class ExampleButton : public SS6Button {
 public:
  void OnOk() {
    if (!AcceptRelease()) return;
    // The button knows nothing about its dialog beyond the rule that the root carries a
    // SceneUnload. A dialog built without one would give a null pointer here.
    object().root()->GetComponent<SceneUnload>()->Unload();
  }
};

TEST_F(WidgetTest, AnExampleDialogTakesTheTouchesOverItsScreenUntilItGoes) {
  constexpr const char* EXAMPLE = "Example";
  int screenTaps = 0;
  e().RegisterScene("Screen", [&](platform::Engine& en) {
    platform::GameObject* b = platform::CreateButton(en, "ScreenButton", nullptr, {0, 0}, {200, 80},
                                                     "", platform::Color{});
    // The order of 500 is deliberately high. The dialog sets no order and must still win, which
    // shows that the scene loaded on top comes before the order within a scene.
    b->GetComponent<platform::TouchArea>()->order = 500;
    b->GetComponent<platform::Button>()->onClick.AddListener([&] { ++screenTaps; });
  });
  e().RegisterScene(EXAMPLE, [](platform::Engine& en) {
    platform::GameObject* root = en.CreateObject("ExampleDialog");
    root->AddComponent<SceneUnload>();
    platform::CreateTouchBlocker(en, "Blocker", root, platform::kReferenceCanvas);
    platform::GameObject* ok = en.CreateObject("OkButton", root);
    en.CreateObject("Picture", ok)
        ->AddComponent<platform::AnimationRoot>(testing_env::TestAnimations(10));
    platform::CreateText(en, "OkCaption", ok, {0, 0}, services::Texts("common.ok").en, 26,
                         platform::Color::Rgb(0xffffff));
    auto* button = ok->AddComponent<ExampleButton>();
    // The callback keeps a handle instead of the raw pointer, so a call that arrives after the
    // button has been destroyed does nothing.
    platform::Handle<ExampleButton> self(button);
    BindButton(*button, [self] {
      if (ExampleButton* b = self.get()) b->OnOk();
    });
  });
  ASSERT_TRUE(e().LoadSceneNow("Screen"));
  // Unlike LoadSceneNow, this load is completed by the next frame. Additive mode keeps the screen
  // loaded beneath the dialog.
  e().LoadScene(EXAMPLE, platform::LoadMode::Additive);
  Frames(1);
  ASSERT_TRUE(e().IsSceneLoaded(EXAMPLE));
  EXPECT_EQ(e().Find("OkCaption")->GetComponent<platform::Text>()->text, "OK");
  // Both buttons sit at the centre of the canvas, so a tap aimed at the screen's button lands on
  // the dialog's OK button. That one tap leaves the screen's count at 0 and also closes the
  // dialog.
  Tap("ScreenButton");
  EXPECT_EQ(screenTaps, 0) << "the dialog on top takes the touch";
  Frames(2);
  EXPECT_FALSE(e().IsSceneLoaded(EXAMPLE)) << "its OK button unloaded it";
  Tap("ScreenButton");
  EXPECT_EQ(screenTaps, 1);
}

TEST_F(WidgetTest, TheChosenEntryOfAGroupCannotBeSwitchedOff) {
  platform::GameObject* o = e().CreateObject("ChangeLevel5");
  auto* toggle = o->AddComponent<platform::Toggle>();
  auto* guard = o->AddComponent<NoChangeAtOn>();
  toggle->SetIsOn(true);
  // TurnOnOff makes the toggle interactable exactly when it is off, so the chosen entry can be
  // left only by choosing another.
  guard->TurnOnOff();
  EXPECT_FALSE(toggle->interactable);
  toggle->SetIsOn(false);
  guard->TurnOnOff();
  EXPECT_TRUE(toggle->interactable);
  guard->TurnOffInteractable();
  // Interactable does not take effect at once. The toggle stays blocked for the rest of this frame
  // and accepts touches again on the next.
  guard->Interactable();
  EXPECT_FALSE(toggle->interactable);
  Frames(1);
  EXPECT_TRUE(toggle->interactable);
}

}  // namespace
}  // namespace reversi
