#include "game/layout_kinds.h"

#include <cstdio>
#include <map>

#include "data/save_records.h"
#include "game/comfort_button.h"
#include "game/game_scene.h"
#include "game/holders.h"
#include "game/information_panels.h"
#include "game/name_labels.h"
#include "game/option_choice.h"
#include "game/result_comforts.h"
#include "game/result_manager.h"
#include "game/ss6_button_game.h"
#include "game/ss6_counter.h"
#include "game/ss6_situation.h"
#include "layout/kit.h"
#include "layout/node.h"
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

// The result dialog's name of a side: every name it may show, hidden until
// the manager names the side; the level and player badges on the "subline".
Made NameLabelKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = n.engine().CreateObject(n.name(), parent);
  const Vec2 at = n.Vec("at");
  o->localPosition = {at.x, at.y, 0};
  auto* label = o->AddComponent<SS6TextName>();
  const float size = n.Number("fontSize", layout::ThemeNumber("gameScreen.font.button"));
  const std::string colour = Hex(n.Colour("colour", layout::ThemeColour("text")));
  const int order = n.Order("order", 0);
  const Vec2 subline = n.Vec("subline");
  auto text = [&](const std::string& name, const std::string& t, Vec2 where) {
    platform::AnimationRoot* root = Label(n.engine(), name, o, {}, t, size, colour);
    root->order = order;
    root->Hide(true);
    root->object().localPosition = {where.x, where.y, 0};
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

Made TakeBackKind(LayoutNode& n, GameObject* parent) {
  return {BuildTakeBackButton(n.engine(), parent, n.Vec("at"), n.Vec("size"), n.Order("order", 0))};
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
    layout::RegisterComponent("SS6Situation", Adds<SS6Situation>());
    layout::RegisterComponent("SS6InformationStart", Adds<SS6InformationStart>());
    layout::RegisterComponent("SS6InformationPass", Adds<SS6InformationPass>());
    layout::RegisterComponent("SS6InformationEnd", Adds<SS6InformationEnd>());
    layout::RegisterComponent("SS6ControllerResult", Adds<SS6ControllerResult>());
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
