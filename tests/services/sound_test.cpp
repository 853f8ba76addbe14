// SoundManager and SEBox: effect objects, mute rules, the music fade.
#include <gtest/gtest.h>

#include <cmath>

#include "../platform/frame_step.h"
#include "platform/engine.h"
#include "services/sound_manager.h"

using namespace platform;
using namespace services;

namespace {

// Short clips of constant samples stand in for real sounds, since these tests look at lengths,
// volumes and object lifetimes and not at what is heard. The fixture loads a Game scene whose
// manager has two effects, two pieces of music and short fade times, then tests step the engine in
// frames of 1/60 s and check the state at exact frames. Effect objects hang under the SEBox, which
// outlives scenes, while the SoundManager goes with its scene.
std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
  // One float per sample: 0.5 s takes half of kSampleRate floats.
  return MakeClip(name, std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.1f));
}

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundManager::ResetInstance();
    SEBox::ResetInstance();
    e.RegisterScene("Game", [this](Engine& en) {
      auto* sm = en.CreateObject("SoundManager")->AddComponent<SoundManager>();
      sm->SE = {Clip("a", 0.5), Clip("b", 0.25)};
      sm->BGM = {Clip("m0", 2), Clip("m1", 3)};
      // Fade-out and fade-in take this long each, 30 frames, with the interval's 15 frames of
      // silence between them.
      sm->duration = 0.5f;
      sm->interval = 0.25f;
    });
    e.RegisterScene("Title", [](Engine& en) { en.CreateObject("TitleRoot"); });
    e.LoadSceneNow("Game");
    sm = SoundManager::Instance();
  }
  int EffectObjects() {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    e.ForEachObject([&](GameObject& o) { n += o.name() == "SE Object"; });
    return n;
  }
  Engine e;
  SoundManager* sm = nullptr;
};

TEST_F(Sound, EffectNumbers) {
  EXPECT_EQ(SoundManager::ACCEPT, 0);
  EXPECT_EQ(SoundManager::FLIP, 3);
  EXPECT_EQ(SoundManager::TACTICS_LAG_NEG, 9);
  // The last number, 13, matches the 14 effects of the default bank.
  EXPECT_EQ(SoundManager::DRAW, 13);
}

TEST_F(Sound, DefaultClipsAreSynthesized) {
  const auto& bank = ClipBank::Get();
  ASSERT_EQ(bank.effects().size(), 14u);
  ASSERT_EQ(bank.music().size(), 4u);
  for (auto& c : bank.effects()) {
    EXPECT_GT(c->length, 0.03f) << c->name;
    EXPECT_LT(c->length, 4.0f) << c->name;
  }
  for (auto& c : bank.music()) EXPECT_GT(c->length, 5.0f) << c->name;
}

TEST_F(Sound, SecondManagerDestroysItself) {
  GameObject* o = e.CreateObject("Another");
  o->AddComponent<SoundManager>();
  EXPECT_TRUE(o->destroyed());
  EXPECT_EQ(SoundManager::Instance(), sm);
}

TEST_F(Sound, EffectObjectLivesForTheClipsLength) {
  GameObject* o = sm->PlaySE(0, {1, 2, 3});
  ASSERT_NE(o, nullptr);
  // The handle turns false when the object is gone; the raw pointer could not be tested after
  // that.
  Handle<GameObject> h(o);
  EXPECT_EQ(o->name(), "SE Object");
  EXPECT_EQ(o->parent(), SEBox::Instance()->gameObject());
  EXPECT_NEAR(o->position().y, 2, 1e-5);
  EXPECT_TRUE(o->GetComponent<AudioSource>()->isPlaying());
  for (int i = 0; i < 29; ++i) e.Step(kDt);
  EXPECT_TRUE(h);
  e.Step(kDt);  // 0.5 s
  EXPECT_FALSE(h);
}

TEST_F(Sound, MutedEffectsStillCreateAndRemoveTheirObjects) {
  sm->MuteSE(true);
  GameObject* o = sm->PlaySE(1);
  Handle<GameObject> h(o);
  ASSERT_TRUE(h);
  auto* src = o->GetComponent<AudioSource>();
  EXPECT_TRUE(src->mute);
  EXPECT_EQ(src->effectiveVolume(), 0);
  // Muting leaves the source playing at effective volume 0, so the object still lives for its
  // clip's 0.25 s, 15 frames.
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(EffectObjects(), 1);
  for (int i = 0; i < 15; ++i) e.Step(kDt);
  EXPECT_FALSE(h);
  EXPECT_EQ(EffectObjects(), 0);
}

TEST_F(Sound, EffectsCarryOverAScreenChangeUnlessPutOut) {
  Handle<GameObject> kept(sm->PlaySE(0));
  e.LoadScene("Title");
  e.Step(kDt);
  EXPECT_TRUE(kept);  // under the SEBox, which survives
  e.LoadScene("Game");
  e.Step(kDt);
  // The earlier manager was unloaded with its scene, so the old pointer must be replaced before
  // use.
  sm = SoundManager::Instance();
  Handle<GameObject> cut(sm->PlaySE(0));
  SEBox::Instance()->PutOut();
  EXPECT_EQ(SEBox::Instance()->object().childCount(), 0u);
  e.LoadScene("Title");
  e.Step(kDt);
  // Its 0.5 s clip had barely begun, so the object was removed by PutOut and did not run out.
  EXPECT_FALSE(cut);
}

TEST_F(Sound, OutOfRangeNumbersPlayNothing) {
  EXPECT_EQ(sm->PlaySE(14), nullptr);
  // The fixture's manager has two pieces of music, so 7 is past the end and the source stays
  // stopped.
  sm->PlayBGM(7);
  EXPECT_FALSE(sm->bgmSource->isPlaying());
}

TEST_F(Sound, MusicLoopsFromItsFirstFrameAndMutesWhilePlaying) {
  // The loop flag is checked after a first frame has run.
  e.Step(kDt);
  EXPECT_TRUE(sm->bgmSource->loop);
  sm->PlayBGM(0);
  sm->MuteBGM(true);
  for (int i = 0; i < 180; ++i) e.Step(kDt);  // 3 s of a 2 s clip
  EXPECT_TRUE(sm->bgmSource->isPlaying());
  EXPECT_EQ(sm->bgmSource->effectiveVolume(), 0);
  sm->MuteBGM(false);
  EXPECT_EQ(sm->bgmSource->effectiveVolume(), 1);
  sm->StopBGM();
  EXPECT_FALSE(sm->bgmSource->isPlaying());
}

TEST_F(Sound, FadeWhileMutedChangesVolumeAndClipSilently) {
  e.Step(kDt);
  sm->PlayBGM(0);
  sm->MuteBGM(true);
  SequenceHandle fade = sm->FadeBGM(1);
  EXPECT_EQ(sm->bgmSource->volume, 1);  // t = 0
  for (int i = 0; i < 15; ++i) e.Step(kDt);
  // 15 of the 30 fade-out frames have passed: 1 - 15/30 = 0.5.
  EXPECT_NEAR(sm->bgmSource->volume, 0.5, 1e-4);
  EXPECT_EQ(sm->bgmSource->effectiveVolume(), 0);
  for (int i = 0; i < 15; ++i) e.Step(kDt);  // 0.5 s: stopped, silence
  EXPECT_FALSE(sm->bgmSource->isPlaying());
  for (int i = 0; i < 15; ++i) e.Step(kDt);  // 0.25 s of silence: the new music
  EXPECT_TRUE(sm->bgmSource->isPlaying());
  EXPECT_EQ(sm->bgmSource->clip, sm->BGM[1]);
  EXPECT_NEAR(sm->bgmSource->volume, 0.0, 1e-4);
  for (int i = 0; i < 30; ++i) e.Step(kDt);
  // 75 frames in all: 30 out, 15 silent, 30 in, or 1.25 s.
  EXPECT_TRUE(fade.IsDone());
  EXPECT_EQ(sm->bgmSource->volume, 1);
  // Volume and mute are separate: the fade brought volume back to 1 while mute holds the effective
  // volume at 0.
  EXPECT_EQ(sm->bgmSource->effectiveVolume(), 0);
  EXPECT_TRUE(sm->bgmSource->mute);
}

}  // namespace
