// The 2D animation player's play, loop, frame-range, label, stop, pause,
// hide and end-callback rules.
#include "platform/anim2d.h"

#include <gtest/gtest.h>

#include "frame_step.h"
#include "platform/backend.h"
#include "platform/engine.h"

using namespace platform;

namespace {

// Checks the animation player by starting a play, stepping the engine and reading back the frame,
// the playing state and the number of end callbacks. The fixture parses this data anew for each
// test and hands it to one root component. The expected numbers come straight from it: animation 0
// has 8 frames, animation 1 has 200 with labels at 10 and 100, and animation 2 has 14. Changing a
// length, key or label here means working out the tests' frame counts again.
const char* kData = R"({
  "fps": 60,
  "parts": [
    {"name": "root", "type": "group"},
    {"name": "box", "type": "rect", "parent": "root", "size": [100, 50], "color": "#ff0000"},
    {"name": "caption", "type": "text", "parent": "root", "text": "一石返し", "fontSize": 30}
  ],
  "animations": [
    {"name": "eight", "frames": 8},
    {"name": "ranges", "frames": 200, "labels": {"_start": 10, "mid": 100},
     "tracks": {"root": {"alpha": [[0, 0], [10, 1], [100, 0.5]]},
                "box": {"x": [[0, 0], [100, 100, "linear"]], "hide": [[0, false], [150, true]],
                        "color": [[0, "#000000"], [100, "#ffffff"]]}}},
    {"name": "fourteen", "frames": 14}
  ]
})";

class Player : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string err;
    data = AnimationData::Parse(kData, &err);
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use root
    // without checking it.
    ASSERT_TRUE(data) << err;
    root = e.CreateObject("Root")->AddComponent<AnimationRoot>(data);
    // Counts finished plays; a test that needs another reaction replaces this callback.
    root->onPlayEnd = [this](AnimationRoot&) { ++ends; };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Step(kDt);
  }
  Engine e;
  std::shared_ptr<AnimationData> data;
  // Belongs to the engine above and stays valid while that lives; no test destroys its object.
  AnimationRoot* root = nullptr;
  int ends = 0;
};

TEST_F(Player, ParsesPartsAnimationsAndLabels) {
  EXPECT_EQ(root->AnimationCount(), 3);
  EXPECT_EQ(data->IndexOf("ranges"), 1);
  EXPECT_EQ(data->LabelFrame(1, "_start"), 10);
  EXPECT_EQ(data->LabelFrame(0, "_start"), 0);  // implicit
  // The implicit end label is the last frame, 8 - 1 = 7, not the frame count.
  EXPECT_EQ(data->LabelFrame(0, "_end"), 7);
  EXPECT_EQ(data->LabelFrame(1, "nope"), -1);
  // Part 1 is the box. Its x runs linearly from 0 to 100 over 100 frames, so frame 50 gives 50;
  // the colour is likewise halfway from black to white, 0.5 a channel.
  EXPECT_NEAR(data->Value(1, 1, AnimationData::X, 50), 50, 1e-4);
  EXPECT_NEAR(data->ColorAt(1, 1, 50).r, 0.5, 1e-3);
}

TEST_F(Player, ParseErrorsAreReported) {
  std::string err;
  EXPECT_EQ(AnimationData::Parse(
                "{\"parts\": [{\"name\": \"a\", \"parent\": \"b\"}], \"animations\": []}", &err),
            nullptr);
  EXPECT_NE(err.find("unknown parent"), std::string::npos);
  EXPECT_EQ(AnimationData::Parse("not json", &err), nullptr);
}

TEST_F(Player, OncePlaysEveryFrameThenEndsOnTheLastWithTheCallback) {
  ASSERT_TRUE(root->Play(0, 1));
  EXPECT_EQ(root->frame(), 0);
  // Seven steps reach the last frame, but that frame still has its own time to be shown. The end
  // therefore comes with the eighth step, not on arrival at frame 7.
  for (int f = 1; f <= 7; ++f) {
    Frames(1);
    EXPECT_EQ(root->frame(), f);
    EXPECT_TRUE(root->isPlaying());
  }
  EXPECT_EQ(ends, 0);
  Frames(1);  // eight frames of animation time
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_EQ(root->frame(), 7);
  Frames(10);
  EXPECT_EQ(ends, 1);
}

TEST_F(Player, AnAnimationThatDoesNotExistDoesNotStart) {
  ASSERT_TRUE(root->Play(0, 0));
  Frames(3);
  // Valid indices are 0 to 2. A refused Play leaves the running animation as it was.
  EXPECT_FALSE(root->Play(3));
  EXPECT_FALSE(root->Play(-1));
  EXPECT_TRUE(root->isPlaying());
  EXPECT_EQ(root->animation(), 0);
  AnimationRoot* empty = e.CreateObject("Empty")->AddComponent<AnimationRoot>();
  EXPECT_FALSE(empty->Play(0));
}

TEST_F(Player, CountZeroRepeatsWithoutEnd) {
  root->Play(0, 0);
  Frames(8);
  EXPECT_EQ(root->frame(), 0);
  // With the 8 steps above this makes 411, which is 51 whole passes of 8 and 3 frames over.
  Frames(8 * 50 + 3);
  EXPECT_EQ(root->frame(), 3);
  EXPECT_TRUE(root->isPlaying());
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(root->passesPlayed(), 51);
}

TEST_F(Player, CountTwoPlaysTwoPasses) {
  root->Play(0, 2);
  // Two passes last 16 frames, so step 15 shows frame 7 of the second. The callback comes once for
  // the whole play, not once a pass.
  Frames(15);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(root->frame(), 7);
  Frames(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(Player, FromAFrame) {
  root->Play(0, 1, 6);  // like a counter digit played from frame 6
  EXPECT_EQ(root->frame(), 6);
  Frames(1);
  EXPECT_EQ(root->frame(), 7);
  // Only frames 6 and 7 remain from this start, so the play ends after two steps.
  Frames(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(Player, FromALabel) {
  ASSERT_TRUE(root->PlayFromLabel(1, "mid", 5));
  // The offset is added to the label: 100 + 5.
  EXPECT_EQ(root->frame(), 105);
  EXPECT_FALSE(root->PlayFromLabel(1, "missing", 0));
}

TEST_F(Player, FrameRangeRelativeToTheStartLabel) {
  // label + 91 to label + 180, repeating; then label + 0 to label + 7 once.
  ASSERT_TRUE(root->PlayRange(1, 0, "_start", 91, "_start", 180));
  // Both offsets count from the label at 10: 10 + 91 = 101 and 10 + 180 = 190.
  EXPECT_EQ(root->rangeFirst(), 101);
  EXPECT_EQ(root->rangeLast(), 190);
  EXPECT_EQ(root->frame(), 101);
  // Both ends belong to the range, so it is 190 - 101 + 1 = 90 frames long and 90 steps lead back
  // to its first.
  Frames(90);
  EXPECT_EQ(root->frame(), 101);
  // Replaces the endless loop without an end callback. Frames 10 to 17 are eight frames: seven
  // steps reach 17 and the eighth ends the play there.
  ASSERT_TRUE(root->PlayRange(1, 1, "_start", 0, "_start", 7));
  Frames(7);
  EXPECT_EQ(root->frame(), 17);
  EXPECT_EQ(ends, 0);
  Frames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(root->frame(), 17);
}

TEST_F(Player, BackwardsFromAFrame) {
  ASSERT_TRUE(root->Play(2, 1, 13, -1));  // a disable animation played back from 13
  EXPECT_EQ(root->frame(), 13);
  // Thirteen steps go from 13 down to 0, and frame 0 then has its own time before the end. Played
  // backwards, the play rests on the first frame.
  Frames(13);
  EXPECT_EQ(root->frame(), 0);
  EXPECT_EQ(ends, 0);
  Frames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(root->frame(), 0);
}

TEST_F(Player, EndCallbackMayStartTheLoop) {
  root->onPlayEnd = [this](AnimationRoot& r) {
    ++ends;
    r.onPlayEnd = nullptr;  // clear the notice, then loop
    r.PlayRange(1, 0, "_start", 91, "_start", 180);
  };
  root->PlayRange(1, 1, "_start", 0, "_start", 90);
  // Frames 10 to 100 are 91 frames, so step 91 ends the pass and runs the callback. The player
  // must not undo the play started inside it: the loop's first frame, 101, shows in the same step.
  Frames(91);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(root->isPlaying());
  EXPECT_EQ(root->frame(), 101);
  Frames(500);
  EXPECT_EQ(ends, 1);
}

TEST_F(Player, StopKeepsTheFrameWithoutTheCallback) {
  root->Play(0, 1);
  Frames(3);
  root->Stop();
  Frames(10);
  // Stop leaves the last shown frame in place, while a play that runs out also reports its end.
  EXPECT_EQ(root->frame(), 3);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(root->isPlaying());
}

TEST_F(Player, PauseHoldsTheFrame) {
  root->Play(0, 1);
  Frames(2);
  root->Pause(true);
  Frames(10);
  EXPECT_EQ(root->frame(), 2);
  root->Pause(false);
  // Paused time is not made up afterwards: the play goes on from frame 2 to 3 instead of jumping
  // ahead.
  Frames(1);
  EXPECT_EQ(root->frame(), 3);
}

TEST_F(Player, HiddenRootsKeepPlayingAndPlayTouchesNoFlag) {
  root->Hide(true);
  // The two flags are independent, and the root is visible only with both cleared.
  root->ForceHide(true);
  root->Play(0, 1);
  EXPECT_TRUE(root->hidden);
  EXPECT_TRUE(root->forceHidden);
  EXPECT_FALSE(root->visible());
  Frames(8);
  EXPECT_EQ(ends, 1);
  root->Hide(false);
  EXPECT_FALSE(root->visible());  // force-hide stays until changed
  root->ForceHide(false);
  EXPECT_TRUE(root->visible());
}

TEST_F(Player, OverallOpacityFollowsTheFirstPart) {
  // Multiplied by the first part's alpha, so at "mid" the result is 0.5 * 0.5 = 0.25.
  root->opacity = 0.5f;
  root->Play(1, 1);
  EXPECT_NEAR(root->OverallOpacity(), 0, 1e-5);  // frame 0: the first part's alpha is 0
  root->PlayFromLabel(1, "_start", 0);           // frame 10, alpha 1
  EXPECT_NEAR(root->OverallOpacity(), 0.5f, 1e-5);
  root->PlayFromLabel(1, "mid", 0);  // alpha 0.5
  EXPECT_NEAR(root->OverallOpacity(), 0.25f, 1e-5);
}

TEST_F(Player, SlowerFrameRatesOfTheDataAdvanceByTime) {
  std::string err;
  auto slow =
      AnimationData::Parse(R"({"fps": 30, "parts": [], "animations": [{"frames": 4}]})", &err);
  ASSERT_TRUE(slow) << err;
  auto* r = e.CreateObject("Slow")->AddComponent<AnimationRoot>(slow);
  int n = 0;
  r->onPlayEnd = [&](AnimationRoot&) { ++n; };
  // Without a count the animation plays one pass.
  r->Play(0);
  // Seven steps of 1/60 s are 3.5 frames at 30 a second, so frame 3 is on show.
  Frames(7);
  EXPECT_EQ(r->frame(), 3);
  EXPECT_EQ(n, 0);
  Frames(1);  // 4 frames at 30 fps = 8 frames at 60
  EXPECT_EQ(n, 1);
}

TEST(PlayerFiles, TheTestSceneAnimationsLoadFromAssets) {
  EngineConfig cfg;
  cfg.settings.assetsDir = REVERSI_ASSETS_DIR;
  // No line uses the engine by name, but it carries the assets folder that the relative path below
  // needs, so it is built first.
  Engine e(cfg);
  auto d = AnimationData::Load("anim/engine_test.json");
  ASSERT_TRUE(d);
  EXPECT_GE(d->animations.size(), 3u);
  EXPECT_EQ(AnimationData::Load("anim/engine_test.json"), d);  // loaded once
}

}  // namespace

namespace {

// The generated cut-in families: every number's two animations exist and
// play, and a frame of each size draws something.
TEST(PlayerFiles, CutInFamilies) {
  EngineConfig cfg;
  cfg.settings.assetsDir = REVERSI_ASSETS_DIR;
  Engine e(cfg);
  HeadlessBackend b(e, 540, 960);
  for (const char* lang : {"ja", "en"}) {
    auto small = AnimationData::Load(std::string("anim/cutin_small_") + lang + ".json");
    auto large = AnimationData::Load(std::string("anim/cutin_large_") + lang + ".json");
    ASSERT_TRUE(small);
    ASSERT_TRUE(large);
    // Two animations a number: 23 * 2 = 46 here, and 7 * 2 = 14 for the large family, whose unused
    // 0 still takes its pair.
    EXPECT_EQ(small->animations.size(), 46u);  // numbers 0-22
    EXPECT_EQ(large->animations.size(), 14u);  // numbers 1-6 (0 unused)
  }
  GameObject* o = e.CreateObject("CutIn");
  auto* root = o->AddComponent<AnimationRoot>(AnimationData::Load("anim/cutin_small_ja.json"));
  int ended = 0;
  root->onPlayEnd = [&](AnimationRoot&) { ++ended; };
  // A number's pair starts at twice the number, so 20 is at 40; adding 1 gives its way out, as
  // with 2 * 5 + 1 = 11 below.
  ASSERT_TRUE(root->Play(2 * 20, 1));  // ONE: "一石返し"
  // Stops partway, while the cut-in is still being drawn; the ten steps after the render bring it
  // to its end.
  for (int i = 0; i < 14; ++i) e.Step(1 / 60.0);
  b.Render();
  // Pictures are saved only when this variable is set; the small one adds a suffix so the large
  // one does not overwrite it.
  if (const char* out = std::getenv("REVERSI_CUTIN_PREVIEW"))
    b.SavePng(std::string(out) + ".small.png");
  EXPECT_GE(b.renderer().stats().texts, 1u);
  EXPECT_GT(b.renderer().stats().layerTriangles, 20u);
  for (int i = 0; i < 10; ++i) e.Step(1 / 60.0);
  EXPECT_EQ(ended, 1);
  // The same component takes other data; Play must follow, since the indices now refer to the new
  // file.
  root->data = AnimationData::Load("anim/cutin_large_en.json");
  ASSERT_TRUE(root->Play(2 * 5 + 1, 1));  // REPEAT going out
  b.Render();
  // An exact count holds only if the renderer's statistics start afresh with each render.
  EXPECT_EQ(b.renderer().stats().texts, 1u);
  const char* out = std::getenv("REVERSI_CUTIN_PREVIEW");
  if (out) b.SavePng(out);
}

}  // namespace
