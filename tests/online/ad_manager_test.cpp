// AdManager over the stand-in advertising client: initialisation, a shown
// and closed advertisement, failed, slow and silent loads, the music mute
// while waiting and the closing callback.
#include "online_env.h"

namespace reversi {
namespace {

using online::AdManager;
using services::AdBehaviour;
using testing_env::ProgramTest;

// Drives an AdManager frame by frame through loading, showing and closing an advertisement, and
// checks what the waiting caller sees. A test picks the client's behaviour in
// services::CurrentBehaviour(), starts the manager through Initialized(), begins the show sequence
// through Show() and moves time on with Frames(). The behaviour has to be chosen before
// Initialized(), because initialising already sends the first load request. Results are read from
// the sequence handle, the log, the objects on screen and closedCalls, which the closing callback
// raises.
class AdManagerTest : public ProgramTest {
 protected:
  AdManager* Initialized() {
    AdManager* m = CreateAdManager();
    m->StartSequence(m->Initialize());
    return m;
  }
  // Starts ShowInterstitialAd on the manager with a callback that counts its calls.
  platform::SequenceHandle Show(AdManager* m) {
    return m->StartSequence(m->ShowInterstitialAd([this] { ++closedCalls; }));
  }
  int closedCalls = 0;
};

TEST_F(AdManagerTest, InitializesTheClientOnceAndLoadsTheFirstAdvertisement) {
  AdManager* m = Initialized();
  // Repeating the call must neither initialise the client again nor send another load request:
  // both counts stay at 1.
  m->StartSequence(m->Initialize());
  EXPECT_TRUE(AdManager::IsInitialized());
  EXPECT_EQ(m->client().initializations(), 1);
  EXPECT_EQ(m->client().loadRequests(), 1);
  EXPECT_EQ(m->AppId(), "house-reversi-app");
  ASSERT_TRUE(m->interstitial);
  EXPECT_EQ(m->interstitial->unitId(), "house-reversi-interstitial");
  // The answer to a request arrives with the next frame, so tests that need a loaded advertisement
  // run Frames(1) after Initialized().
  EXPECT_FALSE(m->interstitial->IsLoaded());
  Frames(1);
  EXPECT_TRUE(m->interstitial->IsLoaded());
  EXPECT_TRUE(log.Contains("HandleAdLoaded event received"));
}

TEST_F(AdManagerTest, ALoadedAdvertisementIsShownAtOnceAndTheCallerReleasedWhenClosed) {
  AdManager* m = Initialized();
  Frames(1);
  platform::SequenceHandle h = Show(m);
  EXPECT_TRUE(h.IsDone()) << "no wait for an advertisement already loaded";
  EXPECT_TRUE(Shown("HouseAd"));
  // The end of the sequence and the callback are separate events: the handle is done once the
  // advertisement is up, while the callback waits for the close.
  EXPECT_EQ(closedCalls, 0);
  Frames(1);
  EXPECT_TRUE(log.Contains("HandleAdOpened event received"));
  Tap("CloseAd");
  EXPECT_FALSE(Shown("HouseAd"));
  EXPECT_EQ(closedCalls, 1);
  EXPECT_TRUE(log.Contains("HandleAdClosed event received"));
  Frames(30);
  EXPECT_EQ(closedCalls, 1);
}

TEST_F(AdManagerTest, AfterACloseTheNextAdvertisementIsRequestedAndShownWithoutWaiting) {
  AdManager* m = Initialized();
  Frames(1);
  Show(m);
  // PlayNow also closes the advertisement, so it counts as a close just as CloseAd does.
  Tap("PlayNow");
  ASSERT_EQ(closedCalls, 1);
  // Initialising sent the first request and the close sent the second; one frame later that one is
  // loaded and Show() finishes without a wait.
  EXPECT_EQ(m->client().loadRequests(), 2);
  Frames(1);
  EXPECT_TRUE(Show(m).IsDone());
  EXPECT_TRUE(Shown("HouseAd"));
  Tap("CloseAd");
  EXPECT_EQ(closedCalls, 2);
}

// A way for a load to fail, with the reason expected at the end of the log line. The offline case
// keeps the client's behaviour at OK, so the missing network alone causes the failure.
struct FailedLoad {
  const char* name;
  bool online;
  services::AdBehaviour ad;
  const char* message;
};

class FailedLoads : public AdManagerTest, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(FailedLoads, TheCallerIsReleasedAtOnceAndTheFailureLogged) {
  const FailedLoad& c = GetParam();
  services::CurrentBehaviour().ad = c.ad;
  if (!c.online) Offline();
  AdManager* m = Initialized();
  Frames(1);
  EXPECT_FALSE(m->interstitial) << "a failed advertisement is destroyed";
  EXPECT_TRUE(m->hasFailedToLoad);
  EXPECT_TRUE(log.Contains(std::string("HandleFailedToReceiveAd event received with message: ") +
                           c.message));
  platform::SequenceHandle h = Show(m);
  EXPECT_FALSE(h.IsDone()) << "it requests again and waits for that load";
  EXPECT_EQ(m->client().loadRequests(), 2);
  Frames(2);
  EXPECT_TRUE(h.IsDone());
  EXPECT_EQ(closedCalls, 1);
  EXPECT_FALSE(Shown("HouseAd"));
  // Thirty further frames would expose a second call of the callback.
  Frames(30);
  EXPECT_EQ(closedCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    All, FailedLoads,
    ::testing::Values(FailedLoad{"no_fill", true, services::AdBehaviour::FAIL, "No fill"},
                      FailedLoad{"offline", false, services::AdBehaviour::OK, "Network error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, ShowingBeforeInitialisationFailsTheLoadAndReleasesTheCaller) {
  AdManager* m = CreateAdManager();
  Show(m);
  Frames(2);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_TRUE(log.Contains("not initialised"));
}

TEST_F(AdManagerTest, ASlowAdvertisementIsWaitedForFrameByFrame) {
  services::CurrentBehaviour().ad = services::AdBehaviour::SLOW;
  services::CurrentBehaviour().slowSeconds = 2.0;
  AdManager* m = Initialized();
  // At 60 frames a second the 2.0 second load takes about 120 frames: after 60 the caller still
  // waits, after 121 the advertisement is up.
  platform::SequenceHandle h = Show(m);
  Frames(60);
  EXPECT_FALSE(h.IsDone());
  EXPECT_FALSE(Shown("HouseAd"));
  Frames(61);
  EXPECT_TRUE(h.IsDone());
  EXPECT_TRUE(Shown("HouseAd"));
  EXPECT_EQ(closedCalls, 0);
}

TEST_F(AdManagerTest, AnAdvertisementThatNeverReportsIsGivenUpAfterTheWaitLimit) {
  services::CurrentBehaviour().ad = services::AdBehaviour::SLOW;
  // Far longer than the wait limit, so the limit and not the load ends the wait.
  services::CurrentBehaviour().slowSeconds = 1000;
  AdManager* m = Initialized();
  platform::SequenceHandle h = Show(m);
  // Stops one frame short of the limit, where the caller must still be waiting; the two frames
  // after it step past the limit.
  Frames(static_cast<int>(AdManager::LOAD_WAIT_LIMIT * 60) - 1);
  EXPECT_FALSE(h.IsDone());
  Frames(2);
  EXPECT_TRUE(h.IsDone());
  EXPECT_EQ(closedCalls, 1);
  EXPECT_FALSE(m->interstitial);
  EXPECT_TRUE(log.Contains("going on without it"));
}

struct MuteCase {
  const char* name;
  bool bgmOff;
};

class MusicWhileWaiting : public AdManagerTest, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(MusicWhileWaiting, MutedExactlyWhileWaitingUnlessTheOptionIsOff) {
  const bool bgmOff = GetParam().bgmOff;
  holders::OptionHolder::Instance()->SetIsBGMOff(bgmOff);
  services::SoundManager* sound = CreateSoundManager();
  // Puts the source in the state the option asks for before the wait begins, so the checks after
  // it can expect mute to return to bgmOff.
  sound->MuteBGM(bgmOff);
  services::CurrentBehaviour().ad = services::AdBehaviour::SLOW;
  services::CurrentBehaviour().slowSeconds = 0.5;
  AdManager* m = Initialized();
  platform::SequenceHandle h = Show(m);
  // The sequence runs up to its first wait inside Show(), so the mute is in place before a frame
  // has passed.
  EXPECT_TRUE(sound->bgmSource->mute);
  // Ten frames fall well inside the 0.5 second load, which is about 30 frames.
  Frames(10);
  EXPECT_TRUE(sound->bgmSource->mute);
  while (!h.IsDone()) Frames(1);
  EXPECT_TRUE(Shown("HouseAd"));
  EXPECT_EQ(sound->bgmSource->mute, bgmOff);
  Tap("CloseAd");
  EXPECT_EQ(sound->bgmSource->mute, bgmOff);
}

INSTANTIATE_TEST_SUITE_P(All, MusicWhileWaiting,
                         ::testing::Values(MuteCase{"music_on", false},
                                           MuteCase{"music_off", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, MusicComesBackAfterAFailedLoadToo) {
  services::CurrentBehaviour().ad = services::AdBehaviour::FAIL;
  services::SoundManager* sound = CreateSoundManager();
  AdManager* m = Initialized();
  // No frame has run since Initialized(), so the first load is still open and Show() has to wait
  // for it, muting the music.
  Show(m);
  EXPECT_TRUE(sound->bgmSource->mute);
  Frames(2);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_FALSE(sound->bgmSource->mute);
}

TEST_F(AdManagerTest, TheAdvertisementTakesEveryTouchUntilClosed) {
  bool touched = false;
  platform::GameObject* below = e().CreateObject("Below");
  below->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas,
                                           platform::Vec2{540, 960});
  below->AddComponent<platform::Button>()->onClick.AddListener([&] { touched = true; });
  AdManager* m = Initialized();
  Frames(1);
  Show(m);
  // This tap must neither reach the button nor close the advertisement.
  TapScreen({270, 600});
  EXPECT_FALSE(touched);
  EXPECT_TRUE(Shown("HouseAd"));
}

}  // namespace
}  // namespace reversi
