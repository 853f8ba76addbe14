#include "game/layout_kinds.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "data/save_records.h"
#include "game/comfort_button.h"
#include "game/game_scene.h"
#include "game/help_window_caption.h"
#include "game/hint_panel.h"
#include "game/holders.h"
#include "game/information_panels.h"
#include "game/move_record_sheet.h"
#include "game/name_labels.h"
#include "game/option_choice.h"
#include "game/result_comforts.h"
#include "game/result_manager.h"
#include "game/ss6_button_game.h"
#include "game/ss6_counter.h"
#include "game/ss6_information_think.h"
#include "game/ss6_situation.h"
#include "game/ss6_turn_effect.h"
#include "game/tactics_help_manager.h"
#include "game/tactics_text_panel.h"
#include "layout/kit.h"
#include "layout/node.h"
#include "layout/still_picture.h"
#include "platform/anim2d.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "screens/layout_components.h"
#include "screens/scene_unload.h"
#include "services/texts.h"

namespace reversi::game {

using layout::LayoutNode;
using layout::Made;
using platform::GameObject;
using platform::Vec2;

namespace {

int ThemeOrder(const char* name) { return static_cast<int>(layout::ThemeNumber(name)); }

struct PairLook {
  platform::TextStyle style;
  platform::Color colour;
  int order;
};

// A text in both languages under `parent`, listed for the manager.
GameObject* Pair(LayoutNode& n, GameObject* parent, const std::string& name, Vec2 at,
                 const services::Wording& words, const PairLook& look) {
  GameObject* made[2] = {};
  for (const bool japanese : {true, false}) {
    GameObject* o = platform::CreateText(n.engine(), name + (japanese ? "Jp" : "En"), parent, at,
                                         words.In(japanese), look.style.size, look.colour);
    auto* text = o->GetComponent<platform::Text>();
    text->style = look.style;
    text->order = look.order;
    (japanese ? n.built().jpObjects : n.built().enObjects).emplace_back(o);
    made[japanese ? 0 : 1] = o;
  }
  return made[0];
}

// A caption over a plate: white and bold (the node's fontSize over the theme's size).
PairLook CaptionLook(LayoutNode& n, const char* size) {
  return {n.TextStyleOf(layout::ThemeNumber(size), true), layout::ThemeColour("text"),
          ThemeOrder("gameScreen.order.text")};
}

PairLook NodeLook(LayoutNode& n, bool bold) {
  return {n.TextStyleOf(layout::ThemeNumber("gameScreen.font.button"), bold),
          n.TextColour(layout::ThemeColour("text")),
          n.Order("order", ThemeOrder("gameScreen.order.text"))};
}

// Without "text", an empty pair that the manager fills.
Made PairKind(LayoutNode& n, GameObject* parent) {
  static const services::Wording empty;
  GameObject* jp =
      Pair(n, parent, n.name(), n.Vec("at"), n.Has("text") ? n.Text() : empty, NodeLook(n, true));
  n.built().Add(n.name() + "En", n.built().enObjects.back().get());
  return {jp};
}

// A plate that takes touches at its own order.
GameObject* Plate(LayoutNode& n, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                  platform::Color colour, float radius, int order) {
  GameObject* o = platform::CreateImage(n.engine(), name, parent, at, size, colour, radius);
  o->GetComponent<platform::Image>()->order = order;
  o->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, size)->order = order;
  return o;
}

using ButtonHandler = void (SS6ButtonGame::*)();
const std::map<std::string, ButtonHandler, std::less<>>& ButtonHandlers() {
  static const std::map<std::string, ButtonHandler, std::less<>> handlers = {
      {"OnHelp", &SS6ButtonGame::OnHelp},     {"OnStopIcon", &SS6ButtonGame::OnStopIcon},
      {"OnOption", &SS6ButtonGame::OnOption}, {"OnStop", &SS6ButtonGame::OnStop},
      {"OnBack", &SS6ButtonGame::OnBack},     {"OnRetry", &SS6ButtonGame::OnRetry},
      {"OnTitle", &SS6ButtonGame::OnTitle},   {"OnRegist", &SS6ButtonGame::OnRegist},
      {"OnReview", &SS6ButtonGame::OnReview},
  };
  return handlers;
}

// "at" from the canvas's top or bottom edge ("edge"), which move with the
// screen's shape, or from the centre.
Vec2 EdgeAt(LayoutNode& n) {
  Vec2 at = n.Vec("at");
  const std::string edge = n.String("edge");
  if (edge == "top")
    at.y += CanvasHalfHeight(n.engine());
  else if (edge == "bottom")
    at.y -= CanvasHalfHeight(n.engine());
  else if (!edge.empty())
    n.Error("edge: not top or bottom");
  return at;
}

void BindHandler(LayoutNode& n, GameObject& b, Vec2 size) {
  auto* button = b.AddComponent<SS6ButtonGame>();
  const std::string handler = n.String("handler");
  if (auto it = ButtonHandlers().find(handler); it != ButtonHandlers().end())
    button->Bind(it->second, size);
  else
    n.Error("handler: SS6ButtonGame has no \"" + handler + "\"");
}

// A group placed from the canvas's "edge".
Made AnchoredKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = n.engine().CreateObject(n.name(), parent);
  const Vec2 at = EdgeAt(n);
  o->localPosition = {at.x, at.y, 0};
  return {o};
}

// The game screen's icons: the engine's plain button with a caption of the
// language of the moment.
Made IconKind(LayoutNode& n, GameObject* parent) {
  const Vec2 size = n.Vec("size");
  GameObject* b = platform::CreateButton(n.engine(), n.name(), parent, EdgeAt(n), size,
                                         n.Text().In(n.japanese()), n.Colour("colour", {}));
  BindHandler(n, *b, size);
  return {b};
}

Made GameButtonKind(LayoutNode& n, GameObject* parent) {
  const Vec2 size = n.Vec("size");
  GameObject* b = Plate(n, parent, n.name(), n.Vec("at"), size,
                        n.Colour("colour", layout::ThemeColour("gameScreen.button")),
                        n.Number("radius", layout::ThemeNumber("gameScreen.button.radius")),
                        n.Order("order", ThemeOrder("gameScreen.order.button")));
  b->AddComponent<platform::Button>();
  Pair(n, b, "Caption", {}, n.Text(), CaptionLook(n, "gameScreen.font.button"));
  if (n.Has("handler")) BindHandler(n, *b, size);  // else the screen adds what a tap does
  return {b};
}

// A text in the language of the moment ("text"), or empty for a behaviour to fill.
Made NoteKind(LayoutNode& n, GameObject* parent) {
  const PairLook look = NodeLook(n, false);
  const std::string words = n.Has("text") ? n.Text().In(n.japanese()) : "";
  GameObject* o = platform::CreateText(n.engine(), n.name(), parent, n.Vec("at"), words,
                                       look.style.size, look.colour);
  auto* text = o->GetComponent<platform::Text>();
  text->style = look.style;
  text->order = look.order;
  return {o};
}

// An animation of the assets ("picture", or "pictureEn" in English when
// given), at "order" and "scale", playing animation "play" when given.
Made GamePictureKind(LayoutNode& n, GameObject* parent) {
  const char* field = !n.japanese() && n.Has("pictureEn") ? "pictureEn" : "picture";
  GameObject* o =
      platform::CreateAnimation(n.engine(), n.name(), parent, n.Picture(field, ""), n.Vec("at"));
  auto* root = o->GetComponent<platform::AnimationRoot>();
  root->order = n.Order("order", 0);
  if (n.Has("scale")) {
    const float k = n.Number("scale", 1);
    o->localScale = {k, k, 1};
  }
  if (n.Has("play")) root->Play(n.Order("play", 0));
  return {o};
}

std::string Hex(platform::Color c) {
  char text[8];
  auto byte = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f); };
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

struct LabelLook {
  float size;
  std::string colour;
  std::string align;
  std::string pill;  // the badge's colour behind the text, none when empty
  int order;
};

// A one-frame animation showing a text, so that it hides and shows as the
// pictures do; a badge's pill is sized from the text's size.
platform::AnimationRoot* Label(platform::Engine& e, const std::string& name, GameObject* parent,
                               Vec2 at, const std::string& text, const LabelLook& look) {
  nlohmann::json parts = nlohmann::json::array();
  if (!look.pill.empty()) {
    parts.push_back({{"name", "pill"},
                     {"type", "rect"},
                     {"size", {look.size * 3.2f, look.size * 1.5f}},
                     {"radius", look.size * 0.75f},
                     {"color", look.pill}});
  }
  parts.push_back({{"name", "text"},
                   {"type", "text"},
                   {"text", text},
                   {"fontSize", look.size},
                   {"bold", true},
                   {"color", look.colour},
                   {"align", look.align}});
  return layout::StillPicture(e, name, parent, at, parts, look.order);
}

LabelLook LabelLookOf(LayoutNode& n) {
  const std::string pill = n.Has("pill") ? Hex(n.Colour("pill", {})) : "";
  return {n.Number("fontSize", layout::ThemeNumber("gameScreen.font.button")),
          Hex(n.Colour("colour", layout::ThemeColour("text"))), n.String("align", "center"), pill,
          n.Order("order", 0)};
}

// "text" drawn by the animation player: NAME in Japanese; with "pair",
// NAMEJp and NAMEEn; with "levels", NAME1 ... one badge per computer
// level, the level's number after the text.
Made LabelKind(LayoutNode& n, GameObject* parent) {
  const LabelLook look = LabelLookOf(n);
  const services::Wording& words = n.Text();
  const Vec2 at = n.Vec("at");
  if (n.Bool("levels", false)) {
    GameObject* first = nullptr;
    for (int level = 1; level <= data::MAX_LEVEL; ++level) {
      const std::string name = n.name() + std::to_string(level);
      GameObject* o =
          &Label(n.engine(), name, parent, at, words.jp + std::to_string(level), look)->object();
      n.built().Add(name, o);
      if (!first) first = o;
    }
    return {first};
  }
  if (!n.Bool("pair", false))
    return {&Label(n.engine(), n.name(), parent, at, words.jp, look)->object()};
  GameObject* jp = &Label(n.engine(), n.name() + "Jp", parent, at, words.jp, look)->object();
  GameObject* en = &Label(n.engine(), n.name() + "En", parent, at, words.en, look)->object();
  n.built().Add(n.name() + "Jp", jp);
  n.built().Add(n.name() + "En", en);
  return {jp};
}

// The result dialog's name of a side: every name it may show, hidden until
// the manager names the side; the level and player badges on the "subline".
Made NameLabelKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = n.engine().CreateObject(n.name(), parent);
  const Vec2 at = n.Vec("at");
  o->localPosition = {at.x, at.y, 0};
  auto* label = o->AddComponent<SS6TextName>();
  const LabelLook look = {n.Number("fontSize", layout::ThemeNumber("gameScreen.font.button")),
                          Hex(n.Colour("colour", layout::ThemeColour("text"))), "center", "",
                          n.Order("order", 0)};
  const Vec2 subline = n.Vec("subline");
  auto text = [&](const std::string& name, const std::string& t, Vec2 where) {
    platform::AnimationRoot* root = Label(n.engine(), name, o, where, t, look);
    root->Hide(true);
    return root;
  };
  const auto words = [](const char* key) -> const services::Wording& {
    return services::Texts(key);
  };
  label->aiJp = text("AiJp", words("game.computer").jp, {});
  label->aiEn = text("AiEn", words("game.computer").en, {});
  label->playerJp = text("PlayerJp", words("game.you").jp, {});
  label->playerEn = text("PlayerEn", words("game.you").en, {});
  label->rivalJp = text("RivalJp", words("game.rival").jp, {});
  label->rivalEn = text("RivalEn", words("game.rival").en, {});
  for (int level = 1; level <= data::MAX_LEVEL; ++level)
    label->level.push_back(text("Level" + std::to_string(level),
                                words("common.level").jp + std::to_string(level), subline));
  for (const char* key : {"game.player1", "game.player2"})
    label->number.push_back(
        text("Number" + std::to_string(label->number.size() + 1), words(key).jp, subline));
  return {o};
}

// A number of pictures of digits ("picture" at "order"), one at each of
// "digits" [[x, y], ...], the lowest first.
Made CounterKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = n.engine().CreateObject(n.name(), parent);
  const Vec2 at = n.Vec("at");
  o->localPosition = {at.x, at.y, 0};
  auto* counter = o->AddComponent<SS6Counter>();
  const std::string picture = n.Picture("picture", "");
  const int order = n.Order("order", 0);
  if (auto digits = n.json().find("digits"); digits != n.json().end() && digits->is_array()) {
    for (const nlohmann::json& d : *digits) {
      const Vec2 where{d.at(0).get<float>(), d.at(1).get<float>()};
      GameObject* digit = platform::CreateAnimation(
          n.engine(), "Digit" + std::to_string(counter->number.size()), o, picture, where);
      counter->number.push_back(digit->GetComponent<platform::AnimationRoot>());
      counter->number.back()->order = order;
    }
  } else {
    n.Error("digits: a list of [x, y] is needed");
  }
  return {o};
}

// The disc of a side: "picture" when the side plays black, else
// "pictureWhite"; "side" is the person's or the opponent's.
Made DiscKind(LayoutNode& n, GameObject* parent) {
  const bool personBlack = !Setting().IsAIMode() || Setting().IsPrevious();
  const std::string side = n.String("side");
  if (side != "person" && side != "opponent") n.Error("side: not person or opponent");
  const bool black = (side == "person") == personBlack;
  GameObject* o = platform::CreateAnimation(
      n.engine(), n.name(), parent, n.Picture(black ? "picture" : "pictureWhite", ""), n.Vec("at"));
  auto* root = o->GetComponent<platform::AnimationRoot>();
  root->order = n.Order("order", 0);
  if (n.Has("play")) root->Play(n.Order("play", 0));
  return {o};
}

// The tactics help window's text: its pages lie the "touch" width apart, so
// that the neighbours of the page shown stay off the screen until a drag
// brings them in; the window (the parent, with its TouchLayer) slides
// between "shownAt" and "hiddenAt" above the canvas's bottom edge.
Made TacticsHelpKind(LayoutNode& n, GameObject* parent) {
  GameObject* text = n.engine().CreateObject(n.name(), parent);
  const Vec2 at = n.Vec("at");
  text->localPosition = {at.x, at.y, 0};
  const Vec2 touch = n.Vec("touch");
  text->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, touch)->order =
      n.Order("order", 0);
  auto* scroll = text->AddComponent<platform::ScrollView>();
  auto* help = text->AddComponent<TacticsHelpManager>();
  help->helpWindow = parent;
  help->raycaster = parent->GetComponent<platform::TouchLayer>();
  help->width = touch.x;
  const float bottom = -CanvasHalfHeight(n.engine());
  help->showY = bottom + n.Number("shownAt", 0);
  help->hideY = bottom + n.Number("hiddenAt", 0);
  help->minFlick = n.Number("minFlick", 0);
  struct {
    Vec2 size;
    platform::Color name, text;
    int order;
  } const look = {n.Vec("panelSize"), n.Colour("nameColour", {}), n.Colour("textColour", {}),
                  n.Order("panelOrder", 0)};
  help->objTactics = {"TacticsPanel", [look](GameObject& o) {
                        auto* panel = o.AddComponent<TacticsTextPanel>();
                        panel->size = look.size;
                        panel->nameColor = look.name;
                        panel->textColor = look.text;
                        panel->order = look.order;
                      }};
  scroll->onBeginDrag.AddListener([help](const platform::PointerEvent&) { help->DragBegin(); });
  scroll->onDrag.AddListener([help](const platform::PointerEvent& d) { help->Dragging(d); });
  scroll->onEndDrag.AddListener([help](const platform::PointerEvent&) { help->DragEnd(); });
  return {text};
}

// The moves sheet's grid in its parent: a row number NumberR at "numberAt"
// before each row of cells MoveI from "at", "pitch" [x, y] apart.
Made MoveGridKind(LayoutNode& n, GameObject* parent) {
  const PairLook cell = {n.TextStyleOf(0, false), n.TextColour({}), n.Order("order", 0)};
  PairLook number = {cell.style, n.Colour("numberColour", {}), cell.order};
  number.style.size = n.Number("numberSize", 0);
  number.style.align = platform::TextStyle::Align::Right;
  const Vec2 numberAt = n.Vec("numberAt"), at = n.Vec("at"), pitch = n.Vec("pitch");
  auto text = [&](const std::string& name, Vec2 where, const PairLook& look) {
    GameObject* o =
        platform::CreateText(n.engine(), name, parent, where, "", look.style.size, look.colour);
    auto* t = o->GetComponent<platform::Text>();
    t->style = look.style;
    t->order = look.order;
    return o;
  };
  GameObject* first = nullptr;
  for (int row = 0; row < MoveRecordSheet::ROWS; ++row) {
    const float y = at.y + pitch.y * static_cast<float>(row);
    GameObject* o = text("Number" + std::to_string(row), {numberAt.x, y}, number);
    if (!first) first = o;
    for (int column = 0; column < MoveRecordSheet::COLUMNS; ++column) {
      const int index = row * MoveRecordSheet::COLUMNS + column;
      text("Move" + std::to_string(index), {at.x + pitch.x * static_cast<float>(column), y}, cell);
    }
  }
  return {first};
}

// A plate of "size", "colour" and "radius" taking touches at its "order",
// "at" from the canvas's "edge".
Made PanelKind(LayoutNode& n, GameObject* parent) {
  return {Plate(n, parent, n.name(), EdgeAt(n), n.Vec("size"), n.Colour("colour", {}),
                n.Number("radius", 0), n.Order("order", 0))};
}

// A comfort button: the engine's plain button of "size", lit in "colour"
// while it may be tapped, dimmed otherwise, its caption the "text" key.
ComfortButton* Comfort(LayoutNode& n, GameObject* parent, const char* textKey) {
  const Vec2 size = n.Vec("size");
  const int order = n.Order("order", 0);
  const platform::Color lit = n.Colour("colour", layout::ThemeColour("gameScreen.button.green"));
  GameObject* b = platform::CreateButton(n.engine(), n.name(), parent, EdgeAt(n), size, "", lit);
  b->GetComponent<platform::Image>()->order = order;
  b->GetComponent<platform::TouchArea>()->order = order;
  auto* comfort = b->AddComponent<ComfortButton>();
  comfort->textKey = textKey;
  if (n.Has("text")) {
    n.Text();  // reports a key missing from the table
    comfort->textKey = n.String("text");
  }
  comfort->lit = lit;
  comfort->dimmed = layout::ThemeColour("gameScreen.comfort.dimmed");
  comfort->plate = b->GetComponent<platform::Image>();
  if (GameObject* text = b->FindChild("Caption")) {
    comfort->caption = text->GetComponent<platform::Text>();
    comfort->caption->style = n.TextStyleOf(layout::ThemeNumber("gameScreen.font.comfort"), true);
    comfort->caption->order = order + 1;
  }
  comfort->Update();
  return comfort;
}

Made ComfortKind(LayoutNode& n, GameObject* parent) { return {&Comfort(n, parent, "")->object()}; }

Made TakeBackKind(LayoutNode& n, GameObject* parent) {
  ComfortButton* button = Comfort(n, parent, "game.takeback");
  BindTakeBack(*button);
  return {&button->object()};
}

// A row of choice pills: its children of the kind "toggle" with "group".
Made ChoicesKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = n.engine().CreateObject(n.name(), parent);
  auto* row = o->AddComponent<OptionChoice>();
  return {o, o, [row] { row->Bind(); }};
}

// A behaviour that a layout names and that needs nothing more.
template <class T>
layout::ComponentMaker Adds() {
  return [](LayoutNode&, const Made& m) { m.object->AddComponent<T>(); };
}

void RegisterGameLayout() {
  static const bool once = [] {
    screens::RegisterKitComponents();
    layout::RegisterKind("pair", PairKind);
    layout::RegisterKind("gameButton", GameButtonKind);
    layout::RegisterKind("choices", ChoicesKind);
    layout::RegisterKind("note", NoteKind);
    layout::RegisterKind("gamePicture", GamePictureKind);
    layout::RegisterKind("nameLabel", NameLabelKind);
    layout::RegisterKind("takeBack", TakeBackKind);
    layout::RegisterKind("counter", CounterKind);
    layout::RegisterKind("icon", IconKind);
    layout::RegisterKind("anchored", AnchoredKind);
    layout::RegisterKind("label", LabelKind);
    layout::RegisterKind("disc", DiscKind);
    layout::RegisterKind("tacticsHelp", TacticsHelpKind);
    layout::RegisterKind("moveGrid", MoveGridKind);
    layout::RegisterKind("panel", PanelKind);
    layout::RegisterKind("comfort", ComfortKind);
    layout::RegisterComponent("SS6Situation", Adds<SS6Situation>());
    layout::RegisterComponent("SS6InformationStart", Adds<SS6InformationStart>());
    layout::RegisterComponent("SS6InformationPass", Adds<SS6InformationPass>());
    layout::RegisterComponent("SS6InformationEnd", Adds<SS6InformationEnd>());
    layout::RegisterComponent("SS6ControllerResult", Adds<SS6ControllerResult>());
    layout::RegisterComponent("SS6TurnEffect", Adds<SS6TurnEffect>());
    layout::RegisterComponent("SS6TextPlayer", Adds<SS6TextPlayer>());
    layout::RegisterComponent("SS6TextAI", Adds<SS6TextAI>());
    layout::RegisterComponent("SS6InformationThink", Adds<SS6InformationThink>());
    layout::RegisterComponent("TouchLayer", Adds<platform::TouchLayer>());
    layout::RegisterComponent("HelpWindowCaption", Adds<HelpWindowCaption>());
    layout::RegisterComponent("SpinArrow", Adds<SpinArrow>());
    layout::RegisterComponent("MoveRecordSheet", Adds<MoveRecordSheet>());
    layout::RegisterComponent("HintPanel", Adds<HintPanel>());
    RegisterResultComforts();
    return true;
  }();
  (void)once;
}

}  // namespace

layout::BuildOptions GameLayoutOptions() {
  RegisterGameLayout();
  layout::BuildOptions options;
  options.japanese = Option().IsLanguageJapanese();
  return options;
}

layout::Built BuildGameLayout(platform::Engine& e, const std::string& file) {
  layout::Built built = layout::Build(e, file, GameLayoutOptions());
  if (GameObject* root = built.Root()) {
    platform::Handle<screens::SceneUnload> unload(root->GetComponent<screens::SceneUnload>());
    for (SS6ButtonGame* b : root->GetComponentsInChildren<SS6ButtonGame>()) b->scene = unload;
  }
  return built;
}

}  // namespace reversi::game
