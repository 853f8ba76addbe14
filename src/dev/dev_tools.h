// Developer mode: off for players. `reversi --dev` or Ctrl+Shift+D at any
// time turns it on; then F1 shows the log window, F12 writes a screenshot,
// every scene load is timed in the log, and the title shows the Watch and
// AbortTest buttons. Without it none of these is visible and no key of
// theirs acts. Nothing of it is stored.
#pragma once

#include <memory>
#include <string>

#include "dev/log_buffer.h"
#include "dev/scene_timer.h"
#include "platform/engine.h"
#include "platform/keys.h"

namespace reversi::dev {

class LogWindow;

class DevTools : public platform::Component {
 public:
  static constexpr const char* OBJECT = "DevTools";
  static int Order();  // the theme's order.devTools, above every screen and dialog
  static constexpr double TOAST_SECONDS = 2.0;

  // Creates the tools on an object that survives scene loads and hooks them
  // into the keys, the log and the scene loads.
  static DevTools* Install(platform::Engine& e, bool enabled);
  static DevTools* Instance();
  DevTools();

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool logWindowShown() const;
  void ShowLogWindow(bool shown);
  // Writes the next drawn frame to <data dir>/screenshots/reversi-YYYYMMDD-HHMMSS.png.
  void Screenshot();
  void Toast(std::string text);

  const LogBuffer& log() const { return *log_; }
  const SceneTimer& sceneTimer() const { return timer_; }

  void Awake() override;
  void Update() override;
  void Draw(platform::DrawContext& dc) override;
  void OnDestroy() override;

 private:
  bool OnKey(const platform::KeyEvent& key);
  void ShowTitleButtons();

  bool enabled_ = false;
  std::unique_ptr<LogBuffer> log_ = std::make_unique<LogBuffer>();
  SceneTimer timer_;
  platform::Handle<LogWindow> window_;
  platform::Handle<platform::GameObject> titleButtons_;
  std::string toast_;
  double toastLeft_ = 0;
  int keyListener_ = 0;
};

// The area of the canvas the screen shows (2D layer units, centred).
platform::Vec2 VisibleCanvasHalfSize(const platform::Engine& e);

}  // namespace reversi::dev
