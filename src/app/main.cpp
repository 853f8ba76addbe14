// The `reversi` program: the portrait window, or --headless driven by a script.
#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/scenes.h"
#include "data/folder_lock.h"
#include "data/save_manager.h"
#include "dev/dev_layer.h"
#include "game/game_scene.h"
#include "holders/save_holder.h"
#include "online/command_line.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/close_signals.h"
#include "platform/log.h"
#include "platform/script.h"
#include "platform/system.h"

using namespace platform;

int main(int argc, char** argv) {
  // Taken before anything else, so the start-up figure of --stats includes option parsing and
  // engine set-up.
  const auto t0 = std::chrono::steady_clock::now();
  CLI::App cli{"Reversi: the game window, or --headless for tests"};
  bool headless = false, stats = false, quiet = false, busyThread = false;
  std::string dataDir, lang, size = "540x960", script, scene, network, renderDriver;
  uint64_t seed = 1;
  // -1 stands for an option not given. For frames, a headless run without a script then reads
  // commands from standard input; msaa is handed to the window as it is.
  int frames = -1, msaa = -1;
  cli.add_flag("--headless", headless,
               "render offscreen with the software renderer, driven by a script");
  cli.add_option("--data-dir", dataDir,
                 "persistent data directory (default $XDG_DATA_HOME/reversi)");
  cli.add_option("--lang", lang, "device language: ja or en (default from the locale)")
      ->check(CLI::IsMember({"ja", "en"}));
  cli.add_option("--seed", seed, "seed of the random generator");
  cli.add_option("--size", size,
                 "screen size WxH in pixels (headless; the window is 540x960 logical)");
  cli.add_option("--script", script, "headless script file (default: standard input)");
  cli.add_option("--scene", scene, "first scene (default: the program's first scene)");
  cli.add_option("--network", network, "internet reachability: online or offline (on, off)")
      ->check(CLI::IsMember({"online", "offline", "on", "off"}));
  reversi::online::AddCommandLineOptions(cli);
  cli.add_option("--frames", frames, "quit after N frames");
  cli.add_option("--msaa", msaa,
                 "window multisampling samples, 0 for none (default 4, none on software OpenGL)");
  cli.add_option("--renderer", renderDriver,
                 "SDL render driver of the window (opengl, opengles2, software)");
  cli.add_flag("--stats", stats, "print start-up and frame-time figures at the end");
  cli.add_flag("--quiet", quiet, "no log lines on standard error");
  reversi::game::MatchOptions match;
  cli.add_option("--mode", match.mode,
                 "with --scene Game: a match against the computer (ai) or between two people (2p)")
      ->check(CLI::IsMember({"ai", "2p"}));
  cli.add_option("--level", match.level, "with --scene Game: the computer's level, 1 to 12")
      ->check(CLI::Range(1, 12));
  cli.add_option("--first", match.first, "with --scene Game: who moves first, player or cpu")
      ->check(CLI::IsMember({"player", "cpu"}));
  cli.add_flag("--busy-thread", busyThread, "keep a worker thread busy (frame pacing measurement)");
  reversi::dev::DevOptions dev;
  reversi::dev::AddCommandLineOptions(cli, dev);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;  // every usage error exits 2; --help 0
  }
  if (quiet) Log::SetStderr(false);
  // Ours, not SDL's: the same close in the window and headless.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  InstallCloseSignals();

  int w = 540, h = 960;
  // Both numbers must be read and be positive: "800" or "0x600" is refused, while text after the
  // second number is ignored. The check also applies to a windowed run.
  if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
    std::cerr << "--size expects WxH\n";
    return 2;
  }
  // Has to come before the engine, audio and backend are created below, since they start from the
  // environment it prepares.
  if (headless) PrepareHeadlessEnvironment();

  EngineConfig cfg;
  cfg.settings = DefaultSettings();
  if (!dataDir.empty()) cfg.settings.dataDir = dataDir;
  if (auto l = ParseLanguage(lang)) cfg.settings.language = *l;
  // "on" and "online" need no branch: they leave the default reachability in place.
  if (network == "off" || network == "offline")
    cfg.settings.reachability = Reachability::NotReachable;
  cfg.seed = seed;
  cfg.screenSize = {static_cast<float>(w), static_cast<float>(h)};

  // One game per data folder: a second one says so and runs without saving,
  // so that the two never mix their files.
  const reversi::data::FolderLock dataLock(
      cfg.settings.dataDir + reversi::data::SaveManager::STORAGE_FOLDER, std::chrono::seconds(0));
  const char* NOT_SAVING = " (not saving: another game uses its data folder)";
  // Saving is switched off before the engine exists, so no scene can start with it on. The lock
  // itself belongs to main's own scope and is held until after the engine is destroyed.
  if (!dataLock.Held()) {
    Log::Error(dataLock.Error() + "; this game saves nothing");
    reversi::holders::SaveHolder::DisableSaving(dataLock.Error());
  }

  std::atomic<bool> stopBusy{false};
  std::thread busy;
  if (busyThread)
    busy = std::thread([&] {
      // volatile keeps the compiler from dropping a computation whose result nobody reads. The
      // relaxed load is enough because the flag guards no other data.
      volatile uint64_t x = 0;
      while (!stopBusy.load(std::memory_order_relaxed)) x = x * 6364136223846793005ull + 1;
    });

  int status = 0;
  {
    // The engine lives in this inner block so that it, and the backend declared after it, are
    // destroyed before the audio, SDL_image and SDL are shut down below.
    Engine engine(cfg);
    reversi::dev::Install(engine, dev);  // first: its log window keeps the start-up's lines too
    reversi::app::RegisterScenes(engine);
    reversi::app::RegisterScriptCommands();
    if (scene.empty()) scene = reversi::app::FirstScene();
    // Can only be asked once RegisterScenes has run; an unknown name counts as a usage error and
    // exits 2.
    if (!engine.HasScene(scene)) {
      std::cerr << "no scene named \"" << scene << "\"\n";
      return 2;
    }
    Audio::Init();
    ClipBank::Get();
    // Must precede LoadSceneNow, which starts the scene. With another first scene the match
    // options have no effect.
    if (scene == "Game") reversi::game::ApplyMatchOptions(match);
    // Shared by both modes: headless calls it straight after its first Render, the window receives
    // it as a callback.
    auto firstFrame = [&] {
      if (stats) {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
        std::printf("start-up to first frame: %.1f ms (clip synthesis %.1f ms, audio driver %s)\n",
                    ms, ClipBank::Get().synthesisMilliseconds(), Audio::driver().c_str());
      }
    };
    if (headless) {
      HeadlessBackend backend(engine, w, h);
      if (!backend.ok()) return 1;
      engine.LoadSceneNow(scene);
      ScriptDriver driver(engine, backend);
      backend.Render();
      firstFrame();
      // A script file wins over --frames, which is then ignored; standard input is read when
      // neither is given.
      if (!script.empty()) {
        std::ifstream in(script);
        if (!in) {
          std::cerr << "cannot read " << script << "\n";
          return 2;
        }
        status = driver.Run(in, script);
      } else if (frames >= 0) {
        // Runs the frames without a script, so status stays 0 unless a close signal changes it
        // below.
        driver.Frames(frames);
      } else {
        status = driver.Run(std::cin, "stdin");
      }
    } else {
      WindowBackend::Options o;
      o.msaa = msaa;
      o.maxFrames = frames;
      o.renderDriver = renderDriver;
      if (!dataLock.Held()) o.title += NOT_SAVING;
      WindowBackend window(engine, o);
      if (!window.ok()) return 1;
      engine.LoadSceneNow(scene);
      // Must be set before Run, which does not return until the window's loop has ended.
      window.onFirstFrame = firstFrame;
      status = window.Run();
      if (stats) {
        const FrameTimes& t = window.times();
        // Intervals lie between frames, so there is one fewer of them than frames: 2 intervals
        // mean 3 frames, hence the + 1.
        std::printf(
            "renderer %s (%s, msaa %d), %zu frames: interval median %.2f ms, p99 %.2f ms, max %.2f "
            "ms, "
            "%d dropped; work median %.2f ms, p95 %.2f ms\n",
            window.rendererName().c_str(), window.glRenderer().c_str(), window.msaa(),
            t.intervals.size() + 1, t.Percentile(t.intervals, 0.5), t.Percentile(t.intervals, 0.99),
            t.Percentile(t.intervals, 1.0), t.Dropped(), t.Percentile(t.work, 0.5),
            t.Percentile(t.work, 0.95));
      }
    }
    // A signal during a blocking read of the script has not been seen by a frame yet.
    // The window closes as by its button (status 0); a script cut short says so.
    if (const int signal = CloseSignal()) {
      engine.RequestClose();
      // The shell's convention for a run ended by a signal: SIGTERM (15) gives 143, SIGINT (2)
      // gives 130. It replaces the script's own result.
      if (headless) status = 128 + signal;
    }
  }
  // Set before the join, which would otherwise wait forever. Without --busy-thread there is no
  // thread and joinable() is false.
  stopBusy = true;
  if (busy.joinable()) busy.join();
  Audio::Shutdown();
  IMG_Quit();
  SDL_Quit();
  return status;
}
