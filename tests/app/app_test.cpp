// The reversi program run headless by a script, as a person would play it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Result {
  int status;
  std::string output;
};

// The shell first changes to cwd, so relative names in args, such as data or s.txt, land in the
// test's own folder. args is pasted in as it is, so the caller quotes what needs quoting. stderr
// joins stdout, so a search of the output covers both.
Result Reversi(const std::string& args, const fs::path& cwd) {
  std::string cmd = "cd '" + cwd.string() + "' && '" + std::string(REVERSI_BIN_DIR) +
                    "/reversi' --headless " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  // The pipe has been read to its end by now; closing it earlier could cut the program off in the
  // middle of a write.
  int st = pclose(p);
  // A program ended by a signal gives -1, which matches none of the statuses expected below (0, 1
  // and 2).
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

fs::path TempDir(const std::string& name) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  fs::path d =
      fs::temp_directory_path() / ("reversi_app_test_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

int DistinctColours(const fs::path& png) {
  SDL_Surface* s = IMG_Load(png.c_str());
  // An image that cannot be loaded counts 0 colours, so the callers' bound of 200 fails on it.
  if (!s) return 0;
  // At 32 bits a pixel, one uint32_t is one pixel and pitch / 4 is the row length in pixels.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  std::set<uint32_t> seen;
  auto* px = static_cast<uint32_t*>(c->pixels);
  for (int i = 0; i < c->h * c->pitch / 4; ++i) seen.insert(px[i]);
  SDL_FreeSurface(c);
  return static_cast<int>(seen.size());
}

TEST(App, ScriptTapsThroughTheEngineTestScene) {
  fs::path d = TempDir("script");
  Result r = Reversi(
      "--scene EngineTest --data-dir data --lang ja --seed 3 --script '" REVERSI_APP_TEST_DIR
      "/engine_test.script'",
      d);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("EngineTest: button tapped 1"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("error: "), std::string::npos) << "its layout builds without a fault";
  for (const char* f : {"start.png", "end.png"}) {
    ASSERT_TRUE(fs::exists(d / f)) << f;
    EXPECT_GT(DistinctColours(d / f), 200) << f << " looks blank";
  }
  fs::remove_all(d);
}

TEST(App, AFailedWaitExitsWithStatusOneNamingTheLine) {
  fs::path d = TempDir("fail");
  // The script's comment counts as a line too: wait-scene is the third, hence s.txt:3 in the
  // message.
  std::ofstream(d / "s.txt") << "# comment\nframes 2\nwait-scene Nowhere 0.5\nquit\n";
  Result r = Reversi("--data-dir data --script s.txt", d);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("s.txt:3: wait-scene Nowhere: scene not loaded after 0.5 s"),
            std::string::npos)
      << r.output;
  std::ofstream(d / "o.txt") << "wait-object Ghost 0.25\n";
  r = Reversi("--data-dir data --script o.txt", d);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("o.txt:1: wait-object Ghost"), std::string::npos) << r.output;
  fs::remove_all(d);
}

TEST(App, UnknownCommandsAndScenesAreErrors) {
  fs::path d = TempDir("unknown");
  std::ofstream(d / "s.txt") << "jump 3\n";
  Result r = Reversi("--data-dir data --script s.txt", d);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("s.txt:1: unknown command: jump"), std::string::npos) << r.output;
  // A bad scene name on the command line exits with 2, where a failing script line exits with 1.
  r = Reversi("--data-dir data --scene Nowhere --frames 1", d);
  EXPECT_EQ(r.status, 2);
  fs::remove_all(d);
}

TEST(App, NarrowScreenAndEnglish) {
  fs::path d = TempDir("narrow");
  // The expected label is the English one after a single tap, which ties this check to --lang en.
  std::ofstream(d / "s.txt")
      << "frames 3\ntap-object Button\nexpect-text TapCount Taps: 1\nshot narrow.png\n";
  Result r =
      Reversi("--scene EngineTest --data-dir data --lang en --size 480x960 --script s.txt", d);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_GT(DistinctColours(d / "narrow.png"), 200);
  fs::remove_all(d);
}

}  // namespace
