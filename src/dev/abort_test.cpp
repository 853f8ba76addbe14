#include "dev/abort_test.h"

#include <cstdio>
#include <thread>

#include "dev/dev_tools.h"
#include "dev/wall_clock.h"
#include "game/game_controller.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "rules/notation.h"
#include "screens/scene_names.h"

namespace reversi::dev {

using platform::Color;
using platform::Engine;
using platform::GameObject;

namespace {

std::string Ms(double ms) {
  char s[32];
  std::snprintf(s, sizeof s, "%.2f", ms);
  return s;
}

}  // namespace

void BuildAbortTest(Engine& e) {
  GameObject* camera = e.CreateObject("SSCamera");
  auto* cc = camera->AddComponent<platform::Camera>();
  cc->orthographic = true;
  cc->canvas = true;
  cc->orthographicSize = 480;
  cc->background = Color::Rgb(0x14202a);
  const platform::Vec2 half = VisibleCanvasHalfSize(e);
  GameObject* root = e.CreateObject("AbortTest");
  auto* test = root->AddComponent<AbortTest>();
  platform::CreateText(e, "AbortTestTitle", root, {0, half.y - 60}, "AbortTest", 30,
                       Color::Rgb(0xffffff));
  platform::CreateText(e, "AbortTestNote", root, {0, half.y - 100},
                       "level-12 search aborted after 0-500 ms, again and again", 15,
                       Color::Rgb(0xb0bec5));
  GameObject* panel = platform::CreateImage(e, "AbortTestPanel", root, {0, 60}, {500, 260},
                                            Color::Rgb(0x263238), 14);
  for (int i = 0; i < 5; ++i) {
    GameObject* line =
        platform::CreateText(e, "AbortTestLine" + std::to_string(i + 1), panel,
                             {0, 92 - 46 * static_cast<float>(i)}, "", 19, Color::Rgb(0xffffff));
    test->lines.emplace_back(line->GetComponent<platform::Text>());
  }
  GameObject* back = platform::CreateButton(e, "AbortTestBackButton", root, {0, -half.y + 90},
                                            {200, 56}, "Title", Color::Rgb(0x37474f));
  back->GetComponent<platform::Button>()->onClick.AddListener(
      [] { Engine::Get().LoadScene(screens::scene::TITLE); });
}

AbortTest::Snapshot AbortTest::BoardSnapshot() const {
  Snapshot s{};
  for (int row = 0; row < 8; ++row)
    s[static_cast<size_t>(row)] = search_->GetBoard().GetHorizontalPuttern(row);
  return s;
}

void AbortTest::Start() {
  try {
    search_ = std::make_unique<ai::AISearch>(game::GameController::WEIGHT_FILE, LEVEL);
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("abort-test: cannot start the search: ") + e.what());
    return;
  }
  const Parsed<std::vector<Position>> opening = ParseMoveList(OPENING);
  for (Position p : *opening.value) search_->PutStone(p.row, p.col);
  search_->SetAiTurnToCurrent();
  worker_ = std::make_unique<ai::ThreadManager>([](const std::string& line) {
    if (line != "job aborted") platform::Log::Warning("abort-test: " + line);
  });
  search_->SetAbortFlag(worker_->AbortFlag());
  StartSequence(Run());
}

platform::Sequence AbortTest::Run() {
  const Snapshot searched = BoardSnapshot();
  for (;;) {
    const int endedBefore = ended_->load();
    ai::AISearch* search = search_.get();
    auto started = std::make_shared<std::atomic<bool>>(false);
    worker_->RequestWork([search, started, ended = ended_, aborted = aborted_] {
      started->store(true);
      try {
        const Position p = search->Search();
        ++*ended;
        return p;
      } catch (const ai::SearchAborted&) {
        ++*aborted;
        ++*ended;
        throw;
      }
    });
    // Headless frames are far shorter than their clock says: the delay
    // counts from the search's start, so that every abort meets a search.
    // A named awaiter: GCC 12 destroys a capturing temporary of a co_await
    // expression twice. Until the worker has taken the job the frame loop
    // gives up its core, which a loaded machine may need for the worker.
    platform::WaitUntil searching{[flag = started.get()] {
      if (flag->load()) return true;
      std::this_thread::yield();
      return false;
    }};
    co_await searching;
    const int delay = engine().random().Range(0, MAX_DELAY_MS + 1);
    co_await platform::Seconds{static_cast<float>(delay) / 1000.0f};
    const int abortedBefore = aborted_->load();
    const double began = WallMilliseconds();
    worker_->AbortJobs();
    stats_.longestAbortMs = std::max(stats_.longestAbortMs, WallMilliseconds() - began);
    ++stats_.aborts;
    if (ended_->load() > endedBefore) ++stats_.stopped;
    if (aborted_->load() > abortedBefore) {
      ++stats_.abortedMidSearch;
    } else {
      ++stats_.finished;
    }
    if (BoardSnapshot() == searched) ++stats_.boardsRestored;
    if (stats_.aborts % SUMMARY_EVERY == 0) platform::Log::Info(Summary());
    co_await platform::NextFrame{};
  }
}

void AbortTest::Update() {
  const double now = WallMilliseconds();
  // From the first abort on: the frames of the start (window, weights) are not the aborts' doing.
  if (lastFrame_ >= 0 && stats_.aborts > 0)
    stats_.longestFrameMs = std::max(stats_.longestFrameMs, now - lastFrame_);
  lastFrame_ = now;
  const std::vector<std::string> texts = PanelLines();
  for (size_t i = 0; i < lines.size() && i < texts.size(); ++i)
    if (lines[i]) lines[i]->text = texts[i];
}

std::vector<std::string> AbortTest::PanelLines() const {
  const AbortStats& s = stats_;
  return {"aborts " + std::to_string(s.aborts),
          "stopped " + std::to_string(s.stopped) + " (mid-search " +
              std::to_string(s.abortedMidSearch) + ", done " + std::to_string(s.finished) + ")",
          "board restored " + std::to_string(s.boardsRestored),
          "longest abort " + Ms(s.longestAbortMs) + " ms",
          "longest frame " + Ms(s.longestFrameMs) + " ms (goal " + Ms(FRAME_GOAL_MS) + " ms)"};
}

std::string AbortTest::Summary() const {
  const AbortStats& s = stats_;
  return "abort-test: " + std::to_string(s.aborts) + " aborts, " + std::to_string(s.stopped) +
         " stopped (" + std::to_string(s.abortedMidSearch) + " mid-search, " +
         std::to_string(s.finished) + " done), " + std::to_string(s.boardsRestored) +
         " boards restored, longest abort " + Ms(s.longestAbortMs) + " ms, longest frame " +
         Ms(s.longestFrameMs) + " ms (goal " + Ms(FRAME_GOAL_MS) + " ms)";
}

void AbortTest::OnDestroy() {
  StopAllSequences();
  worker_.reset();  // aborts a running search and joins the worker
}

}  // namespace reversi::dev
