#include "dev/watch_scene.h"

#include <cstdio>
#include <optional>

#include "dev/dev_tools.h"
#include "game/game_controller.h"
#include "game/game_scene.h"
#include "game/holders.h"
#include "platform/log.h"
#include "screens/scene_names.h"

namespace reversi::dev {

using platform::Color;
using platform::Engine;
using platform::GameObject;

namespace {

std::string Level(int level) { return "Lv" + std::to_string(level); }

// The match settings of the title's dialog, kept while the series borrows
// them for the game screen, and given back when the series is left.
std::optional<data::SettingData>& SavedSetting() {
  static std::optional<data::SettingData> saved;
  return saved;
}

void LeaveSeries() {
  if (SavedSetting()) game::Setting() = *SavedSetting();
  SavedSetting().reset();
  Engine::Get().LoadScene(screens::scene::TITLE);
}

}  // namespace

void StartWatch(Engine& e, const WatchOptions& options) {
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
  game::ApplyMatchOptions({"ai", white, "player"});
  game::BuildGame(e);
  auto* controller = e.FindObjectOfType<game::GameController>(true);
  controller->PlayBothSides(black, white,
                            series.options().quick ? WatchDirector::MOVE_WAIT_QUICK
                                                   : game::GameController::CPU_WAIT_SECONDS);

  const platform::Vec2 half = VisibleCanvasHalfSize(e);
  GameObject* panel = platform::CreateImage(e, "WatchPanel", nullptr, {0, half.y - 124}, {520, 96},
                                            Color::Rgb(0x0b1d16), 12);
  panel->GetComponent<platform::Image>()->order = 40;
  auto* director = panel->AddComponent<WatchDirector>();
  auto text = [&](const char* name, float y, float size) {
    GameObject* o = platform::CreateText(e, name, panel, {0, y}, "", size, Color::Rgb(0xffffff));
    auto* t = o->GetComponent<platform::Text>();
    t->order = 41;
    return platform::Handle<platform::Text>(t);
  };
  director->heading = text("WatchHeading", 28, 17);
  director->counts = text("WatchCounts", 0, 15);
  director->lastGame = text("WatchLastGame", -28, 14);
  // Over the person's name on the lower side: black's level.
  GameObject* name =
      platform::CreateImage(e, "WatchBlackName", nullptr, {-118, -half.y + game::PersonPanelY()},
                            {120, 46}, Color::Rgb(0x1e3a2e), 10);
  name->GetComponent<platform::Image>()->order = 40;
  platform::CreateText(e, "WatchBlackLevel", name, {0, 0}, Level(black), 24, Color::Rgb(0xffffff))
      ->GetComponent<platform::Text>()
      ->order = 41;
  GameObject* back = platform::CreateButton(e, "WatchBackButton", panel, {222, 28}, {64, 28},
                                            "Title", Color::Rgb(0x37474f));
  back->GetComponent<platform::Button>()->onClick.AddListener(LeaveSeries);
  RaiseAbove(*back, 42);
}

void WatchDirector::ShowSeries() {
  const WatchSeries& s = Series();
  const WatchOptions& o = s.options();
  const std::string of = o.games ? " of " + std::to_string(o.games) : "";
  std::string heading;
  if (!recorded_) {
    const auto* controller = game::GameController::Instance();
    const int black = controller ? controller->GetStoneCount(true) : 2;
    const int white = controller ? controller->GetStoneCount(false) : 2;
    heading = "game " + std::to_string(s.games() + 1) + of + ":  black " +
              Level(s.NextBlackLevel()) + " " + std::to_string(black) + " – " +
              std::to_string(white) + " " + Level(s.NextWhiteLevel()) + " white";
  } else {
    heading = s.over() ? "series over: " + std::to_string(s.games()) + " games"
                       : "game " + std::to_string(s.games()) + of + " over; colours exchange";
  }
  char mean[32];
  std::snprintf(mean, sizeof mean, "%+.1f", s.meanDiscs());
  if (this->heading) this->heading->text = heading;
  if (counts)
    counts->text = Level(o.black) + " wins " + std::to_string(s.firstWins()) + " · " +
                   Level(o.white) + " wins " + std::to_string(s.secondWins()) + " · draws " +
                   std::to_string(s.draws()) + " · mean discs " + Level(o.black) + " " + mean;
  if (lastGame)
    lastGame->text =
        s.last() ? "last: " + WatchSeries::Describe(s.games(), *s.last()) : "last: none yet";
}

void WatchDirector::Update() {
  // Leaving the series goes through the title, never through the match's own
  // stop dialog, whose choices count a match.
  if (GameObject* stop = engine().Find("StopButton")) stop->SetActive(false);
  auto* controller = game::GameController::Instance();
  if (controller && !recorded_ && controller->IsFinished() &&
      controller->state() == game::GameController::State::NONE) {
    const Match& m = *controller->GetMatch();
    WatchSeries& s = Series();
    const WatchGame g{s.NextBlackLevel(), s.NextWhiteLevel(), m.countBlack, m.countWhite};
    s.Record(g);
    recorded_ = true;
    platform::Log::Info("watch: " + WatchSeries::Describe(s.games(), g));
    platform::Log::Info("watch: series " + s.Json() + (s.over() ? ", over" : ""));
  }
  ShowSeries();
  if (!recorded_ || Series().over()) return;
  sinceEnd_ += engine().deltaTime();
  if (sinceEnd_ >= (Series().options().quick ? NEXT_GAME_QUICK : NEXT_GAME) - 1e-9) {
    sinceEnd_ = -1e9;  // once
    engine().LoadScene(screens::scene::WATCH);
  }
}

}  // namespace reversi::dev
