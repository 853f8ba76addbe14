// One pending screenshot at a time: a second request before the frame is
// drawn replaces the first, which is then reported as not written.
#include "platform/frame_capture.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/log.h"

namespace platform {
namespace {

// Holds at most one screenshot request in a function-local static until Serve is given a renderer,
// then copies that renderer's pixels into a surface and saves them as a PNG. SavePng does not
// touch the slot, so it can also be called directly. Failures are logged and returned as false,
// which Serve passes on to the callback.
struct Request {
  std::string path;
  FrameCapture::Done done;
};

std::optional<Request>& PendingRequest() {
  static std::optional<Request> r;
  return r;
}

}  // namespace

void FrameCapture::Request(std::string path, Done done) {
  if (auto& old = PendingRequest(); old && old->done) old->done(old->path, false);
  PendingRequest() = platform::Request{std::move(path), std::move(done)};
}

bool FrameCapture::Pending() { return PendingRequest().has_value(); }

void FrameCapture::Serve(SDL_Renderer* renderer) {
  if (!Pending()) return;
  // The request is moved out and the slot cleared before the callback runs, so a callback that
  // asks for another screenshot keeps its new request.
  platform::Request r = std::move(*PendingRequest());
  PendingRequest().reset();
  const bool ok = SavePng(renderer, r.path);
  if (r.done) r.done(r.path, ok);
}

bool FrameCapture::SavePng(SDL_Renderer* renderer, const std::string& path) {
  SDL_Rect viewport;
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderGetScale(renderer, &sx, &sy);
  // SDL reports the viewport in scaled units, so multiplying gives output pixels: 540 wide at
  // scale 2 reads 1080. Rounding keeps a product such as 1079.9999 from losing a pixel.
  const int w = static_cast<int>(std::lround(static_cast<float>(viewport.w) * sx));
  const int h = static_cast<int>(std::lround(static_cast<float>(viewport.h) * sy));
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                    shot->pitch) != 0) {
    Log::Error("screenshot: cannot read the frame: " + std::string(SDL_GetError()));
    return false;
  }
  // With an error code this call does not throw; a folder that could not be made shows up as a
  // failed save below.
  std::error_code ec;
  if (auto parent = std::filesystem::path(path).parent_path(); !parent.empty())
    std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
    Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
