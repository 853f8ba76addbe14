#include "front/layout_kinds.h"

#include <map>

#include "front/dialog_controller.h"
#include "front/front_layout.h"
#include "front/ss6_button_title.h"
#include "front/text_block.h"
#include "front/widget_builders.h"
#include "game/dialog_focus.h"
#include "layout/kit.h"
#include "layout/node.h"
#include "screens/layout_components.h"
#include "screens/widget_binding.h"

namespace reversi::screens {

using layout::LayoutNode;
using layout::Made;
using platform::GameObject;

namespace {

CaptionStyle StyleOf(const LayoutNode& n, float size) {
  const platform::TextStyle s = n.TextStyleOf(size, true);
  CaptionStyle style{s.size, colour::TEXT, s.bold, s.align, n.Order("order", layer::CAPTION)};
  const platform::Color c = n.TextColour(platform::Color::Rgb(colour::TEXT));
  style.colour = (static_cast<unsigned>(c.r * 255 + 0.5f) << 16) |
                 (static_cast<unsigned>(c.g * 255 + 0.5f) << 8) |
                 static_cast<unsigned>(c.b * 255 + 0.5f);
  return style;
}

Made CaptionsKind(LayoutNode& n, GameObject* parent) {
  layout::Built& b = n.built();
  const services::Wording& t = n.Text();
  const CaptionStyle style = StyleOf(n, 28);
  const platform::Vec2 at = n.Vec("at");
  GameObject* jp = &Caption(n.engine(), n.name() + "Jp", parent, at, t.jp, style)->object();
  GameObject* en = &Caption(n.engine(), n.name() + "En", parent, at, t.en, style)->object();
  b.jpObjects.emplace_back(jp);
  b.enObjects.emplace_back(en);
  b.Add(n.name() + "En", en);
  return {jp};
}

Made TextBlockKind(LayoutNode& n, GameObject* parent) {
  const services::Wording& t = n.Text();
  const platform::Vec2 at = n.Vec("at");
  GameObject* made[2] = {};
  for (bool japanese : {true, false}) {
    GameObject* o = n.engine().CreateObject(n.name() + (japanese ? "Jp" : "En"), parent);
    o->localPosition = {at.x, at.y, 0};
    auto* block = o->AddComponent<TextBlock>();
    block->text = t.In(japanese);
    block->width = n.Number("width", block->width);
    block->style = n.TextStyleOf(block->style.size, false);
    block->color = n.TextColour(block->color);
    block->order = n.Order("order", layer::CAPTION);
    (japanese ? n.built().jpObjects : n.built().enObjects).emplace_back(o);
    made[japanese ? 0 : 1] = o;
  }
  n.built().Add(n.name() + "En", made[1]);
  return {made[0]};
}

using Controller = void (*)(GameObject&);
const std::map<std::string, Controller, std::less<>>& Controllers() {
  static const std::map<std::string, Controller, std::less<>> controllers = {
      {"SS6ControllerSetting", [](GameObject& o) { o.AddComponent<SS6ControllerSetting>(); }},
      {"SS6ControllerOption", [](GameObject& o) { o.AddComponent<SS6ControllerOption>(); }},
      {"SS6ControllerRecord", [](GameObject& o) { o.AddComponent<SS6ControllerRecord>(); }},
      {"SS6ControllerConnectionError",
       [](GameObject& o) { o.AddComponent<SS6ControllerConnectionError>(); }},
      {"SS6ControllerSigninError",
       [](GameObject& o) { o.AddComponent<SS6ControllerSigninError>(); }},
  };
  return controllers;
}

Made TitleButtonKind(LayoutNode& n, GameObject* parent) {
  const int order = n.Order("order", layer::WIDGET);
  Widget w = WidgetObject(n.engine(), n.name(), parent, n.Vec("at"),
                          n.Picture("picture", "front/").substr(6), order);
  auto* button = w.object->AddComponent<SS6ButtonTitle>();
  button->isLongButton = n.Bool("long", false);
  const platform::Vec2 size = n.Vec("size");
  if (layout::Handler h = n.HandlerOf()) {
    platform::Handle<GameObject> self(w.object);
    BindButton(
        *button,
        [self, h] {
          if (GameObject* o = self.get()) h(*o);
        },
        size);
  }
  w.object->GetComponent<platform::TouchArea>()->order = order;
  CaptionStyle style{layout::ThemeNumber(button->isLongButton ? "font.longButton" : "font.button")};
  style.order = n.Order("captionOrder", layer::CAPTION);
  Objects& jp = n.built().jpObjects;
  Objects& en = n.built().enObjects;
  n.Text();  // checks the key
  Captions(n.engine(), "Caption", w.object, n.Vec("captionAt", {0, 2}), n.String("text"), style, jp,
           en);
  if (n.Has("controller")) {
    auto it = Controllers().find(n.String("controller"));
    if (it == Controllers().end())
      n.Error("no controller \"" + n.String("controller") + "\"");
    else
      it->second(*w.object);
  }
  return {w.object};
}

}  // namespace

void RegisterFrontLayout() {
  static const bool once = [] {
    RegisterKitComponents();
    layout::RegisterKind("captions", CaptionsKind);
    layout::RegisterKind("textBlock", TextBlockKind);
    layout::RegisterKind("titleButton", TitleButtonKind);
    layout::RegisterComponent("DialogFocus",
                              [](LayoutNode&, const Made& m) { game::AddDialogFocus(m.object); });
    return true;
  }();
  (void)once;
}

layout::BuildOptions TitleLayoutOptions() {
  RegisterFrontLayout();
  using H = TitleHandler;
  static const std::map<std::string, H, std::less<>> handlers = {
      {"OnVsAI", &SS6ButtonTitle::OnVsAI},
      {"OnVs2P", &SS6ButtonTitle::OnVs2P},
      {"OnStart", &SS6ButtonTitle::OnStart},
      {"OnBackFromSetting", &SS6ButtonTitle::OnBackFromSetting},
      {"OnOption", &SS6ButtonTitle::OnOption},
      {"OnBackFromOption", &SS6ButtonTitle::OnBackFromOption},
      {"OnRecord", &SS6ButtonTitle::OnRecord},
      {"OnClear", &SS6ButtonTitle::OnClear},
      {"OnConfirmClear", &SS6ButtonTitle::OnConfirmClear},
      {"OnCancelClear", &SS6ButtonTitle::OnCancelClear},
      {"OnBackFromRecord", &SS6ButtonTitle::OnBackFromRecord},
      {"OnRanking", &SS6ButtonTitle::OnRanking},
      {"OnBackFromConnectionError", &SS6ButtonTitle::OnBackFromConnectionError},
      {"OnBackFromSigninError", &SS6ButtonTitle::OnBackFromSigninError},
  };
  layout::BuildOptions options;
  for (const auto& [name, member] : handlers)
    options.handlers[name] = [member](GameObject& o) {
      if (auto* b = o.GetComponent<SS6ButtonTitle>()) (b->*member)();
    };
  return options;
}

}  // namespace reversi::screens
