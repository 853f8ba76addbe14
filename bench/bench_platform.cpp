// Frame-time benchmarks of the engine layer on a scene shaped like the full
// game screen at 540x960: the board at 35 degrees with 64 squares, 40 discs
// (48 segments), legal-move rings, stable-disc marks, a particle burst, the
// 2D panels (counters, names, turn marks, the tactics help text, buttons)
// and a 30 % full-screen fade.
//
//   bench_platform                      Google Benchmark: headless software frames
//   bench_platform --window [--frames N] [--busy-thread] [--msaa N]
//                                       the same scene in a window, frame pacing
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/anim2d.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/system.h"
#include "platform/ui.h"

using namespace platform;

namespace {

// The scene builder takes nothing but the engine, so its variations travel through these globals.
// They must be set before the scene is loaded; later changes do not alter a built scene.
int g_discs = 40;
bool g_fade = true;
bool g_base = true;

void BuildGameLike(Engine& e) {
  GameObject* camObj = e.CreateObject("Main Camera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->isMain = true;
  const float th = 35 * kDeg2Rad;
  // Puts the camera 6 units from the origin, about 4.91 up and 3.44 back. The 55 degree pitch
  // below is 90 - 35, which aims it at the origin, so the two angles must change together.
  camObj->localPosition = {0, 6 * std::cos(th), -6 * std::sin(th)};
  camObj->SetLocalEulerAngles({55, 0, 0});
  GameObject* board = e.CreateObject("Board");
  board->localPosition = {0, 0.100442f, 0.143446f};
  if (g_base)
    e.CreateObject("Base", board)
        ->AddComponent<MeshRenderer>(Mesh::Box({3.5f, 0.1f, 3.5f}, Color::Rgb(0x2f6b3a)));
  // The disc, ring and mark meshes are made once and shared by all their renderers, while each
  // square gets its own quad.
  auto disc = Mesh::Cylinder(0.17f, 0.05f, 48, Color::Rgb(0x1c1c1c), Color::Rgb(0xf2f2ee),
                             Color::Rgb(0x777777));
  auto ring = Mesh::Ring(0.1f, 0.14f, 32, Color::Rgb(0xfff07a, 0.7f));
  auto mark = Mesh::Quad({0.12f, 0.12f}, Color::Rgb(0xff5050, 0.8f));
  int discs = 0;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      GameObject* sq = e.CreateObject("Square", board);
      // Centres the 0.4 grid on the board: column 0 lies at x = -1.4, column 7 at 1.4, and row 0
      // is farthest from the camera.
      sq->localPosition = {(c - 3.5f) * 0.4f, 0, (3.5f - r) * 0.4f};
      sq->AddComponent<MeshRenderer>(
            Mesh::Quad({0.376f, 0.376f}, Color::Rgb((r + c) % 2 ? 0x2e8b4c : 0x339956)))
          ->order = 1;
      // The touch area spans the full 0.4 cell, though the visible quad is only 0.376 wide, so
      // touches in the gaps between squares still land on one.
      sq->AddComponent<TouchArea>(TouchArea::Space::World, Vec2{0.4f, 0.4f});
      // The remainder depends on the column alone and is below 5 in columns 0, 2, 4, 5 and 7,
      // giving 5 discs in each of 8 rows, 40 in all. Higher counts drop the pattern and fill
      // squares in order. For 12, the cap stops after two rows and two discs of the third.
      bool hasDisc = ((r * 8 + c) * 5 % 8 < 5 || g_discs > 40) && discs < g_discs;
      if (hasDisc) {
        ++discs;
        GameObject* d = e.CreateObject("Disc", sq);
        d->localPosition = {0, 0.03f, 0};
        // A half turn shows the other coloured face of the same mesh.
        if ((r + c) % 3 == 0) d->SetLocalEulerAngles({180, 0, 0});
        d->AddComponent<MeshRenderer>(disc)->order = 3;
        if (r == 0 || c == 0) {
          GameObject* m = e.CreateObject("Fix", d);
          m->localPosition = {0, 0.03f, 0};
          m->AddComponent<MeshRenderer>(mark)->order = 4;
        }
      } else if ((r + c) % 2 == 0) {
        // Rings go on empty squares of even parity: 12 of the 24 empty ones with 40 discs, none
        // with 64.
        GameObject* m = e.CreateObject("eff_mobility", sq);
        m->localPosition = {0, 0.01f, 0};
        m->AddComponent<MeshRenderer>(ring)->order = 2;
      }
    }
  GameObject* fx = e.CreateObject("Burst", board);
  auto* ps = fx->AddComponent<ParticleSystem>();
  // Looping keeps the burst coming back, so long runs go on carrying particle work.
  ps->loop = true;
  ps->burstCount = 24;
  // 2D panels.
  GameObject* ui = e.CreateObject("Canvas");
  // Panel coordinates start at the screen centre with y upwards: a height of 120 centred on 420
  // reaches 480, the top edge of the 960 high screen.
  CreateImage(e, "Top", ui, {0, 420}, {540, 120}, Color::Rgb(0x10241c, 0.9f));
  CreateText(e, "CountPlayer", ui, {-200, 420}, "28", 56, Color::Rgb(0xffffff))
      ->GetComponent<Text>()
      ->style.bold = true;
  CreateText(e, "CountAI", ui, {200, 420}, "12", 56, Color::Rgb(0xffffff))
      ->GetComponent<Text>()
      ->style.bold = true;
  CreateText(e, "NamePlayer", ui, {-120, 390}, "あなた", 24, Color::Rgb(0xddeedd));
  CreateText(e, "NameAI", ui, {120, 390}, "コンピュータ Lv.12", 24, Color::Rgb(0xddeedd));
  for (float x : {-200.f, 200.f}) {
    GameObject* turn = e.CreateObject("Turn", ui);
    turn->localPosition = {x, 360, 0};
    turn->AddComponent<Image>(Vec2{120, 8}, Color::Rgb(0xffd24a), 4);
  }
  CreateAnimation(e, "Badge", ui, "anim/engine_test.json", {200, -200}, 0, 0);
  CreateImage(e, "Help", ui, {0, -330}, {500, 160}, Color::Rgb(0x0c1a14, 0.85f), 16);
  CreateText(e, "HelpTitle", ui, {0, -275}, "ウィング攻め", 30, Color::Rgb(0xffe9a0))
      ->GetComponent<Text>()
      ->style.bold = true;
  CreateText(e, "HelpLine1", ui, {0, -320}, "辺の一つ手前が空いた形を攻めて", 22,
             Color::Rgb(0xffffff));
  CreateText(e, "HelpLine2", ui, {0, -350}, "隅を取る手がかりにする戦法です。", 22,
             Color::Rgb(0xffffff));
  // Centres at -170, 0 and 170 with a width of 150 leave gaps of 20 between the buttons.
  for (int i = 0; i < 3; ++i)
    CreateButton(e, "Button" + std::to_string(i), ui, {-170.f + 170.f * i, -445}, {150, 56},
                 i == 0   ? "戻る"
                 : i == 1 ? "設定"
                          : "一時停止",
                 Color::Rgb(0x2f7bd8));
  // The high order places the fade over the other panels, so it is blended across the entire
  // frame.
  if (g_fade)
    CreateImage(e, "Fade", ui, {0, 0}, {540, 960}, Color::Rgb(0x000000, 0.3f))
        ->GetComponent<Image>()
        ->order = 100;
}

struct Headless {
  Headless() : e(Config()), b(e, 540, 960) {
    Log::SetStderr(false);
    e.RegisterScene("GameLike", BuildGameLike);
    e.LoadSceneNow("GameLike");
    // Thirty frames, half a second of scene time, are run first so that first-frame work stays out
    // of the measurements.
    for (int i = 0; i < 30; ++i) {
      e.Step(1 / 60.0);
      b.Render();
    }
  }
  // Static because the constructor needs it before any member exists, and RunWindow uses it
  // without a Headless object.
  static EngineConfig Config() {
    EngineConfig c;
    c.settings = DefaultSettings();
    return c;
  }
  // Must stay declared before the backend, which is constructed from it and has to be destroyed
  // first.
  Engine e;
  HeadlessBackend b;
};

void BM_HeadlessFrame(benchmark::State& state) {
  // Both globals are set before `h` is constructed, because its constructor builds the scene.
  g_discs = static_cast<int>(state.range(0));
  g_fade = state.range(1) != 0;
  Headless h;
  for (auto _ : state) {
    // The step is fixed, so the scene advances equally per frame however fast the machine is.
    h.e.Step(1 / 60.0);
    h.b.Render();
  }
  // These figures are read once after the loop; they are not averages over the frames.
  state.counters["world_tris"] = static_cast<double>(h.b.renderer().stats().worldTriangles);
  state.counters["layer_tris"] = static_cast<double>(h.b.renderer().stats().layerTriangles);
  state.counters["calls"] = static_cast<double>(h.b.renderer().stats().geometryCalls);
}
// Arguments: discs on the board, full-screen fade on (1) or off (0).
BENCHMARK(BM_HeadlessFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->ArgNames({"discs", "fade"})
    ->Args({12, 1})
    ->Args({40, 1})
    ->Args({64, 1})
    ->Args({40, 0});

void BM_StepOnly(benchmark::State& state) {
  Headless h;
  // Without Render, this isolates the update share of BM_HeadlessFrame.
  for (auto _ : state) h.e.Step(1 / 60.0);
}
BENCHMARK(BM_StepOnly)->Unit(benchmark::kMicrosecond);

void BM_HitTestBoard(benchmark::State& state) {
  Headless h;
  // The point is halfway across the 540 wide screen and near its middle height. The scene is not
  // stepped in the loop, so each test meets the same objects.
  for (auto _ : state) benchmark::DoNotOptimize(Input::HitTest(h.e, {270, 500}));
}
BENCHMARK(BM_HitTestBoard)->Unit(benchmark::kMicrosecond);

int RunWindow(int frames, bool busyThread, int msaa) {
  PrepareHeadlessEnvironment();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
  std::atomic<bool> stop{false};
  std::thread busy;
  if (busyThread)
    busy = std::thread([&] {
      // Volatile stops the compiler from removing the loop, which keeps a core loaded to compete
      // with the frame loop.
      volatile uint64_t x = 0;
      while (!stop.load(std::memory_order_relaxed)) x = x * 6364136223846793005ull + 1;
    });
  int status;
  {
    // This scope destroys the window and engine before SDL_Quit below.
    EngineConfig c = Headless::Config();
    Engine e(c);
    e.RegisterScene("GameLike", BuildGameLike);
    WindowBackend::Options o;
    o.maxFrames = frames;
    o.msaa = msaa;
    WindowBackend w(e, o);
    if (!w.ok()) return 1;
    e.LoadSceneNow("GameLike");
    status = w.Run();
    // A reference into the backend, so the report has to be printed before the scope closes.
    const FrameTimes& t = w.times();
    std::printf(
        "window %s (%s) msaa %d busy-thread %d, %zu frames: interval median %.2f ms, p99 %.2f ms, "
        "max %.2f ms, "
        "%d dropped (> 25 ms); work median %.2f ms, p95 %.2f ms, max %.2f ms\n",
        w.rendererName().c_str(), w.glRenderer().c_str(), w.msaa(), busyThread ? 1 : 0,
        t.intervals.size() + 1, t.Percentile(t.intervals, 0.5), t.Percentile(t.intervals, 0.99),
        t.Percentile(t.intervals, 1.0), t.Dropped(), t.Percentile(t.work, 0.5),
        t.Percentile(t.work, 0.95), t.Percentile(t.work, 1.0));
  }
  // The flag must be raised before the join, which would otherwise wait forever on the spinning
  // thread.
  stop = true;
  // Without --busy-thread no thread was started, and joining an empty std::thread throws.
  if (busy.joinable()) busy.join();
  SDL_Quit();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  bool window = false, busy = false;
  // 600 frames last about 10 seconds on a 60 Hz display.
  int frames = 600, msaa = -1;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--window")) window = true;
    if (!std::strcmp(argv[i], "--busy-thread")) busy = true;
    if (!std::strcmp(argv[i], "--no-fade")) g_fade = false;
    if (!std::strcmp(argv[i], "--no-base")) g_base = false;
    // The bound check keeps a trailing option without a value from reading past the arguments; ++i
    // skips the value just used.
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
    if (!std::strcmp(argv[i], "--msaa") && i + 1 < argc) msaa = std::atoi(argv[++i]);
  }
  // Window mode returns before Google Benchmark sees the arguments, so its flags have no effect
  // there.
  if (window) return RunWindow(frames, busy, msaa);
  PrepareHeadlessEnvironment();
  // Arguments are not removed by the loop above, so benchmark flags reach this call intact.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
