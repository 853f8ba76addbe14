/*
 * Starts a search on a worker again and again, aborts it after a random delay, and records how
 * long the abort took and whether the board came back unchanged. BuildAbortTest builds the panel
 * and attaches the component; Start plays the opening and launches Run, a coroutine that loops
 * until its sequence is stopped. The job reports through a flag and two counters, which Run
 * compares around each abort. Update measures frame times and refreshes the panel.
 */
#include "dev/abort_test.h"

#include <cstdio>
#include <thread>

#include "dev/dev_layout.h"
#include "dev/dev_tools.h"
#include "dev/wall_clock.h"
#include "game/game_controller.h"
#include "platform/log.h"
#include "rules/notation.h"
#include "screens/review_texts.h"
#include "screens/scene_names.h"

namespace reversi::dev {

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
  layout::BuildOptions options = DevLayoutOptions();
  options.handlers["ToTitle"] = [](GameObject&) { Engine::Get().LoadScene(screens::scene::TITLE); };
  layout::Built built = layout::Build(e, "abort_test.json", options);
  GameObject* root = built.Root();
  if (!root) return;
  AnchorToEdges(e, built);
  auto* test = root->AddComponent<AbortTest>();
  for (int i = 1; i <= 5; ++i)
    test->lines.emplace_back(built.Get<platform::Text>("AbortTestLine" + std::to_string(i)));
}

AbortTest::Snapshot AbortTest::BoardSnapshot() const {
  Snapshot s{};
  for (int row = 0; row < 8; ++row)
    s[static_cast<size_t>(row)] = search_->GetBoard().GetHorizontalPuttern(row);
  return s;
}

void AbortTest::Start() {
  try {
    // If this throws, Start returns before Run is launched, so no aborts are made and the counts
    // on the panel stay as they were.
    search_ = std::make_unique<ai::AISearch>(game::GameController::WEIGHT_FILE, LEVEL);
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("abort-test: cannot start the search: ") + e.what());
    return;
  }
  const Parsed<std::vector<Position>> opening = ParseMoveList(OPENING);
  for (Position p : *opening.value) search_->PutStone(p.row, p.col);
  search_->SetAiTurnToCurrent();
  worker_ = std::make_unique<ai::ThreadManager>([](const std::string& line) {
    // An aborted job is the expected outcome here, so its line is left out of the log.
    if (line != "job aborted") platform::Log::Warning("abort-test: " + line);
  });
  // The search gets the worker's abort flag before Run queues the first job, so that AbortJobs can
  // reach a search in progress.
  search_->SetAbortFlag(worker_->AbortFlag());
  StartSequence(Run());
}

platform::Sequence AbortTest::Run() {
  // Taken once, before any search, so every round is compared with the same position and a board
  // left changed by one round still shows in the next.
  const Snapshot searched = BoardSnapshot();
  for (;;) {
    const int endedBefore = ended_->load();
    ai::AISearch* search = search_.get();
    // A new flag for each round, owned by both the job and this coroutine, so an earlier job
    // cannot make a later one look started.
    auto started = std::make_shared<std::atomic<bool>>(false);
    worker_->RequestWork([search, started, ended = ended_, aborted = aborted_] {
      started->store(true);
      try {
        const Position p = search->Search();
        ++*ended;
        return p;
      } catch (const ai::SearchAborted&) {
        ++*aborted;
        // Counted on both paths, so ended covers finished and aborted searches alike. The
        // exception is passed on so that the worker also learns of the abort.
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
    // Read straight after AbortJobs returns: a job that has not ended by then is not counted as
    // stopped.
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
  // Stored on every frame, even before the first abort, so the first interval measured is a single
  // frame and not the time since the start.
  lastFrame_ = now;
  const std::vector<std::string> texts = PanelLines();
  for (size_t i = 0; i < lines.size() && i < texts.size(); ++i)
    if (lines[i]) lines[i]->text = texts[i];
}

std::vector<std::string> AbortTest::PanelLines() const {
  const AbortStats& s = stats_;
  using screens::Format;
  return {
      Format(DevText("dev.abort.aborts"), s.aborts),
      Format(DevText("dev.abort.stopped"), s.stopped, s.abortedMidSearch, s.finished),
      Format(DevText("dev.abort.restored"), s.boardsRestored),
      Format(DevText("dev.abort.longest"), Ms(s.longestAbortMs).c_str()),
      Format(DevText("dev.abort.frame"), Ms(s.longestFrameMs).c_str(), Ms(FRAME_GOAL_MS).c_str())};
}

std::string AbortTest::Summary() const {
  const AbortStats& s = stats_;
  return "abort-test: " + std::to_string(s.aborts) + " aborts, " + std::to_string(s.stopped) +
         " stopped (" + std::to_string(s.abortedMidSearch) + " mid-search, " +
         std::to_string(s.finished) + " done), " + std::to_string(s.boardsRestored) +
         " boards restored, longest abort " + Ms(s.longestAbortMs) + " ms, longest frame " +
         Ms(s.longestFrameMs) + " ms (goal " + Ms(FRAME_GOAL_MS) + " ms)";
}

// Run uses the worker, so the sequence stops first. The job holds a plain pointer to the search,
// so the worker must be gone before the search is destroyed.
void AbortTest::OnDestroy() {
  StopAllSequences();
  worker_.reset();  // aborts a running search and joins the worker
}

}  // namespace reversi::dev
