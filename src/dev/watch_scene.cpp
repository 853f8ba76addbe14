/*
 * Plays computer against computer on the ordinary game screen. StartWatch begins a series and
 * loads the scene; BuildWatch builds one game with the levels the series gives for it, and a panel
 * with a WatchDirector. The director records the finished game once, shows the standing and,
 * unless the series is over, loads the same scene again, so the next game gets a fresh build and
 * director. What has to last between games is kept in Series() and SavedSetting().
 */
#include "dev/watch_scene.h"

#include <cstdio>
#include <optional>

#include "dev/dev_layout.h"
#include "dev/dev_tools.h"
#include "game/game_controller.h"
#include "game/game_scene.h"
#include "game/holders.h"
#include "platform/log.h"
#include "screens/review_texts.h"
#include "screens/scene_names.h"

namespace reversi::dev {

using platform::Engine;
using platform::GameObject;

namespace {

std::string Level(int level) { return screens::Format(DevText("dev.level"), level); }

// The match settings of the title's dialog, kept while the series borrows
// them for the game screen, and given back when the series is left.
std::optional<data::SettingData>& SavedSetting() {
  static std::optional<data::SettingData> saved;
  return saved;
}

void LeaveSeries() {
  // The saved settings are put back and then cleared, so that the next series saves them afresh.
  if (SavedSetting()) game::Setting() = *SavedSetting();
  SavedSetting().reset();
  Engine::Get().LoadScene(screens::scene::TITLE);
}

}  // namespace

void StartWatch(Engine& e, const WatchOptions& options) {
  // Begin comes before the load, as BuildWatch reads levels and pace from Series().
  Series().Begin(options);
  platform::Log::Info(
      "watch: level " + std::to_string(options.black) + " against level " +
      std::to_string(options.white) +
      (options.games ? ", " + std::to_string(options.games) + " games" : ", game after game"));
  e.LoadScene(screens::scene::WATCH);
}

void StartWatch(Engine& e) { StartWatch(e, Series().options()); }

void BuildWatch(Engine& e) {
  const WatchSeries& series = Series();
  const int black = series.NextBlackLevel();
  const int white = series.NextWhiteLevel();
  // The screen's own parts (labels, badges) show the white side as the computer.
  if (!SavedSetting()) SavedSetting() = game::Setting();
  // The settings have to be saved before this replaces them. Only the first game of a series
  // saves, since later builds would find the series' own settings there.
  game::ApplyMatchOptions({"ai", white, "player"});
  game::BuildGame(e);
  auto* controller = e.FindObjectOfType<game::GameController>(true);
  controller->PlayBothSides(black, white,
                            series.options().quick ? WatchDirector::MOVE_WAIT_QUICK
                                                   : game::GameController::CPU_WAIT_SECONDS);

  layout::BuildOptions options = DevLayoutOptions();
  options.handlers["LeaveSeries"] = [](GameObject&) { LeaveSeries(); };
  layout::Built built = layout::Build(e, "watch.json", options);
  AnchorToEdges(e, built);
  GameObject* panel = built.Find("WatchPanel");
  if (!panel) return;
  auto* director = panel->AddComponent<WatchDirector>();
  director->heading = built.Get<platform::Text>("WatchHeading");
  director->counts = built.Get<platform::Text>("WatchCounts");
  director->lastGame = built.Get<platform::Text>("WatchLastGame");
  // Over the person's name on the lower side: black's level.
  if (auto* level = built.Get<platform::Text>("WatchBlackLevel")) level->text = Level(black);
}

void WatchDirector::ShowSeries() {
  using screens::Format;
  const WatchSeries& s = Series();
  const WatchOptions& o = s.options();
  const std::string of = o.games ? Format(DevText("dev.watch.of"), o.games) : "";
  std::string heading;
  // Until the game is recorded, the series' next game is the one on the board: after 3 recorded
  // games the heading gets number 4 and that game's levels. Afterwards it is the text for a
  // finished series or for the pause between games.
  if (!recorded_) {
    const auto* controller = game::GameController::Instance();
    // Without a controller, the two discs a side of the opening position.
    const int black = controller ? controller->GetStoneCount(true) : 2;
    const int white = controller ? controller->GetStoneCount(false) : 2;
    heading =
        Format(DevText("dev.watch.game"), s.games() + 1, of.c_str(),
               Level(s.NextBlackLevel()).c_str(), black, white, Level(s.NextWhiteLevel()).c_str());
  } else {
    heading = s.over() ? Format(DevText("dev.watch.over"), s.games())
                       : Format(DevText("dev.watch.exchange"), s.games(), of.c_str());
  }
  char mean[32];
  std::snprintf(mean, sizeof mean, "%+.1f", s.meanDiscs());
  if (this->heading) this->heading->text = heading;
  if (counts)
    counts->text =
        Format(DevText("dev.watch.counts"), Level(o.black).c_str(), s.firstWins(),
               Level(o.white).c_str(), s.secondWins(), s.draws(), Level(o.black).c_str(), mean);
  if (lastGame)
    lastGame->text = s.last() ? Format(DevText("dev.watch.last"),
                                       WatchSeries::Describe(s.games(), *s.last()).c_str())
                              : DevText("dev.watch.none");
}

void WatchDirector::Update() {
  // Leaving the series goes through the title, never through the match's own
  // stop dialog, whose choices count a match.
  if (GameObject* stop = engine().Find("StopButton")) stop->SetActive(false);
  auto* controller = game::GameController::Instance();
  // recorded_ keeps later frames from recording the game again. IsFinished alone is not enough:
  // the controller must also be in state NONE.
  if (controller && !recorded_ && controller->IsFinished() &&
      controller->state() == game::GameController::State::NONE) {
    const Match& m = *controller->GetMatch();
    WatchSeries& s = Series();
    // Built before Record, while the series' next levels are still those of this game.
    const WatchGame g{s.NextBlackLevel(), s.NextWhiteLevel(), m.countBlack, m.countWhite};
    s.Record(g);
    recorded_ = true;
    platform::Log::Info("watch: " + WatchSeries::Describe(s.games(), g));
    platform::Log::Info("watch: series " + s.Json() + (s.over() ? ", over" : ""));
  }
  ShowSeries();
  if (!recorded_ || Series().over()) return;
  sinceEnd_ += engine().deltaTime();
  // The small allowance covers rounding in the summed frame times: 0.1 added ten times as doubles
  // stays just below 1.
  if (sinceEnd_ >= (Series().options().quick ? NEXT_GAME_QUICK : NEXT_GAME) - 1e-9) {
    // Far below either wait, so that further Updates before the scene changes do not request it
    // again.
    sinceEnd_ = -1e9;  // once
    engine().LoadScene(screens::scene::WATCH);
  }
}

}  // namespace reversi::dev
