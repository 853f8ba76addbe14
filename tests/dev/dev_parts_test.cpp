// The developer layer's parts on their own: the scene-load timer on a
// controlled clock, the series counts of the Watch scene, the log buffer,
// and the abort test's searches on the worker thread.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "dev/abort_test.h"
#include "dev/log_buffer.h"
#include "dev/scene_timer.h"
#include "dev/watch_series.h"
#include "platform/engine.h"

namespace reversi::dev {
namespace {

// "NAME MS" (appended: GCC 12 misreads the concatenation of temporaries).
std::string Entry(const std::string& scene, double ms) {
  std::string s = scene;
  s += ' ';
  s += std::to_string(ms);
  return s;
}

std::string Numbered(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  return s;
}

struct TimerFixture : ::testing::Test {
  double now = 0;
  SceneTimer timer{[this] { return now; }};
  std::vector<std::string> logged;
  TimerFixture() {
    timer.onLoaded = [this](const SceneLoadTime& t) {
      logged.push_back(Entry(t.scene, t.milliseconds));
    };
  }
};

TEST_F(TimerFixture, ALoadTakesFromItsRequestToTheFirstFrameShownAfterItsBuild) {
  timer.Requested("Title");
  now = 5;
  timer.FrameShown();  // requested, not built yet: still pending
  EXPECT_TRUE(logged.empty());
  now = 12;
  timer.Built("Title");
  now = 20.5;
  timer.FrameShown();
  now = 40;
  timer.FrameShown();  // reported once
  ASSERT_EQ(logged, std::vector<std::string>{Entry("Title", 20.5)});
  ASSERT_EQ(timer.recent().size(), 1u);
  EXPECT_DOUBLE_EQ(timer.recent()[0].milliseconds, 20.5);
}

TEST_F(TimerFixture, ADialogOverAScreenAndARepeatedRequestEachCountFromTheirFirstRequest) {
  timer.Requested("Game");
  now = 3;
  timer.Requested("Result");
  timer.Requested("Game");  // a second request of a pending load keeps the first time
  now = 7;
  timer.Built("Result");
  timer.Built("Game");
  timer.FrameShown();
  ASSERT_EQ(timer.recent().size(), 2u);
  EXPECT_EQ(timer.recent()[0].scene, "Game");  // in request order
  EXPECT_DOUBLE_EQ(timer.recent()[0].milliseconds, 7);
  EXPECT_EQ(timer.recent()[1].scene, "Result");
  EXPECT_DOUBLE_EQ(timer.recent()[1].milliseconds, 4);
}

TEST_F(TimerFixture, KeepsTheLastTenLoads) {
  for (int i = 0; i < 13; ++i) {
    timer.Requested(Numbered("S", i));
    timer.Built(Numbered("S", i));
    timer.FrameShown();
  }
  ASSERT_EQ(timer.recent().size(), SceneTimer::RECENT);
  EXPECT_EQ(timer.recent().front().scene, "S3");
  EXPECT_EQ(timer.recent().back().scene, "S12");
  EXPECT_EQ(logged.size(), 13u);
}

TEST(WatchSeriesTest, ExchangesColoursAndCountsFromTheFirstNamedLevelsSide) {
  WatchSeries s;
  s.Begin({2, 6, 4, true});
  struct Game {
    int black, white;  // discs
  };
  // The first-named level 2 has black in games 1 and 3, white in 2 and 4.
  const Game games[] = {{20, 44}, {30, 34}, {40, 24}, {32, 32}};
  const int expectedBlack[] = {2, 6, 2, 6};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(s.NextBlackLevel(), expectedBlack[i]) << "game " << i + 1;
    ASSERT_EQ(s.NextWhiteLevel(), 8 - expectedBlack[i]);
    EXPECT_FALSE(s.over());
    s.Record({s.NextBlackLevel(), s.NextWhiteLevel(), games[i].black, games[i].white});
  }
  EXPECT_TRUE(s.over());
  // Level 2: lost game 1 (-24), won game 2 as white (+4), won game 3 (+16), drew game 4 (0).
  EXPECT_EQ(s.firstWins(), 2);
  EXPECT_EQ(s.secondWins(), 1);
  EXPECT_EQ(s.draws(), 1);
  EXPECT_DOUBLE_EQ(s.meanDiscs(), (-24 + 4 + 16 + 0) / 4.0);
  const auto j = nlohmann::json::parse(s.Json());
  EXPECT_EQ(j["games"], 4);
  EXPECT_EQ(j["wins"]["2"], 2);
  EXPECT_EQ(j["wins"]["6"], 1);
  EXPECT_EQ(j["draws"], 1);
  EXPECT_DOUBLE_EQ(j["meanDiscs"].get<double>(), -1.0);
  EXPECT_EQ(WatchSeries::Describe(4, *s.last()),
            "game 4: level 6 (black) 32, level 2 (white) 32: a draw");
}

TEST(WatchSeriesTest, EqualLevelsShareOneWinsEntryAndAnEndlessSeriesNeverEnds) {
  WatchSeries s;
  s.Begin({5, 5, 0, false});
  s.Record({5, 5, 40, 24});
  s.Record({5, 5, 40, 24});  // the other side wins now: colours exchanged
  EXPECT_FALSE(s.over());
  const auto j = nlohmann::json::parse(s.Json());
  EXPECT_EQ(j["wins"].size(), 1u);
  EXPECT_EQ(j["wins"]["5"], 2);
  EXPECT_DOUBLE_EQ(s.meanDiscs(), 0);
  s.Begin({5, 7, 0, false});  // a new series starts from nothing
  EXPECT_EQ(s.games(), 0);
  EXPECT_FALSE(s.last().has_value());
  s.Record({5, 7, 40, 24});
  s.Begin(s.options());  // again with its own options, as the title's button does
  EXPECT_EQ(s.games(), 0);
  EXPECT_EQ(s.NextBlackLevel(), 5);
  EXPECT_EQ(s.NextWhiteLevel(), 7);
}

TEST(LogBufferTest, KeepsTheNewestLinesOfEveryThreadWithTheirLevels) {
  LogBuffer buffer;
  platform::Log::SetStderr(false);
  std::thread worker([] {
    for (int i = 0; i < 150; ++i) platform::Log::Warning(Numbered("worker ", i));
  });
  for (int i = 0; i < 150; ++i) platform::Log::Info(Numbered("frame ", i));
  worker.join();
  platform::Log::Error("last");
  platform::Log::SetStderr(true);
  const std::vector<LogLine> lines = buffer.Lines();
  ASSERT_EQ(lines.size(), LogBuffer::CAPACITY);
  EXPECT_EQ(buffer.written(), 301u);
  EXPECT_EQ(lines.back().text, "last");
  EXPECT_EQ(lines.back().level, platform::LogLevel::Error);
  int workers = 0;
  for (const LogLine& l : lines)
    if (l.text.rfind("worker ", 0) == 0) {
      EXPECT_EQ(l.level, platform::LogLevel::Warning);
      ++workers;
    }
  EXPECT_GT(workers, 0);
}

TEST(AbortTestScene, EverySearchStopsAndLeavesTheBoardAsItWasOnTheWorker) {
  platform::EngineConfig config;
  config.settings.assetsDir = REVERSI_ASSETS_DIR;
  platform::Engine e(config);
  auto* test = e.CreateObject("AbortTest")->AddComponent<AbortTest>();
  // Frames until 60 aborts; each waits for the search to start, then 0-500 ms of frames.
  for (int frame = 0; frame < 5'000'000 && test->stats().aborts < 60; ++frame) e.Step(1.0 / 60);
  const AbortStats& s = test->stats();
  ASSERT_EQ(s.aborts, 60);
  EXPECT_EQ(s.stopped, 60);
  EXPECT_EQ(s.abortedMidSearch + s.finished, 60);
  EXPECT_EQ(s.boardsRestored, 60);
}

}  // namespace
}  // namespace reversi::dev
