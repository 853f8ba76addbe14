// Backends: a headless one that renders the same frames with SDL's software
// renderer into an offscreen surface and saves PNG screenshots, and a
// portrait window (540x960 by default, resizable, letterboxed, the mouse as
// the finger, 60 frames per second, OpenGL renderer with 4x multisampling).
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/renderer.h"

namespace platform {

// Sets SDL hints for headless runs (dummy audio unless SDL_AUDIODRIVER is set).
void PrepareHeadlessEnvironment();

class HeadlessBackend {
 public:
  HeadlessBackend(Engine& e, int width, int height);
  ~HeadlessBackend();
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;
  bool ok() const { return renderer_ != nullptr; }
  void Render();  // draws the current state into the surface
  bool SavePng(const std::string& path);
  // Draws the frame and writes it when a screenshot was requested (FrameCapture).
  void ServeCapture();
  SDL_Surface* surface() const { return surface_; }
  SdlRenderer& renderer() { return *renderer_; }

 private:
  Engine& e_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

struct FrameTimes {
  std::vector<double> intervals;  // ms between frame starts
  std::vector<double> work;       // ms of Step + Render + Present
  double Percentile(const std::vector<double>& v, double p) const;
  int Dropped(double budgetMs = 16.667) const;  // intervals above 1.5 budgets
};

class WindowBackend {
 public:
  struct Options {
    int width = 540, height = 960;
    int msaa = -1;  // -1: 4x, or none on a software OpenGL rasterizer (llvmpipe)
    std::string title = "Reversi";
    int maxFrames = -1;        // quit after so many frames (tests)
    std::string renderDriver;  // "" for SDL's default (opengl)
  };
  WindowBackend(Engine& e, Options o);
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;
  bool ok() const { return renderer_ != nullptr; }
  std::string rendererName() const;
  std::string glRenderer() const { return glRenderer_; }
  int msaa() const { return msaa_; }
  // Runs frames until the window closes or the engine quits; returns the exit status.
  int Run();
  const FrameTimes& times() const { return times_; }
  std::function<void()> onFirstFrame;

 private:
  Engine& e_;
  Options o_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  FrameTimes times_;
  std::string glRenderer_;
  int msaa_ = 0;
  bool Open(int msaa);
  void Close();
  void ToggleFullScreen();  // F11
};

}  // namespace platform
