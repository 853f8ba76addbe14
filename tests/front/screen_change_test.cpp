// A new full screen is covered by its opaque fade from its first drawn frame
// until its fade-in has begun: no half-built frame shows at a screen change.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "run_reversi.h"

namespace reversi::front_test {
namespace {

using ScreenChange = ReversiRun;

// The brightest channel value of a screenshot (0 black, 255 white).
int Brightest(const std::filesystem::path& png) {
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (!loaded) return -1;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  int brightest = 0;
  const auto* pixels = static_cast<const Uint8*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w * 4; ++x)
      if (x % 4 != 3) brightest = std::max<int>(brightest, pixels[y * s->pitch + x]);
  SDL_FreeSurface(s);
  return brightest;
}

// Script lines: screenshots of the first frames of a screen, then one after its fade-in.
std::string FirstFrames(const std::string& scene) {
  return "wait-scene " + scene + " 5\nshot " + scene + "0.png\nframes 1\nshot " + scene +
         "1.png\nframes 1\nshot " + scene + "2.png\nseconds 1.5\nshot " + scene + "Shown.png\n";
}

TEST_F(ScreenChange, TheTermsAndTheGameStartCoveredAndThenFadeIn) {
  Outcome r =
      Play(FirstFrames("Terms") +
               "tap-object AcceptButton\nwait-scene Title 2\nwait-title-active 6\n"
               "tap-object VsAIButton\nwait-scene Setting 1\nseconds 0.3\ntap-object First\n"
               "tap-object StartButton\n" +
               FirstFrames("Game") + "quit\n",
           "--lang en");
  ASSERT_EQ(r.status, 0) << r.output;
  for (const char* scene : {"Terms", "Game"}) {
    SCOPED_TRACE(scene);
    const std::string s = scene;
    EXPECT_EQ(Brightest(dir_ / (s + "0.png")), 0) << "the first frame is covered";
    // The fade-in has at most begun: nothing brighter than a sixtieth shows through.
    EXPECT_LE(Brightest(dir_ / (s + "1.png")), 8);
    EXPECT_LE(Brightest(dir_ / (s + "2.png")), 8);
    EXPECT_GT(Brightest(dir_ / (s + "Shown.png")), 200) << "then the screen shows";
  }
}

}  // namespace
}  // namespace reversi::front_test
