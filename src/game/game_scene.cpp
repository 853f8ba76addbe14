// The layout of the game screen and the settings of a match started on it.
#include "game/game_scene.h"

#include <cmath>
#include <nlohmann/json.hpp>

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
#include "game/tactics_text_panel.h"
#include "layout/kit.h"
#include "online/ad_manager.h"
#include "online/network_manager.h"
#include "platform/anim2d.h"
#include "screens/scene_names.h"
#include "services/angle.h"
#include "services/texts.h"

namespace reversi::game {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

constexpr const char* DIR = "game/";
constexpr float HELP_SHOWN_Y = 92;  // the help window's centre above the screen's bottom

platform::AnimationRoot* Anim(Engine& e, const std::string& name, GameObject* parent,
                              const std::string& file, Vec2 at, int order) {
  GameObject* o = platform::CreateAnimation(e, name, parent, DIR + file, at);
  auto* root = o->GetComponent<platform::AnimationRoot>();
  root->order = order;
  return root;
}

// The panels' and cut-ins' behaviours, given the pictures of their layout.
void WirePanels(layout::Built built, GameController& game, BoardController& board) {
  const auto picture = [](platform::Component* panel,
                          const char* name) -> platform::AnimationRoot* {
    GameObject* o = panel ? panel->object().FindChild(name) : nullptr;
    return o ? o->GetComponent<platform::AnimationRoot>() : nullptr;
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

}  // namespace

// A one-frame animation showing a text (labels, badges), made in code.
platform::AnimationRoot* Label(Engine& e, const std::string& name, GameObject* parent, Vec2 at,
                               const std::string& text, float size, const std::string& color,
                               const std::string& align, const std::string& pill) {
  nlohmann::json parts = nlohmann::json::array();
  if (!pill.empty()) {
    parts.push_back({{"name", "pill"},
                     {"type", "rect"},
                     {"size", {size * 3.2f, size * 1.5f}},
                     {"radius", size * 0.75f},
                     {"color", pill}});
  }
  parts.push_back({{"name", "text"},
                   {"type", "text"},
                   {"text", text},
                   {"fontSize", size},
                   {"bold", true},
                   {"color", color},
                   {"align", align}});
  nlohmann::json data = {
      {"fps", 60}, {"parts", parts}, {"animations", {{{"name", "show"}, {"frames", 1}}}}};
  std::string error;
  auto parsed = platform::AnimationData::Parse(data.dump(), &error);
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {at.x, at.y, 0};
  auto* root = o->AddComponent<platform::AnimationRoot>(parsed);
  root->order = 30;
  root->Play(0);
  return root;
}

namespace {

struct SidePanel {
  SS6TurnEffect* turn;
  SS6Counter* counter;
};

SidePanel BuildSide(Engine& e, GameObject* ui, const std::string& name, float y, bool blackDisc) {
  GameObject* side = e.CreateObject(name, ui);
  side->localPosition = {0, y, 0};
  auto* turn = side->AddComponent<SS6TurnEffect>();
  turn->photon = Anim(e, "Glow", side, "turn_glow.json", {0, 0}, 10);
  turn->frame = Anim(e, "Frame", side, "turn_frame.json", {0, 0}, 11);
  GameObject* plate =
      platform::CreateImage(e, "Plate", side, {0, 0}, {490, 70}, Color::Rgb(0x0d211b, 0.85f), 15);
  plate->GetComponent<platform::Image>()->order = 9;
  Anim(e, "Disc", side, blackDisc ? "icon_black.json" : "icon_white.json", {-205, 0}, 20)->Play(0);
  GameObject* counter = e.CreateObject("Count", side);
  counter->localPosition = {190, 0, 0};
  auto* digits = counter->AddComponent<SS6Counter>();
  for (int i = 0; i < 2; ++i)
    digits->number.push_back(
        Anim(e, "Digit" + std::to_string(i), counter, "digits.json", {14.0f - 28.0f * i, 0}, 20));
  return {turn, digits};
}

void BuildPlayerLabel(Engine& e, GameObject* side) {
  GameObject* o = e.CreateObject("Name", side);
  o->localPosition = {-170, 0, 0};
  auto* label = o->AddComponent<SS6TextPlayer>();
  label->playerJp =
      Label(e, "PlayerJp", o, {0, 0}, services::Texts("game.you").jp, 26, "#ffffff", "left");
  label->playerEn =
      Label(e, "PlayerEn", o, {0, 0}, services::Texts("game.you").en, 26, "#ffffff", "left");
  label->number = Label(e, "Number", o, {150, 0}, services::Texts("game.player1").jp, 16, "#1b2a22",
                        "center", "#ffd54a");
}

void BuildAILabel(Engine& e, GameObject* side) {
  GameObject* o = e.CreateObject("Name", side);
  o->localPosition = {-170, 0, 0};
  auto* label = o->AddComponent<SS6TextAI>();
  label->aiJp =
      Label(e, "AiJp", o, {0, 0}, services::Texts("game.computer").jp, 26, "#ffffff", "left");
  label->aiEn =
      Label(e, "AiEn", o, {0, 0}, services::Texts("game.computer").en, 26, "#ffffff", "left");
  label->playerJp =
      Label(e, "PlayerJp", o, {0, 0}, services::Texts("game.rival").jp, 26, "#ffffff", "left");
  label->playerEn =
      Label(e, "PlayerEn", o, {0, 0}, services::Texts("game.rival").en, 26, "#ffffff", "left");
  label->number = Label(e, "Number", o, {150, 0}, services::Texts("game.player2").jp, 16, "#1b2a22",
                        "center", "#ffd54a");
  for (int level = 1; level <= 12; ++level) {
    label->level.push_back(Label(e, "Level" + std::to_string(level), o, {218, 0},
                                 services::Texts("common.level").jp + std::to_string(level), 16,
                                 "#1b2a22", "center", "#ffd54a"));
  }
}

void BuildHelpWindow(Engine& e, GameObject* ui, float half) {
  GameObject* window = e.CreateObject("HelpWindow", ui);
  GameObject* back = platform::CreateImage(e, "HelpBack", window, {0, 0}, {520, 184},
                                           Color::Rgb(0x0d211b, 0.92f), 18);
  back->GetComponent<platform::Image>()->order = 35;
  auto* layer = window->AddComponent<platform::TouchLayer>();
  GameObject* text = e.CreateObject("TacticsHelp", window);
  text->localPosition = {0, -6, 0};
  // The pages lie a whole screen width apart, so that the neighbours of the
  // page shown stay off the screen until a drag brings them in.
  constexpr float PAGE_DISTANCE = 560;
  auto* area = text->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas,
                                                       Vec2{PAGE_DISTANCE, 150});
  area->order = 36;
  auto* scroll = text->AddComponent<platform::ScrollView>();
  auto* help = text->AddComponent<TacticsHelpManager>();
  help->helpWindow = window;
  help->raycaster = layer;
  help->width = PAGE_DISTANCE;
  help->showY = -half + HELP_SHOWN_Y;
  help->hideY = -half - 110;
  help->minFlick = 4;
  help->objTactics = {"TacticsPanel", [](GameObject& o) {
                        auto* panel = o.AddComponent<TacticsTextPanel>();
                        panel->size = {430, 140};
                      }};
  scroll->onBeginDrag.AddListener([help](const platform::PointerEvent&) { help->DragBegin(); });
  scroll->onDrag.AddListener([help](const platform::PointerEvent& d) { help->Dragging(d); });
  scroll->onEndDrag.AddListener([help](const platform::PointerEvent&) { help->DragEnd(); });
  for (bool left : {true, false}) {
    GameObject* arrow = platform::CreateButton(e, left ? "HelpPrevious" : "HelpNext", window,
                                               {left ? -238.0f : 238.0f, 0}, {34, 80},
                                               left ? "<" : ">", Color::Rgb(0xf2c14e));
    // Above the text's drag area, which spans the whole window.
    arrow->GetComponent<platform::Image>()->order = 38;
    arrow->GetComponent<platform::TouchArea>()->order = 38;
    if (platform::GameObject* glyph = arrow->FindChild("Caption")) {
      auto* t = glyph->GetComponent<platform::Text>();
      t->order = 39;
      t->color = Color::Rgb(0x1b2a22);
    }
    auto* spin = arrow->AddComponent<SpinArrow>();
    auto* button = arrow->GetComponent<platform::Button>();
    if (left) {
      help->previousButton = spin;
      button->onClick.AddListener([help] { help->ToPrevious(); });
    } else {
      help->nextButton = spin;
      button->onClick.AddListener([help] { help->ToNext(); });
    }
  }
  auto* caption = window->AddComponent<HelpWindowCaption>();
  caption->titleJp = Label(e, "HelpTitleJp", window, {-200, 78},
                           services::Texts("game.help.title").jp, 16, "#ffd54a", "left");
  caption->titleEn = Label(e, "HelpTitleEn", window, {-200, 78},
                           services::Texts("game.help.title").en, 16, "#ffd54a", "left");
  caption->emptyJp = Label(e, "HelpEmptyJp", window, {0, -6}, services::Texts("game.help.empty").jp,
                           22, "#9fc4b4");
  caption->emptyEn = Label(e, "HelpEmptyEn", window, {0, -6}, services::Texts("game.help.empty").en,
                           22, "#9fc4b4");
  for (auto* text : {caption->titleJp.get(), caption->titleEn.get(), caption->emptyJp.get(),
                     caption->emptyEn.get()}) {
    text->order = 37;  // above the window's back
  }
}

// The move list in the help window's place, under the window's layer.
void BuildMoveRecord(Engine& e, GameObject* ui, float y) {
  GameObject* holder = e.CreateObject("MoveRecord", ui);
  holder->localPosition = {0, y, 0};
  auto* record = holder->AddComponent<MoveRecordSheet>();
  GameObject* sheet = platform::CreateImage(e, "Sheet", holder, {0, 0}, {520, 184},
                                            Color::Rgb(0x0d211b, 0.85f), 18);
  sheet->GetComponent<platform::Image>()->order = 31;
  record->sheet = sheet;
  auto text = [&](const std::string& name, Vec2 at, const std::string& t, float size, Color color) {
    GameObject* o = platform::CreateText(e, name, sheet, at, t, size, color);
    o->GetComponent<platform::Text>()->order = 32;
    return o;
  };
  const Color gold = Color::Rgb(0xffd54a);
  const Color grey = Color::Rgb(0x9fc4b4);
  record->titleJp =
      text("RecordTitleJp", {-200, 78}, services::Texts("game.moves.title").jp, 16, gold);
  record->titleEn =
      text("RecordTitleEn", {-200, 78}, services::Texts("game.moves.title").en, 16, gold);
  record->emptyJp =
      text("RecordEmptyJp", {0, -6}, services::Texts("game.moves.empty").jp, 22, grey);
  record->emptyEn =
      text("RecordEmptyEn", {0, -6}, services::Texts("game.moves.empty").en, 22, grey);
  for (GameObject* title : {record->titleJp.get(), record->titleEn.get()})
    title->GetComponent<platform::Text>()->style.align = platform::TextStyle::Align::Left;
  // A grid of moves, the first move's number left of each row.
  for (int row = 0; row < MoveRecordSheet::ROWS; ++row) {
    const float y = 50.0f - 26.0f * static_cast<float>(row);
    auto* number = text("Number" + std::to_string(row), {-205, y}, "", 16, grey)
                       ->GetComponent<platform::Text>();
    number->style.align = platform::TextStyle::Align::Right;
    record->numbers.emplace_back(number);
    for (int column = 0; column < MoveRecordSheet::COLUMNS; ++column) {
      const int index = row * MoveRecordSheet::COLUMNS + column;
      GameObject* cell =
          text("Move" + std::to_string(index), {-172.0f + 43.0f * static_cast<float>(column), y},
               "", 20, Color::Rgb(0xffffff));
      record->cells.emplace_back(cell->GetComponent<platform::Text>());
    }
  }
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
  const float half = CanvasHalfHeight(e);
  const bool ai = Setting().IsAIMode();
  const bool personBlack = !ai || Setting().IsPrevious();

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

  // The opponent's side at the top, the person's at the bottom.
  SidePanel top = BuildSide(e, ui, "OpponentSide", half - 124, !personBlack);
  BuildAILabel(e, top.turn->gameObject());
  // Nearer the raised board, clear of the help window.
  SidePanel bottom = BuildSide(e, ui, "PlayerSide", -half + PersonPanelY(), personBlack);
  BuildPlayerLabel(e, bottom.turn->gameObject());
  game->effectAI = top.turn;
  game->effectPlayer = bottom.turn;
  game->countAI = top.counter;
  game->countPlayer = bottom.counter;

  GameObject* think = e.CreateObject("Think", top.turn->gameObject());
  think->localPosition = {118, 0, 0};
  auto* thinking = think->AddComponent<SS6InformationThink>();
  thinking->frame = Anim(e, "ThinkFrame", think, "think_frame.json", {0, 0}, 21);
  thinking->frame->Play(0);  // a still picture, shown and hidden by the mark
  thinking->dot = Anim(e, "ThinkDots", think, "think_dots.json", {0, 0}, 22);
  game->iconThink = thinking;

  // Who is ahead, worded from the person, on the person's panel; panels over
  // the board; the cut-ins, small beside the move square, large over the board.
  WirePanels(layout::Build(e, "game_panels.json", onCanvas), *game, *boardController);

  BuildHelpWindow(e, ui, half);
  BuildMoveRecord(e, ui, -half + HELP_SHOWN_Y);
  AddComfortParts(e, ui, half, controllerObject);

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
