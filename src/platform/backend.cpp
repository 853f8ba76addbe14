// Headless surface rendering and the SDL window loop.
#include "platform/backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/frame_capture.h"
#include "platform/keys.h"
#include "platform/log.h"

namespace platform {

void PrepareHeadlessEnvironment() {
  if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
}

HeadlessBackend::HeadlessBackend(Engine& e, int w, int h) : e_(e) {
  SDL_Init(0);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    Log::Error(std::string("headless: cannot create surface: ") + SDL_GetError());
    return;
  }
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    Log::Error(std::string("headless: cannot create renderer: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdl_);
  e_.SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
}

HeadlessBackend::~HeadlessBackend() {
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::Render() {
  if (renderer_) renderer_->Render(e_);
}

void HeadlessBackend::ServeCapture() {
  if (!renderer_ || !FrameCapture::Pending()) return;
  Render();
  FrameCapture::Serve(sdl_);
}

bool HeadlessBackend::SavePng(const std::string& path) {
  if (!renderer_) return false;
  Render();
  // The folder must exist (a typing error should not make folders), and the
  // close is checked: a full disk shows only there.
  SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
  if (!out) {
    Log::Error("cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  const bool written = IMG_SavePNG_RW(surface_, out, 0) == 0;
  const std::string error = written ? "" : IMG_GetError();
  if (SDL_RWclose(out) != 0 || !written) {
    Log::Error("cannot write " + path + ": " + (written ? SDL_GetError() : error));
    return false;
  }
  return true;
}

double FrameTimes::Percentile(const std::vector<double>& v, double p) const {
  if (v.empty()) return 0;
  std::vector<double> s = v;
  std::sort(s.begin(), s.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(s.size() - 1) + 0.5);
  return s[std::min(i, s.size() - 1)];
}

int FrameTimes::Dropped(double budget) const {
  return static_cast<int>(std::count_if(intervals.begin(), intervals.end(),
                                        [&](double x) { return x > 1.5 * budget; }));
}

namespace {

KeyEvent KeyOf(const SDL_Keysym& k) {
  KeyEvent key;
  key.name = KeyEvent::NameOf(k.sym);
  key.ctrl = (k.mod & KMOD_CTRL) != 0;
  key.shift = (k.mod & KMOD_SHIFT) != 0;
  key.alt = (k.mod & KMOD_ALT) != 0;
  return key;
}

}  // namespace

WindowBackend::WindowBackend(Engine& e, Options o) : e_(e), o_(std::move(o)) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("window: cannot start video: ") + SDL_GetError());
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!o_.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, o_.renderDriver.c_str());
  // Without a DRM render node Mesa can only rasterize in software: no need
  // to open a multisampled window first to find that out.
  std::error_code ec;
  bool noGpu = !std::filesystem::exists("/dev/dri", ec);
  int samples = o_.msaa >= 0 ? o_.msaa : (noGpu ? 0 : 4);
  if (o_.msaa < 0 && noGpu) Log::Info("window: no GPU device (/dev/dri); no multisampling");
  if (!Open(samples)) return;
  // 4x multisampling costs llvmpipe about 2.5 times the frame under Xvfb
  // (bench_platform --window: 30 ms against 12 ms on 2 cores): off there.
  bool software = glRenderer_.find("llvmpipe") != std::string::npos ||
                  glRenderer_.find("softpipe") != std::string::npos ||
                  glRenderer_.find("swrast") != std::string::npos;
  if (o_.msaa < 0 && software && msaa_ > 1) {
    Log::Info("window: " + glRenderer_ + " rasterizes in software; no multisampling");
    Close();
    Open(0);
  }
}

bool WindowBackend::Open(int msaa) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa > 1 ? msaa : 0);
  msaa_ = msaa > 1 ? msaa : 0;
  window_ = SDL_CreateWindow(o_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o_.width, o_.height, flags);
  if (!window_ && msaa_ > 1) {
    Log::Warning(std::string("window: no multisampling (") + SDL_GetError() + ")");
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    msaa_ = 0;
    window_ = SDL_CreateWindow(o_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               o_.width, o_.height, flags);
  }
  if (!window_) {
    Log::Error(std::string("window: cannot open: ") + SDL_GetError());
    return false;
  }
  sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, 0);
  if (!sdl_) {
    Log::Error(std::string("window: no renderer: ") + SDL_GetError());
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned);
  if (rendererName().rfind("opengl", 0) == 0)
    if (auto fn = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
      if (const unsigned char* s = fn(0x1F01 /* GL_RENDERER */))
        glRenderer_ = reinterpret_cast<const char*>(s);
  SDL_RenderSetLogicalSize(sdl_, o_.width, o_.height);  // letterboxed, mouse in logical units
  renderer_ = std::make_unique<SdlRenderer>(sdl_);
  e_.SetScreenSize({static_cast<float>(o_.width), static_cast<float>(o_.height)});
  return true;
}

// The desktop's size, the logical size letterboxed in it as in the window.
void WindowBackend::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::Error(std::string("window: cannot change full screen: ") + SDL_GetError());
    return;
  }
  Log::Info(full ? "window: full screen off" : "window: full screen on");
}

void WindowBackend::Close() {
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  sdl_ = nullptr;
  window_ = nullptr;
}

WindowBackend::~WindowBackend() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string WindowBackend::rendererName() const {
  SDL_RendererInfo info;
  if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0) return info.name;
  return "";
}

int WindowBackend::Run() {
  if (!ok()) return 1;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double budget = 1.0 / 60;
  auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
  Vec2 pos{-1, -1};
  bool down = false, releaseNext = false;
  double last = now(), next = last;
  int frames = 0;
  bool minimized = false;
  while (!e_.quitRequested()) {
    double start = now();
    if (frames > 0) times_.intervals.push_back((start - last) * 1000);
    double dt = frames == 0 ? budget : std::clamp(start - last, 1.0 / 240, 0.1);
    last = start;
    if (releaseNext) {
      down = false;
      releaseNext = false;
    }
    bool pressedThisPoll = false;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT:
          e_.RequestClose();
          break;
        case SDL_KEYDOWN:
          if (ev.key.keysym.sym == SDLK_q && (ev.key.keysym.mod & KMOD_CTRL))
            e_.RequestClose();
          else if (ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat)
            ToggleFullScreen();
          else if (!ev.key.repeat)
            e_.input().PressKey(KeyOf(ev.key.keysym));
          break;
        case SDL_MOUSEMOTION:
          if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
          pos = {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)};
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (ev.button.button != SDL_BUTTON_LEFT) break;
          pos = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
          down = true;
          pressedThisPoll = true;
          break;
        case SDL_MOUSEBUTTONUP:
          if (ev.button.button != SDL_BUTTON_LEFT) break;
          pos = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
          if (pressedThisPoll)
            releaseNext = true;  // a press and release in one frame: the press is seen first
          else
            down = false;
          break;
        case SDL_MOUSEWHEEL:
          e_.input().AddWheel(static_cast<float>(
              ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y));
          break;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized) {
            minimized = true;
            e_.SetPaused(true);
          } else if ((ev.window.event == SDL_WINDOWEVENT_RESTORED ||
                      ev.window.event == SDL_WINDOWEVENT_SHOWN) &&
                     minimized) {
            minimized = false;
            e_.SetPaused(false);
          }
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          e_.SetPaused(true);
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          e_.SetPaused(false);
          break;
        default:
          break;
      }
    }
    e_.input().SetPointer(pos, down);
    e_.Step(dt);
    renderer_->Render(e_);
    FrameCapture::Serve(sdl_);
    SDL_RenderPresent(sdl_);
    times_.work.push_back((now() - start) * 1000);
    if (++frames == 1 && onFirstFrame) onFirstFrame();
    if (o_.maxFrames > 0 && frames >= o_.maxFrames) break;
    // Pacing at 60 frames per second whether or not the driver waits for vsync.
    next += budget;
    double t = now();
    if (next < t - budget) next = t;  // fell behind: start again from now
    double wait = next - t;
    // A precise sleep, no spinning: the worker thread may need the other core.
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  return 0;
}

}  // namespace platform
