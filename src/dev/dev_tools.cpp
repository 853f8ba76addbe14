/*
 * Keeps developer mode on one object that lasts across scene loads and hangs it on the engine's
 * hooks. Awake joins the scene listener to the timer, takes the keys and builds the log window and
 * the title buttons, both hidden; OnDestroy takes the two hooks off again. OnKey and SetEnabled
 * change the mode, while Update and Draw complete the scene timings, run and show the toast, and
 * bring the title buttons into line with the mode.
 */
#include "dev/dev_tools.h"

#include <ctime>
#include <filesystem>

#include "dev/dev_layout.h"
#include "dev/log_window.h"
#include "dev/wall_clock.h"
#include "dev/watch_scene.h"
#include "layout/kit.h"
#include "platform/camera.h"
#include "platform/frame_capture.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "screens/review_texts.h"
#include "screens/scene_names.h"

namespace reversi::dev {

using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

// reversi-YYYYMMDD-HHMMSS.png in the folder, with -2, -3, … when a second
// screenshot falls in the same second.
std::string ScreenshotPath(const std::string& dataDir) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "reversi-%Y%m%d-%H%M%S", &local);
  const std::filesystem::path dir = std::filesystem::path(dataDir) / "screenshots";
  std::filesystem::path path = dir / (std::string(stamp) + ".png");
  std::error_code ec;
  // exists with an error_code reports a failure as false, which ends the loop. If the plain name
  // and -2 are taken, n reaches 3 and the path ends in -3.
  for (int n = 2; std::filesystem::exists(path, ec); ++n)
    path = dir / (std::string(stamp) + "-" + std::to_string(n) + ".png");
  return path.string();
}

}  // namespace

int DevTools::Order() { return layout::ThemeOrder("order.devTools"); }

Vec2 VisibleCanvasHalfSize(const Engine& e) {
  const float ppu = platform::CanvasPixelsPerUnit();
  // Half the screen in pixels divided by the pixels per unit: 1920 x 1080 at 2 gives 480 x 270. A
  // scale of 0 or less counts as 1, which avoids a division by zero.
  return e.screenSize() * (0.5f / (ppu > 0 ? ppu : 1));
}

DevTools::DevTools() : timer_(WallMilliseconds) {}

DevTools* DevTools::Install(Engine& e, bool enabled) {
  GameObject* o = e.CreateObject(OBJECT);
  o->DontDestroyOnLoad();
  o->stackPlace = GameObject::StackPlace::Overlay;
  auto* tools = o->AddComponent<DevTools>();
  tools->SetEnabled(enabled);
  return tools;
}

DevTools* DevTools::Instance() {
  Engine* e = Engine::Current();
  GameObject* o = e ? e->Find(OBJECT) : nullptr;
  return o ? o->GetComponent<DevTools>() : nullptr;
}

void DevTools::Awake() {
  Engine& e = engine();
  timer_.onLoaded = [this](const SceneLoadTime& t) {
    // The timer measures in either mode, so the log window's table also has loads from before the
    // mode was turned on; only the log line depends on it.
    if (!enabled_) return;
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", t.milliseconds);
    platform::Log::Info("scene " + t.scene + " loaded in " + ms + " ms");
  };
  // This listener and the key listener capture this, so OnDestroy has to remove both.
  e.SetSceneListener([this](const std::string& scene, Engine::SceneEvent event) {
    if (event == Engine::SceneEvent::Requested) {
      timer_.Requested(scene);
    } else {
      timer_.Built(scene);
    }
  });
  keyListener_ =
      e.input().AddKeyListener([this](const platform::KeyEvent& key) { return OnKey(key); });

  GameObject* window = e.CreateObject(LogWindow::OBJECT, gameObject());
  window->AddComponent<platform::TouchArea>()->order =
      Order();  // takes the touches over itself only
  window_ = window->AddComponent<LogWindow>();
  window->SetActive(false);

  layout::BuildOptions options = DevLayoutOptions();
  // As children of the tools object the buttons outlive the title scene, and ShowTitleButtons only
  // switches them.
  options.parent = gameObject();
  options.handlers["Watch"] = [](GameObject&) { StartWatch(Engine::Get()); };
  options.handlers["AbortTest"] = [](GameObject&) {
    Engine::Get().LoadScene(screens::scene::ABORT_TEST);
  };
  layout::Built built = layout::Build(e, "dev_tools.json", options);
  AnchorToEdges(e, built);
  GameObject* buttons = built.Root();
  if (!buttons) return;
  buttons->SetActive(false);
  titleButtons_ = buttons;
}

void DevTools::OnDestroy() {
  engine().SetSceneListener({});
  engine().input().RemoveKeyListener(keyListener_);
}

void DevTools::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  platform::Log::Info(on ? "developer mode on" : "developer mode off");
  // The title buttons need no call here: the next Update hides them.
  if (!on) ShowLogWindow(false);
}

bool DevTools::logWindowShown() const { return window_ && window_->gameObject()->activeSelf(); }

void DevTools::ShowLogWindow(bool shown) {
  if (window_) window_->gameObject()->SetActive(shown);
}

bool DevTools::OnKey(const platform::KeyEvent& key) {
  // Tested ahead of enabled_, since this key has to work while the mode is off.
  if (key.Is("ctrl+shift+D")) {
    SetEnabled(!enabled_);
    return true;
  }
  if (!enabled_) return false;
  if (key.Is("F1")) {
    ShowLogWindow(!logWindowShown());
  } else if (key.Is("F12")) {
    Screenshot();
  } else {
    // logWindowShown comes first because it also checks that window_ is set.
    return logWindowShown() && window_->OnKey(key);
  }
  return true;
}

void DevTools::Screenshot() {
  const std::string path = ScreenshotPath(engine().DataDir());
  // The callback runs once the frame is captured, when the tools may be gone. The handle then
  // yields null, and only the toast is skipped.
  platform::Handle<DevTools> self(this);
  platform::FrameCapture::Request(path, [self](const std::string& file, bool ok) {
    if (!ok) return;  // the capture has logged why
    platform::Log::Info("screenshot " + file);
    if (DevTools* tools = self.get())
      tools->Toast(screens::Format(DevText("dev.screenshot"),
                                   std::filesystem::path(file).filename().string().c_str()));
  });
}

void DevTools::Toast(std::string text) {
  toast_ = std::move(text);
  toastLeft_ = TOAST_SECONDS;
}

void DevTools::Update() {
  // Completes loads where no frame is drawn. Those Draw has completed have left the timer's
  // pending list, so they are not recorded twice.
  timer_.FrameShown();
  if (toastLeft_ > 0) toastLeft_ -= engine().deltaTime();
  ShowTitleButtons();
}

void DevTools::ShowTitleButtons() {
  const bool shown = enabled_ && engine().IsSceneLoaded(screens::scene::TITLE);
  if (titleButtons_ && titleButtons_->activeSelf() != shown) titleButtons_->SetActive(shown);
}

void DevTools::Draw(platform::DrawContext& dc) {
  timer_.FrameShown();
  if (toastLeft_ <= 0 || toast_.empty()) return;
  using layout::ThemeNumber;
  platform::TextStyle style;
  style.size = ThemeNumber("devTools.toast.font");
  const Vec2 half = VisibleCanvasHalfSize(engine());
  const Vec2 size = dc.MeasureText(toast_, style);
  const platform::Mat4 m = object().LocalToWorld();
  const Vec2 at{0, half.y - ThemeNumber("devTools.toast.below")};  // below the screens' top bars
  const int order = layout::ThemeOrder("devTools.order.toast");
  // The box is sized from the measured text, and the text goes one order above it.
  dc.Rect2D(m, at,
            {size.x + ThemeNumber("devTools.toast.padding.x"),
             size.y + ThemeNumber("devTools.toast.padding.y")},
            layout::ThemeColour("devTools.toast"), order, ThemeNumber("devTools.toast.radius"));
  dc.Text2D(m, at, toast_, style, layout::ThemeColour("text"), order + 1);
}

}  // namespace reversi::dev
