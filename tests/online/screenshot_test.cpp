// The stand-in clients' screens drawn by the headless backend in both
// languages: the house advertisement and the leaderboard. Each test writes
// its picture to screenshots/ in the build folder.
#include <SDL.h>

#include <filesystem>
#include <set>

#include "online/leaderboard_report.h"
#include "online_env.h"
#include "platform/backend.h"

namespace reversi {
namespace {

using testing_env::ProgramTest;

// Renders the advertisement and the leaderboard on a 540 by 960 headless surface and checks chosen
// pixels. Plain areas are compared with an exact colour through At, while text areas only need
// more than eight distinct colours, so the check does not depend on the exact glyphs in either
// language. Both helpers read 32-bit pixels, ignore the top byte and expect coordinates inside the
// surface. The managers are brought to the wanted screen first, and Shot then renders and saves
// it.
int DistinctColours(SDL_Surface* s, SDL_Rect r) {
  std::set<uint32_t> seen;
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) seen.insert(px[y * (s->pitch / 4) + x] & 0xffffff);
  return static_cast<int>(seen.size());
}

// The pitch is in bytes and may include padding, so a row is pitch / 4 pixels long rather than the
// width.
uint32_t At(SDL_Surface* s, int x, int y) {
  return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff;
}

class Screenshot : public ProgramTest, public ::testing::WithParamInterface<platform::Language> {
 protected:
  Screenshot() : ProgramTest(GetParam()) { platform::PrepareHeadlessEnvironment(); }
  std::string Language() const { return GetParam() == platform::Language::Japanese ? "ja" : "en"; }
  // Renders and saves the picture; returns the surface.
  SDL_Surface* Shot(platform::HeadlessBackend& b, const std::string& name) {
    b.Render();
    std::filesystem::create_directories(REVERSI_BIN_DIR "/screenshots");
    // A failed save is recorded but does not stop the test, so the pixels are still checked.
    EXPECT_TRUE(b.SavePng(REVERSI_BIN_DIR "/screenshots/" + name + "_" + Language() + ".png"));
    return b.surface();
  }
};

TEST_P(Screenshot, HouseAdvertisement) {
  platform::HeadlessBackend b(e(), 540, 960);
  ASSERT_TRUE(b.ok());
  online::AdManager* ads = CreateAdManager();
  ads->StartSequence(ads->Initialize());
  // Lets the initialising sequence run before the advertisement is asked for.
  Frames(1);
  ads->StartSequence(ads->ShowInterstitialAd([] {}));
  Frames(1);
  SDL_Surface* s = Shot(b, "house_ad");
  EXPECT_EQ(At(s, 5, 950), 0x0f3d24u) << "the plate covers the screen";
  EXPECT_GT(DistinctColours(s, {60, 120, 420, 70}), 8) << "the title";
  EXPECT_GT(DistinctColours(s, {30, 680, 480, 70}), 8) << "the two lines";
  EXPECT_EQ(At(s, 242, 336), 0xf4f4f0u) << "a white disc on the board";
}

TEST_P(Screenshot, Leaderboard) {
  platform::HeadlessBackend b(e(), 540, 960);
  ASSERT_TRUE(b.ok());
  online::NetworkManager* m = CreateNetworkManager();
  m->GetNetworkState();
  // The sign-in attempt completes in this frame, ahead of RegistPoint.
  Frames(1);
  // The marked row checked below belongs to this score, so it is set before RegistPoint runs.
  holders::PointHolder::Instance()->point = 2450;
  online::RegistPoint();
  Frames(1);
  ASSERT_TRUE(Shown("Leaderboard"));
  SDL_Surface* s = Shot(b, "leaderboard");
  EXPECT_EQ(At(s, 5, 950), 0x13233fu);
  EXPECT_GT(DistinctColours(s, {100, 40, 340, 60}), 8) << "the title";
  // Rows are 56 apart and measured upwards from the centre: the fifth is at 250 - 224 = 26, which
  // is pixel row 480 - 26 = 454 from the top.
  EXPECT_EQ(At(s, 40, 480 - (250 - 56 * 4)), 0xe0a526u)
      << "the player ranks fifth with 2450; the row is marked";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Screenshot,
                         ::testing::Values(platform::Language::Japanese,
                                           platform::Language::English),
                         [](const auto& info) {
                           return std::string(info.param == platform::Language::Japanese ? "ja"
                                                                                         : "en");
                         });

}  // namespace
}  // namespace reversi
