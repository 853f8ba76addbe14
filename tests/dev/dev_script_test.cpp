// The developer tools in the `reversi` program, played headless by scripts:
// off without developer mode, the log window, the screenshot key, the
// scene-load lines of a journey, a Watch series and the abort test.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../front/run_reversi.h"

namespace reversi::front_test {
namespace {

using DevRun = ReversiRun;

std::vector<std::filesystem::path> Screenshots(const std::filesystem::path& data) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(data / "screenshots", ec))
    out.push_back(f.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// reversi-YYYYMMDD-HHMMSS.png, or with -N before the extension.
bool IsScreenshotName(const std::string& name) {
  auto digits = [&](size_t from, size_t n) {
    if (name.size() < from + n) return false;
    for (size_t i = from; i < from + n; ++i)
      if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
  };
  if (name.rfind("reversi-", 0) != 0 || !digits(8, 8) || name[16] != '-' || !digits(17, 6))
    return false;
  const std::string rest = name.substr(23);
  return rest == ".png" || (rest.size() > 5 && rest[0] == '-' && digits(24, rest.size() - 5) &&
                            rest.substr(rest.size() - 4) == ".png");
}

// "scene NAME loaded in X.Y ms" with a number.
bool LoggedLoadTime(const std::string& output, const std::string& scene) {
  for (const std::string& line : Lines(output)) {
    double ms = -1;
    char unit[8] = {};
    if (line.rfind("scene " + scene + " loaded in ", 0) == 0 &&
        std::sscanf(line.c_str() + scene.size() + 17, "%lf %7s", &ms, unit) == 2 && ms >= 0 &&
        std::string(unit) == "ms")
      return true;
  }
  return false;
}

TEST_F(DevRun, WithoutDeveloperModeNoKeyOfTheToolsActsAndNothingOfThemShows) {
  const std::string keys = "key F1\nkey F12\nkey PageUp\nframes 2\n";
  Outcome r = Play(std::string(kAcceptTerms) + keys + "expect-dev off hidden\nquit\n", "--lang en");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Screenshots(dir_ / "data").empty());
  EXPECT_EQ(r.output.find("loaded in"), std::string::npos) << r.output;
  // No developer buttons on the title.
  Outcome buttons = Play("wait-title-active 6\nwait-object DevWatchButton 0\nquit\n", "--lang en");
  EXPECT_EQ(buttons.status, 1) << buttons.output;

  // Ctrl+Shift+D turns the mode on at any time, and off again.
  Outcome toggled = Play(
      "wait-title-active 6\nkey ctrl+shift+D\nwait-object DevWatchButton 0\nkey F1\n"
      "expect-dev on shown\nkey ctrl+shift+D\nexpect-dev off hidden\n" +
          keys + "expect-dev off hidden\nquit\n",
      "--lang en");
  ASSERT_EQ(toggled.status, 0) << toggled.output;
  EXPECT_TRUE(toggled.Logged({"developer mode on", "developer mode off"}));
  EXPECT_TRUE(Screenshots(dir_ / "data").empty());
  // Other shortcuts of the same letter do not toggle it.
  Outcome other =
      Play("frames 2\nkey D\nkey ctrl+D\nkey shift+D\nexpect-dev off hidden\nquit\n", "--lang en");
  EXPECT_EQ(other.status, 0) << other.output;
}

TEST_F(DevRun, TheLogWindowShowsTheLinesTheGameLogsAndF1HidesItAgain) {
  // The house advertisement's stand-in logs its load on the splash screen.
  Outcome r = Play(
      "frames 30\nkey F1\nexpect-dev on shown\nexpect-log-line HandleAdLoaded event received\n"
      "expect-log-line scene Splash loaded in\nshot window.png\nkey F1\nexpect-dev on "
      "hidden\nquit\n",
      "--lang en --dev");
  ASSERT_EQ(r.status, 0) << r.output;
  Outcome wrong = Play("frames 2\nkey F1\nexpect-log-line no such line was ever logged\nquit\n",
                       "--lang en --dev");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.output.find("no shown line contains"), std::string::npos) << wrong.output;
}

TEST_F(DevRun, TheLogWindowTakesTheTouchesOverItselfOnlyAndScrolls) {
  // The title's computer button lies in the lower half, under the window;
  // the developer buttons at the top stay reachable.
  const std::string script = std::string(kAcceptTerms) +
                             "key F1\ntap 270 520\nseconds 0.5\nexpect-no-scene Setting\n"
                             "key PageUp\nkey PageDown\nwheel 3\nexpect-dev on shown\n"
                             "key F1\ntap-object VsAIButton\nwait-scene Setting 1\n"
                             "quit\n";
  Outcome r = Play(script, "--lang en --dev");
  ASSERT_EQ(r.status, 0) << r.output;
  // A match's moves push the first lines out of view; Page Up and the wheel
  // bring them back, Page Down and the wheel return to the newest. Level 1
  // moves at once, so the frames give the same lines on any machine.
  Outcome scrolled = Play(
      "seconds 120\nkey F1\nexpect-no-log-line developer mode on\n"
      "key PageUp\nkey PageUp\nkey PageUp\nkey PageUp\nexpect-log-line developer mode on\n"
      "key PageDown\nkey PageDown\nkey PageDown\nkey PageDown\nexpect-no-log-line developer mode "
      "on\n"
      "move 270 800\nwheel 40\nexpect-log-line developer mode on\nwheel -40\n"
      "expect-no-log-line developer mode on\nmove 270 100\nwheel 40\n"
      "expect-no-log-line developer mode on\nquit\n",
      "--lang en --dev --scene Watch --black 1 --white 1 --pace quick");
  EXPECT_EQ(scrolled.status, 0) << scrolled.output;
  Outcome top = Play(
      "wait-title-active 6\nkey F1\ntap-object DevAbortTestButton\nwait-scene AbortTest 1\nquit\n",
      "--lang en --dev");
  EXPECT_EQ(top.status, 0) << top.output;
}

TEST_F(DevRun, F12WritesADecodablePngOfTheScreenSizeAndLogsItsPath) {
  Outcome r =
      Play("frames 5\nkey F12\nkey F12\nframes 2\nquit\n", "--lang en --dev --size 360x640");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::vector<std::filesystem::path> shots = Screenshots(dir_ / "data");
  // Two in the same second do not overwrite each other.
  ASSERT_EQ(shots.size(), 2u) << r.output;
  for (const auto& shot : shots) {
    EXPECT_TRUE(IsScreenshotName(shot.filename().string())) << shot;
    EXPECT_TRUE(r.Logged({"screenshot data/screenshots/" + shot.filename().string()})) << r.output;
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 360);
    EXPECT_EQ(image->h, 640);
    SDL_FreeSurface(image);
  }
}

TEST_F(DevRun, EverySceneAndDialogOfAJourneyLogsItsLoadTime) {
  const std::string journey =
      std::string(kAcceptTerms) +
      "tap-object VsAIButton\nwait-scene Setting 1\nseconds 0.3\n"
      "tap-object First\ntap-object StartButton\nwait-scene Game 2\nwait-idle 60\n"
      "tap-object StopButton\nwait-scene Stop 2\nseconds 1\nquit\n";
  Outcome r = Play(journey, "--lang en --dev");
  ASSERT_EQ(r.status, 0) << r.output;
  for (const char* scene : {"Splash", "Terms", "Title", "Setting", "Game", "Stop"})
    EXPECT_TRUE(LoggedLoadTime(r.output, scene)) << scene << "\n" << r.output;
}

TEST_F(DevRun, AWatchSeriesPlaysGamesWithColoursExchangedAndItsPanelCountsTheLoggedResults) {
  Outcome r = Play(
      "wait-watch 4 100000\nprint-state\nwatch-panel\nframes 120\nprint-state\n"
      "tap-object WatchBackButton\nwait-scene Title 2\nexpect-no-scene Watch\nquit\n",
      "--lang en --dev --scene Watch --black 2 --white 6 --games 4 --pace quick");
  ASSERT_EQ(r.status, 0) << r.output;
  int games = 0, wins2 = 0, wins6 = 0, draws = 0, discs2 = 0;
  std::vector<nlohmann::json> states;
  for (const std::string& line : Lines(r.output)) {
    if (line.rfind("state: ", 0) == 0) states.push_back(nlohmann::json::parse(line.substr(7)));
    int number = 0, black = 0, blackDiscs = 0, white = 0, whiteDiscs = 0;
    if (std::sscanf(line.c_str(), "watch: game %d: level %d (black) %d, level %d (white) %d",
                    &number, &black, &blackDiscs, &white, &whiteDiscs) != 5)
      continue;
    ++games;
    EXPECT_EQ(number, games);
    EXPECT_EQ(black, games % 2 == 1 ? 2 : 6) << "colours exchange after every game";
    EXPECT_EQ(white, black == 2 ? 6 : 2);
    EXPECT_LE(blackDiscs + whiteDiscs, 64);
    const int mine = black == 2 ? blackDiscs : whiteDiscs,
              theirs = black == 2 ? whiteDiscs : blackDiscs;
    wins2 += mine > theirs;
    wins6 += theirs > mine;
    draws += mine == theirs;
    discs2 += mine - theirs;
  }
  ASSERT_EQ(games, 4) << r.output;
  // The series stops after its games: the state does not change any more.
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0], states[1]);
  const nlohmann::json& watch = states[0]["watch"];
  EXPECT_EQ(watch["games"], 4);
  EXPECT_EQ(watch["wins"]["2"], wins2);
  EXPECT_EQ(watch["wins"]["6"], wins6);
  EXPECT_EQ(watch["draws"], draws);
  EXPECT_DOUBLE_EQ(watch["meanDiscs"].get<double>(), discs2 / 4.0);
  char mean[32];
  std::snprintf(mean, sizeof mean, "%+.1f", discs2 / 4.0);
  EXPECT_TRUE(
      r.Logged({"watch-panel: series over: 4 games | Lv2 wins " + std::to_string(wins2) +
                " · Lv6 wins " + std::to_string(wins6) + " · draws " + std::to_string(draws) +
                " · mean discs Lv2 " + mean + " | last: game 4: level 6 (black)"}))
      << r.output;
  // Neither the records nor the points changed, and no result dialog came.
  EXPECT_EQ(r.output.find("scene Result loaded"), std::string::npos);
  EXPECT_EQ(Files().LoadRecordData(), data::RecordsRecord{});
  EXPECT_EQ(Files().LoadPointData(), 0);
}

TEST_F(DevRun, AWatchSeriesFromTheTitleGivesTheMatchSettingsBackWhenLeft) {
  const std::string script = std::string(kAcceptTerms) +
                             "expect-setting level 1\nexpect-setting order random\n"
                             "tap-object DevWatchButton\nwait-scene Watch 2\nseconds 5\n"
                             "expect-setting level 2\nexpect-setting order first\n"
                             "tap-object WatchBackButton\nwait-scene Title 2\n"
                             "expect-setting level 1\nexpect-setting order random\nquit\n";
  Outcome r = Play(script, "--lang en --dev --black 6 --white 2");
  EXPECT_EQ(r.status, 0) << r.output;
  // The tools' buttons, the title and the series' panel are built from their layouts.
  for (const char* fault : {"error: layout ", "texts: no text"})
    EXPECT_EQ(r.output.find(fault), std::string::npos) << r.output;
}

TEST_F(DevRun, AbortTestStopsEverySearchOfTwoHundredAborts) {
  Outcome r = Play(
      "wait-scene AbortTest 1\nwait-aborts 200 100000\n"
      "tap-object AbortTestBackButton\nwait-scene Title 2\nexpect-no-scene AbortTest\nquit\n",
      "--lang en --dev --scene AbortTest");
  ASSERT_EQ(r.status, 0) << r.output;
  int aborts = 0, stopped = 0, mid = 0, done = 0, restored = 0;
  std::string summary;
  for (const std::string& line : Lines(r.output))
    if (std::sscanf(
            line.c_str(),
            "abort-test: %d aborts, %d stopped (%d mid-search, %d done), %d boards restored",
            &aborts, &stopped, &mid, &done, &restored) == 5 &&
        aborts == 200)
      summary = line;
  ASSERT_FALSE(summary.empty()) << r.output;
  EXPECT_EQ(stopped, 200);
  EXPECT_EQ(mid + done, 200);
  EXPECT_EQ(restored, 200);
  for (const char* fault : {"error: layout ", "texts: no text"})
    EXPECT_EQ(r.output.find(fault), std::string::npos) << r.output;
  // The longest frame is reported, not judged here (figures belong to benchmarks).
  std::printf("%s\n", summary.c_str());
}

}  // namespace
}  // namespace reversi::front_test
