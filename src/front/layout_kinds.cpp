/*
 * Adds the front screens' object kinds, behaviours and button handlers to the layout format.
 * FrontLayoutOptions registers them first and then returns the handler table, so a caller can pass
 * its result straight to layout::Build. Each kind function turns one node into objects under the
 * given parent and returns the main one in a Made. Texts in two languages are made as two objects
 * and entered in the jpObjects and enObjects of the Built, from which a screen can take them to
 * switch language.
 */
#include "front/layout_kinds.h"

#include <map>

#include "front/dialog_builders.h"
#include "front/dialog_controller.h"
#include "front/front_layout.h"
#include "front/option_dialog_setup.h"
#include "front/record_manager.h"
#include "front/setting_manager.h"
#include "front/splash_manager.h"
#include "front/ss6_button_terms.h"
#include "front/ss6_button_title.h"
#include "front/ss6_controller_title.h"
#include "front/terms_manager.h"
#include "front/text_block.h"
#include "front/title_manager.h"
#include "game/dialog_focus.h"
#include "game/option_manager.h"
#include "layout/kit.h"
#include "layout/node.h"
#include "screens/layout_components.h"
#include "screens/resting_picture.h"
#include "screens/ss6_button_text.h"
#include "screens/ss6_level_selecter.h"
#include "screens/ss6_record_selecter.h"
#include "screens/widget_binding.h"
#include "screens/widgets.h"

namespace reversi::front {

using layout::LayoutNode;
using layout::Made;
using platform::GameObject;

namespace {

// 0xrrggbb of an opaque colour, as the captions take it.
unsigned RgbOf(platform::Color c) {
  // Adding 0.5 rounds to the nearest step: 0.5 becomes 128 and 1 becomes 255. Channels must lie
  // within 0 to 1, since a larger value would spill into the neighbouring byte.
  auto byte = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f); };
  // For example (1, 0.5, 0) gives 0xff8000; alpha is dropped.
  return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// Gathers a caption's look from the node, with the theme's text colour and caption order as the
// fallbacks. The given size goes through TextStyleOf, and the caption takes the size that comes
// back.
CaptionStyle StyleOf(const LayoutNode& n, float size) {
  const platform::TextStyle s = n.TextStyleOf(size, true);
  return {s.size, RgbOf(n.TextColour(layout::ThemeColour("text"))), s.bold, s.align,
          n.Order("order", layout::ThemeOrder("order.caption"))};
}

Made CaptionsKind(LayoutNode& n, GameObject* parent) {
  layout::Built& b = n.built();
  const services::Wording& t = n.Text();
  const CaptionStyle style = StyleOf(n, 28);
  const platform::Vec2 at = n.Vec("at");
  // Both languages stand at the same point, so only one of them should be visible at a time.
  GameObject* jp = &Caption(n.engine(), n.name() + "Jp", parent, at, t.jp, style)->object();
  GameObject* en = &Caption(n.engine(), n.name() + "En", parent, at, t.en, style)->object();
  b.jpObjects.emplace_back(jp);
  b.enObjects.emplace_back(en);
  // The Made returned carries the Japanese object alone, so the English one is entered here under
  // its own name.
  b.Add(n.name() + "En", en);
  return {jp};
}

Made TextBlockKind(LayoutNode& n, GameObject* parent) {
  const services::Wording& t = n.Text();
  const platform::Vec2 at = n.Vec("at");
  const bool pair = n.Bool("pair", true);  // else one field whose manager sets the language's text
  GameObject* made[2] = {};
  // Japanese comes first, so that made[0] is filled in both modes and can be returned as the
  // node's object.
  for (bool japanese : {true, false}) {
    // A single field starts with the Japanese wording and has no English twin.
    if (!pair && !japanese) break;
    GameObject* o =
        n.engine().CreateObject(pair ? n.name() + (japanese ? "Jp" : "En") : n.name(), parent);
    o->localPosition = {at.x, at.y, 0};
    auto* block = o->AddComponent<TextBlock>();
    block->text = t.In(japanese);
    // The block's own values serve as the defaults here and below, so a layout names only what
    // differs from a plain TextBlock.
    block->width = n.Number("width", block->width);
    block->style = n.TextStyleOf(block->style.size, false);
    block->color = n.TextColour(block->color);
    block->lineSpacing = n.Number("lineSpacing", block->lineSpacing);
    block->order = n.Order("order", layout::ThemeOrder("order.caption"));
    made[japanese ? 0 : 1] = o;
    // A single field goes in neither list: hiding one language's objects would otherwise hide the
    // only text there is.
    if (pair) (japanese ? n.built().jpObjects : n.built().enObjects).emplace_back(o);
  }
  if (pair) n.built().Add(n.name() + "En", made[1]);
  return {made[0]};
}

using ControllerMaker = void (*)(GameObject&);
// Maps the names a layout may use to functions that add the controller. RegisterFrontLayout walks
// this table, so a controller entered here needs no other registration. The lambdas capture
// nothing, which is what lets them convert to plain function pointers.
const std::map<std::string, ControllerMaker, std::less<>>& Controllers() {
  static const std::map<std::string, ControllerMaker, std::less<>> controllers = {
      {"SS6ControllerSetting", [](GameObject& o) { o.AddComponent<SS6ControllerSetting>(); }},
      {"SS6ControllerOption", [](GameObject& o) { o.AddComponent<SS6ControllerOption>(); }},
      {"SS6ControllerRecord", [](GameObject& o) { o.AddComponent<SS6ControllerRecord>(); }},
      {"SS6ControllerConnectionError",
       [](GameObject& o) { o.AddComponent<SS6ControllerConnectionError>(); }},
      {"SS6ControllerSigninError",
       [](GameObject& o) { o.AddComponent<SS6ControllerSigninError>(); }},
      {"SS6ControllerTitle", [](GameObject& o) { o.AddComponent<SS6ControllerTitle>(); }},
  };
  return controllers;
}

// Returns null both for a node without "button" and for an unknown kind, but reports only the
// latter as an error. Callers must therefore accept null as an ordinary picture without a button.
screens::SS6Button* AddButton(LayoutNode& n, GameObject& o) {
  const std::string kind = n.String("button");
  if (kind == "title") return o.AddComponent<SS6ButtonTitle>();
  if (kind == "terms") return o.AddComponent<SS6ButtonTerms>();
  if (!kind.empty()) n.Error("button: not \"title\" or \"terms\"");
  return nullptr;
}

// An object with its picture (a child "Picture" of assets/front/), and
// optionally a button of the title or the terms calling "handler".
Made WidgetKind(LayoutNode& n, GameObject* parent) {
  // Picture is given the folder "front/", and substr(6) cuts those six characters off again,
  // because WidgetObject is passed the name without them. Changing the folder means changing the 6
  // too.
  screens::Widget w =
      screens::WidgetObject(n.engine(), n.name(), parent, n.Vec("at"),
                            n.Picture("picture", "front/").substr(6), n.Order("order", 0));
  // A node without "rest" keeps its picture as made; a value other than RELEASE_LONG is reported.
  if (n.String("rest") == "RELEASE_LONG")
    screens::ShowLastFrame(*w.picture, screens::SS6Button::RELEASE_LONG);
  else if (n.Has("rest"))
    n.Error("rest: only RELEASE_LONG is known");
  if (screens::SS6Button* button = AddButton(n, *w.object)) {
    button->isLongButton = n.Bool("long", false);
    button->isLargeButton = n.Bool("large", false);
    // Without a handler the button is still added with its flags, but it is not bound to a touch
    // size or an action.
    if (layout::Handler h = n.HandlerOf()) {
      platform::Handle<GameObject> self(w.object);
      screens::BindButton(
          *button,
          [self, h] {
            // The handle comes back empty once the widget is gone, so a late call does nothing
            // instead of using a dead pointer.
            if (GameObject* o = self.get()) h(*o);
          },
          n.Vec("size"));
    }
    // Written only when the layout names it, so that the receiver otherwise keeps the state it
    // already has.
    if (n.Has("interactable")) button->receiver->interactable = n.Bool("interactable", true);
  }
  // Only the place for the children changes; the widget itself stays the node's object, and that
  // is where components such as the controllers are added.
  GameObject* content = n.Bool("childrenOnPicture", false) ? &w.picture->object() : w.object;
  return {w.object, content};
}

// A title button's caption in one language ("lang": "jp" or "en"): an
// object with the caption "Text" and the SS6ButtonText that follows the
// button's picture.
Made ButtonCaptionKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = n.engine().CreateObject(n.name(), parent);
  const services::Wording& t = n.Text();
  const std::string lang = n.String("lang");
  // Any value but "jp" takes the English wording below, so a misspelt language must be reported
  // here.
  if (lang != "jp" && lang != "en") n.Error("lang: not jp or en");
  Caption(n.engine(), "Text", o, n.Vec("captionAt", {0, layout::ThemeNumber("caption.lift")}),
          lang == "jp" ? t.jp : t.en, StyleOf(n, 28));
  o->AddComponent<screens::SS6ButtonText>();
  return {o};
}

// A caption that is not a text of either language (a level's number).
Made LabelKind(LayoutNode& n, GameObject* parent) {
  // "prefix": a key whose Japanese text comes first (the level's "Lv.", the same in both).
  const std::string prefix = n.Has("prefix") ? n.Text("prefix").jp : "";
  // A prefix of "Lv." and a label of "3" give "Lv.3". The label is taken literally from the
  // layout, not looked up as a text key.
  return {&Caption(n.engine(), n.name(), parent, n.Vec("at"), prefix + n.String("label"),
                   StyleOf(n, 28))
               ->object()};
}

// A number shown in a text field (a count of the record).
Made NumberKind(LayoutNode& n, GameObject* parent) {
  const platform::Color c = n.Colour("colour", layout::ThemeColour("text"));
  return {
      &Number(n.engine(), n.name(), parent, n.Vec("at"), n.Number("fontSize", 28), c)->object()};
}

Made TitleButtonKind(LayoutNode& n, GameObject* parent) {
  // One order serves both the picture and, further down, the touch area, so that what is drawn on
  // top also has the matching place for touches.
  const int order = n.Order("order", layout::ThemeOrder("order.widget"));
  screens::Widget w = screens::WidgetObject(n.engine(), n.name(), parent, n.Vec("at"),
                                            n.Picture("picture", "front/").substr(6), order);
  auto* button = w.object->AddComponent<SS6ButtonTitle>();
  button->isLongButton = n.Bool("long", false);
  const platform::Vec2 size = n.Vec("size");
  // As for a widget, the action reaches its object through a handle and is skipped once that
  // object is gone.
  if (layout::Handler h = n.HandlerOf()) {
    platform::Handle<GameObject> self(w.object);
    screens::BindButton(
        *button,
        [self, h] {
          if (GameObject* o = self.get()) h(*o);
        },
        size);
  }
  // No TouchArea is added in this function, so this must stay after the calls above that set up
  // the widget and its button.
  w.object->GetComponent<platform::TouchArea>()->order = order;
  const CaptionStyle style{
      layout::ThemeNumber(button->isLongButton ? "font.longButton" : "font.button"),
      RgbOf(layout::ThemeColour("text")), true, platform::TextStyle::Align::Center,
      n.Order("captionOrder", layout::ThemeOrder("order.caption"))};
  // References, not copies: Captions receives the build's own lists and so can enter both
  // languages in them.
  Objects& jp = n.built().jpObjects;
  Objects& en = n.built().enObjects;
  n.Text();  // checks the key
  // Captions takes the text's key rather than its wording, as it needs both languages.
  Captions(n.engine(), "Caption", w.object,
           n.Vec("captionAt", {0, layout::ThemeNumber("caption.lift")}), n.String("text"), style,
           jp, en);
  return {w.object};
}

}  // namespace

void RegisterFrontLayout() {
  // The initialiser of a function's static runs once, even with several threads, so later calls
  // register nothing again.
  static const bool once = [] {
    screens::RegisterKitComponents();
    layout::RegisterKind("captions", CaptionsKind);
    layout::RegisterKind("textBlock", TextBlockKind);
    layout::RegisterKind("titleButton", TitleButtonKind);
    layout::RegisterKind("widget", WidgetKind);
    layout::RegisterKind("buttonCaption", ButtonCaptionKind);
    layout::RegisterKind("label", LabelKind);
    layout::RegisterKind("number", NumberKind);
    layout::RegisterComponent("DialogFocus",
                              [](LayoutNode&, const Made& m) { game::AddDialogFocus(m.object); });
    for (const auto& [name, add] : Controllers())  // a toggle names its controller among them
      layout::RegisterComponent(name, [add = add](LayoutNode&, const Made& m) { add(*m.object); });
    layout::RegisterComponentOf<SplashManager>("SplashManager");
    layout::RegisterComponentOf<TermsManager>("TermsManager");
    layout::RegisterComponentOf<RecordManager>("RecordManager");
    layout::RegisterComponentOf<screens::SS6Record>("SS6Record");
    layout::RegisterComponentOf<game::OptionManager>("OptionManager");
    layout::RegisterComponentOf<OptionDialogSetup>("OptionDialogSetup");
    layout::RegisterComponentOf<SettingManager>("SettingManager");
    layout::RegisterComponentOf<screens::SS6LevelSelecter>("SS6LevelSelecter");
    layout::RegisterComponentOf<screens::SS6RecordSelecter>("SS6RecordSelecter");
    layout::RegisterComponentOf<TitleManager>("TitleManager");
    return true;
  }();
  (void)once;
}

layout::BuildOptions FrontLayoutOptions() {
  // The kinds must be known before a layout that uses them is built, so asking for the options is
  // enough to register them.
  RegisterFrontLayout();
  using H = TitleHandler;
  // The names are those written as "handler" in the layouts. The members are called through a
  // pointer, so each must have the TitleHandler signature.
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
      // The object passed in is the button's own widget, so the member runs on the button that was
      // pressed. An object without an SS6ButtonTitle is ignored.
      if (auto* b = o.GetComponent<SS6ButtonTitle>()) (b->*member)();
    };
  // Kept apart from the table because it belongs to another class, SS6ButtonTerms, which a
  // TitleHandler cannot point into.
  options.handlers["OnDecide"] = [](GameObject& o) {
    if (auto* b = o.GetComponent<SS6ButtonTerms>()) b->OnDecide();
  };
  return options;
}

}  // namespace reversi::front
