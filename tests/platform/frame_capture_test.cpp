// Screenshots of the drawn frame: the pending request is written once, from
// what the renderer drew, at its size; a newer request replaces an older one.
#include "platform/frame_capture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {
namespace {

// Follows a capture request from Request through Serve to its callback, using a software renderer
// on a 64 by 48 surface in memory. A test requests a path, draws one plain colour and serves the
// renderer; the callback notes each path with whether it was written. The pending request is held
// outside the fixture, so each test ends with its own served. Files go to a folder named after the
// process and the test, which the destructor removes.
struct Capture : ::testing::Test {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("reversi-capture-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::vector<std::pair<std::string, bool>> done;
  FrameCapture::Done record = [this](const std::string& path, bool ok) {
    done.emplace_back(path, ok);
  };
  ~Capture() override {
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    std::filesystem::remove_all(dir);
  }
  void Draw() {
    SDL_SetRenderDrawColor(renderer, 200, 40, 20, 255);
    SDL_RenderClear(renderer);
  }
};

TEST_F(Capture, WritesTheDrawnFrameOnceAtItsSizeIntoNewFolders) {
  const std::string path = (dir / "shots" / "a.png").string();
  // Neither folder in the path exists yet; serving the request has to make them.
  FrameCapture::Request(path, record);
  EXPECT_TRUE(FrameCapture::Pending());
  Draw();
  FrameCapture::Serve(renderer);
  FrameCapture::Serve(renderer);  // nothing pending any more
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], std::make_pair(path, true));
  EXPECT_FALSE(FrameCapture::Pending());
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 64);
  EXPECT_EQ(png->h, 48);
  // The loaded file may come in another pixel layout, so it is converted before a pixel is read as
  // 32 bits.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  const Uint32 pixel = static_cast<const Uint32*>(rgb->pixels)[0];
  // The drawn 200, 40, 20 are c8, 28 and 14 in hexadecimal; the mask drops alpha.
  EXPECT_EQ(pixel & 0xffffff, 0xc82814u);  // the colour drawn
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(png);
}

TEST_F(Capture, ANewerRequestReplacesAnOlderOneWhichIsReportedUnwritten) {
  const std::string first = (dir / "first.png").string(), second = (dir / "second.png").string();
  FrameCapture::Request(first, record);
  FrameCapture::Request(second, record);
  // The older request is reported as soon as it is replaced, before anything is served.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], std::make_pair(first, false));
  Draw();
  FrameCapture::Serve(renderer);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[1], std::make_pair(second, true));
  EXPECT_FALSE(std::filesystem::exists(first));
}

TEST_F(Capture, AnUnwritableFileIsReportedAndLeavesNothingPending) {
  std::filesystem::create_directories(dir);
  const std::filesystem::path blocker = dir / "file";
  // An ordinary file stands where a folder is needed, so making the folder fails whatever the
  // user's rights. The temporary stream closes the file at the end of this statement.
  std::ofstream(blocker) << "x";
  const std::string path = (blocker / "a.png").string();  // a folder that cannot be made
  FrameCapture::Request(path, record);
  Draw();
  FrameCapture::Serve(renderer);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], std::make_pair(path, false));
  // A failed request is dropped, not kept for another try with the next frame.
  EXPECT_FALSE(FrameCapture::Pending());
}

}  // namespace
}  // namespace platform
