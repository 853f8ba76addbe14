// The layout of the game screen and the settings of a match started on it.
#include "game/game_scene.h"

#include <cmath>

#include "data/save_records.h"
#include "game/board_controller.h"
#include "game/board_scene.h"
#include "game/comfort_parts.h"
#include "game/cut_in_priority_component.h"
#include "game/game_controller.h"
#include "game/help_window_caption.h"
#include "game/holders.h"
#include "game/information_panels.h"
#include "game/layout_kinds.h"
#include "game/move_record_sheet.h"
#include "game/name_labels.h"
#include "game/ss6_button_game.h"
#include "game/ss6_counter.h"
#include "game/ss6_cut_in.h"
#include "game/ss6_information_think.h"
#include "game/ss6_situation.h"
#include "game/ss6_turn_effect.h"
#include "game/tactics_help_manager.h"
#include "layout/kit.h"
#include "online/ad_manager.h"
#include "online/network_manager.h"
#include "platform/anim2d.h"
#include "screens/scene_names.h"
#include "services/angle.h"

namespace reversi::game {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

// The picture at `path` below `parent`, if there is one.
platform::AnimationRoot* PictureOf(GameObject* parent, const char* path) {
  GameObject* o = parent ? parent->FindChild(path) : nullptr;
  return o ? o->GetComponent<platform::AnimationRoot>() : nullptr;
}

// The panels' and cut-ins' behaviours, given the pictures of their layout.
void WirePanels(layout::Built built, GameController& game, BoardController& board) {
  const auto picture = [](platform::Component* panel, const char* name) {
    return PictureOf(&panel->object(), name);
  };
  if (auto* badge = built.Get<SS6Situation>("Situation")) {
    badge->rootJp = picture(badge, "SituationJp");
    badge->rootEn = picture(badge, "SituationEn");
    game.effectSituation = badge;
  }
  if (auto* start = built.Get<SS6InformationStart>("StartPanel")) {
    start->back = picture(start, "Back");
    start->effect = picture(start, "Effect");
    start->textJp = picture(start, "TextJp");
    start->textEn = picture(start, "TextEn");
    game.textStart = start;
  }
  if (auto* pass = built.Get<SS6InformationPass>("PassPanel")) {
    pass->back = picture(pass, "Back");
    pass->textJp = picture(pass, "TextJp");
    pass->textEn = picture(pass, "TextEn");
    pass->who = pass->object().FindChild("PassWho")->GetComponent<platform::Text>();
    game.textPass = pass;
  }
  if (auto* end = built.Get<SS6InformationEnd>("EndPanel")) {
    end->back = picture(end, "Back");
    end->effect1 = picture(end, "Effect1");
    end->effect2 = picture(end, "Effect2");
    end->effect3 = picture(end, "Effect3");
    end->textJp = picture(end, "TextJp");
    end->textEn = picture(end, "TextEn");
    game.textEnd = end;
  }
  for (const bool jp : {true, false}) {
    if (GameObject* o = built.Find(jp ? "CutInSmallJp" : "CutInSmallEn")) {
      auto* small = o->AddComponent<SS6CutInSmall>();
      small->isJp = jp;
      (jp ? board.smallTacticsJp : board.smallTacticsEn) = small;
    }
    if (GameObject* o = built.Find(jp ? "CutInLargeJp" : "CutInLargeEn")) {
      auto* large = o->AddComponent<SS6CutInLarge>();
      large->isJp = jp;
      (jp ? board.largeTacticsJp : board.largeTacticsEn) = large;
    }
  }
}

// A side panel's turn mark and counter, and its name label's texts.
void WireSide(GameObject* side, platform::Handle<SS6TurnEffect>& turn,
              platform::Handle<SS6Counter>& counter) {
  if (!side) return;
  turn = side->GetComponent<SS6TurnEffect>();
  turn->photon = PictureOf(side, "Glow");
  turn->frame = PictureOf(side, "Frame");
  counter = side->FindChild("Count")->GetComponent<SS6Counter>();
  GameObject* name = side->FindChild("Name");
  if (auto* label = name->GetComponent<SS6TextPlayer>()) {
    label->playerJp = PictureOf(name, "PlayerJp");
    label->playerEn = PictureOf(name, "PlayerEn");
    label->number = PictureOf(name, "Number");
  }
  if (auto* label = name->GetComponent<SS6TextAI>()) {
    label->aiJp = PictureOf(name, "AiJp");
    label->aiEn = PictureOf(name, "AiEn");
    label->playerJp = PictureOf(name, "PlayerJp");
    label->playerEn = PictureOf(name, "PlayerEn");
    label->number = PictureOf(name, "Number");
    for (int level = 1; level <= data::MAX_LEVEL; ++level)
      label->level.emplace_back(PictureOf(name, ("Level" + std::to_string(level)).c_str()));
  }
}

// The opponent's side at the top, the person's at the bottom, and the
// computer's thinking mark on the opponent's.
void WireSides(layout::Built built, GameController& game) {
  WireSide(built.Find("OpponentSide"), game.effectAI, game.countAI);
  WireSide(built.Find("PlayerSide"), game.effectPlayer, game.countPlayer);
  if (auto* thinking = built.Get<SS6InformationThink>("Think")) {
    thinking->frame = PictureOf(&thinking->object(), "ThinkFrame");
    thinking->dot = PictureOf(&thinking->object(), "ThinkDots");
    game.iconThink = thinking;
  }
}

// The help window's arrows and texts, and the moves sheet in its place.
void WireHelpWindow(layout::Built built) {
  auto* help = built.Get<TacticsHelpManager>("TacticsHelp");
  if (help) {
    help->previousButton = built.Get<SpinArrow>("HelpPrevious");
    help->nextButton = built.Get<SpinArrow>("HelpNext");
  }
  if (auto* caption = built.Get<HelpWindowCaption>("HelpWindow")) {
    GameObject* window = &caption->object();
    caption->titleJp = PictureOf(window, "HelpTitleJp");
    caption->titleEn = PictureOf(window, "HelpTitleEn");
    caption->emptyJp = PictureOf(window, "HelpEmptyJp");
    caption->emptyEn = PictureOf(window, "HelpEmptyEn");
  }
  if (auto* record = built.Get<MoveRecordSheet>("MoveRecord")) {
    GameObject* sheet = record->object().FindChild("Sheet");
    record->sheet = sheet;
    record->titleJp = sheet->FindChild("RecordTitleJp");
    record->titleEn = sheet->FindChild("RecordTitleEn");
    record->emptyJp = sheet->FindChild("RecordEmptyJp");
    record->emptyEn = sheet->FindChild("RecordEmptyEn");
    for (int row = 0; row < MoveRecordSheet::ROWS; ++row)
      record->numbers.emplace_back(
          sheet->FindChild("Number" + std::to_string(row))->GetComponent<platform::Text>());
    for (int i = 0; i < MoveRecordSheet::ROWS * MoveRecordSheet::COLUMNS; ++i)
      record->cells.emplace_back(
          sheet->FindChild("Move" + std::to_string(i))->GetComponent<platform::Text>());
  }
}

// The arrows page the help window.
layout::BuildOptions HelpWindowOptions(layout::BuildOptions options) {
  const auto page = [](void (TacticsHelpManager::*to)()) {
    return [to](GameObject&) {
      if (TacticsHelpManager* help = TacticsHelpManager::Instance()) (help->*to)();
    };
  };
  options.handlers["ToPrevious"] = page(&TacticsHelpManager::ToPrevious);
  options.handlers["ToNext"] = page(&TacticsHelpManager::ToNext);
  return options;
}

// Started straight into a match: initialises the advertising client on
// its first frame, as the splash screen would.
class AdvertisingStart : public platform::Component {
 public:
  void Start() override {
    if (online::AdManager* ads = online::AdManager::Instance())
      ads->StartSequence(ads->Initialize());
  }
};

void EnsureServices(Engine& e) {
  if (!online::NetworkManager::Instance() || !online::AdManager::Instance()) {
    GameObject* managers = e.CreateObject("Managers");
    managers->DontDestroyOnLoad();
    if (!online::NetworkManager::Instance()) managers->AddComponent<online::NetworkManager>();
    if (!online::AdManager::Instance()) {
      managers->AddComponent<online::AdManager>();
      managers->AddComponent<AdvertisingStart>();
    }
  }
  holders::SaveHolder::Require();
}

}  // namespace

// The main camera's field of view in the layout: wide enough on a 9:16
// screen to leave a margin beside the board, and on narrower screens the
// value that the camera's own widening for narrow screens turns into the
// same horizontal view, so that the board keeps its width there.
float MainCameraFieldOfView(const Engine& e) {
  constexpr float WIDE = 67.7f;  // degrees on a 9:16 screen: the board about 86% of the width
  constexpr float DEG = 3.14159265f / 180.0f;
  const Vec2 size = e.screenSize();
  const float aspect = size.x / size.y;
  if (aspect >= 0.5625f) return WIDE;
  const float halfWidth = 0.5625f * std::tan(WIDE * DEG / 2);
  const float wanted = 2 * std::atan(halfWidth / aspect) / DEG;
  return std::atan(std::tan(wanted * DEG) / (0.5625f / aspect)) / DEG;
}

float CanvasHalfHeight(const Engine& e) {
  const Vec2 size = e.screenSize();
  return 480.0f * services::CameraViewSetting::SizeFactor(size.x / size.y);
}

void BuildGame(Engine& e) {
  EnsureServices(e);

  const BoardScene world = BuildBoardScene(e);
  BoardController* boardController = world.board;
  GameObject* filter = world.filter;

  GameObject* ui = e.CreateObject("Canvas");
  GameObject* controllerObject = e.CreateObject("GameController");
  controllerObject->AddComponent<CutInPriorityComponent>()->selection.priority =
      CutInPriorityComponent::GameLayout();
  auto* game = controllerObject->AddComponent<GameController>();
  game->boardController = boardController;
  game->boardFilter = filter;

  // Top bar: help, pause and option icons.
  layout::BuildOptions onCanvas = GameLayoutOptions();
  onCanvas.parent = ui;
  layout::Built topBar = layout::Build(e, "game_top_bar.json", onCanvas);
  game->stopButton = topBar.Find("StopButton");
  game->optionButton = topBar.Find("OptionButton");

  // The two sides' panels, the person's nearer the raised board, clear of the help window.
  WireSides(layout::Build(e, "game_sides.json", onCanvas), *game);

  // Who is ahead, worded from the person, on the person's panel; panels over
  // the board; the cut-ins, small beside the move square, large over the board.
  WirePanels(layout::Build(e, "game_panels.json", onCanvas), *game, *boardController);

  WireHelpWindow(layout::Build(e, "help_window.json", HelpWindowOptions(onCanvas)));
  AddComfortParts(e, onCanvas, controllerObject);

  layout::Build(e, "game_fade.json", GameLayoutOptions());
}

float PersonPanelY() { return layout::ThemeNumber("gameScreen.personPanel"); }

void ApplyMatchOptions(const MatchOptions& options) {
  data::SettingData& setting = Setting();
  setting.SetIsAIMode(options.mode != "2p");
  setting.SetAILevel(options.level);
  if (options.first == "cpu") {
    if (!setting.SelectLater()) setting.ChangeLater();
  } else if (!setting.SelectPrevious()) {
    setting.ChangePrevious();
  }
}

void RegisterGameScenes(Engine& e) {
  e.RegisterScene(screens::scene::GAME, BuildGame);
  e.RegisterScene(screens::scene::RESULT, BuildResult);
  e.RegisterScene(screens::scene::STOP, BuildStop);
  e.RegisterScene(screens::scene::OPTION_GAME, BuildOptionGame);
}

}  // namespace reversi::game
