// The layout of the option dialog over the title: on/off pairs for music,
// sound effects, effects and hints, the three board angles, the language
// pair and the back button. The options change at once through the
// OptionManager; nothing is saved here.
#include <array>
#include <string>

#include "front/choice_group.h"
#include "front/dialog_builders.h"
#include "front/front_scenes.h"
#include "front/option_dialog_setup.h"
#include "game/option_manager.h"
#include "game/preferences_holder.h"
#include "holders/option_holder.h"

namespace reversi::front {

using game::OptionManager;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

struct Choice {
  platform::Toggle* toggle;
  SS6ControllerOption* controller;
};

// One entry of a group: a toggle with its picture and caption pair.
Choice Entry(Engine& e, GameObject* panel, ChoiceGroup& group, const std::string& name, Vec2 at,
             const char* text, bool isChoice, OptionManager& manager) {
  Widget w = WidgetObject(e, name, panel, at, isChoice ? "toggle_choice.json" : "toggle_onoff.json",
                          screens::layer::WIDGET);
  platform::Toggle* toggle = AddToggle(w, {92, 52}, isChoice, true);
  group.Add(toggle);
  Captions(e, "Caption", w.object, {0, 1}, text, {20}, manager.jpObjects, manager.enObjects);
  return {toggle, w.object->AddComponent<SS6ControllerOption>()};
}

GameObject* Row(Engine& e, GameObject* panel, const std::string& name, float y, const char* label,
                OptionManager& manager) {
  GameObject* row = e.CreateObject(name, panel);
  row->localPosition = {0, y, 0};
  Captions(e, "Label", row, {-228, 0}, label,
           {22, colour::TEXT, true, platform::TextStyle::Align::Left}, manager.jpObjects,
           manager.enObjects);
  return row;
}

// An on/off pair calling `onOn` with the state of its "on" entry.
OptionDialogSetup::Pair OnOffRow(Engine& e, GameObject* panel, const std::string& name, float y,
                                 const char* label, void (OptionManager::*onOn)(bool),
                                 OptionManager& manager, OptionDialogSetup& setup) {
  GameObject* row = Row(e, panel, name, y, label, manager);
  auto* group = row->AddComponent<ChoiceGroup>();
  Choice on = Entry(e, row, *group, "On", {88, 0}, "option.on", false, manager);
  Choice off = Entry(e, row, *group, "Off", {188, 0}, "option.off", false, manager);
  platform::Handle<OptionManager> handle(&manager);
  on.toggle->onValueChanged.AddListener([handle, onOn](bool isOn) {
    if (OptionManager* m = handle.get()) (m->*onOn)(isOn);
  });
  setup.onoff.push_back(on.controller);
  setup.onoff.push_back(off.controller);
  return {on.toggle, off.toggle};
}

void AngleRow(Engine& e, GameObject* panel, float y, OptionManager& manager,
              OptionDialogSetup& setup) {
  GameObject* row = Row(e, panel, "Angle", y, "option.angle", manager);
  auto* group = row->AddComponent<ChoiceGroup>();
  platform::Handle<OptionManager> handle(&manager);
  const char* texts[] = {"option.angle0", "option.angle1", "option.angle2"};
  for (int angle = 0; angle < 3; ++angle) {
    Choice c = Entry(e, row, *group, "Angle" + std::to_string(angle),
                     {-12.0f + 100.0f * static_cast<float>(angle), 0}, texts[angle], true, manager);
    // Choosing the angle already shown changes nothing (a stored value
    // outside 0-2 shows as the third choice and is kept).
    c.toggle->onValueChanged.AddListener([handle, angle](bool on) {
      OptionManager* m = handle.get();
      if (m && on && holders::OptionHolder::Instance()->AngleIndex() != angle)
        m->ChangeAngle(angle);
    });
    setup.angleButton[static_cast<size_t>(angle)] = c.toggle;
    setup.toggle.push_back(c.controller);
  }
}

OptionDialogSetup::Pair LanguageRow(Engine& e, GameObject* panel, float y, OptionManager& manager,
                                    OptionDialogSetup& setup) {
  GameObject* row = Row(e, panel, "Language", y, "option.language", manager);
  auto* group = row->AddComponent<ChoiceGroup>();
  Choice jp = Entry(e, row, *group, "Japanese", {88, 0}, "option.japanese", true, manager);
  Choice en = Entry(e, row, *group, "English", {188, 0}, "option.english", true, manager);
  platform::Handle<OptionManager> handle(&manager);
  jp.toggle->onValueChanged.AddListener([handle](bool isOn) {
    if (OptionManager* m = handle.get()) m->SwitchLanguage(isOn);
  });
  setup.toggle.push_back(jp.controller);
  setup.toggle.push_back(en.controller);
  return {jp.toggle, en.toggle};
}

// Shows a preference on the first frame, as the dialog's set-up shows the
// options, and only then follows the pair's changes.
class PreferencePair : public platform::Component {
 public:
  OptionDialogSetup::Pair pair{};
  bool data::Preferences::*flag = nullptr;
  bool first = true;  // the value of the pair's first entry

  void Update() override {
    if (ready_) return;
    ready_ = true;
    pair[0]->SetIsOn(true);
    if (game::Preferences().*flag != first) pair[1]->SetIsOn(true);
    pair[0]->onValueChanged.AddListener([flag = flag, first = first](bool isOn) {
      data::Preferences p = game::Preferences();
      p.*flag = isOn == first;
      game::SetPreferences(p);
    });
  }

 private:
  bool ready_ = false;
};

// A pair of storage/preferences.json: the first entry sets `flag` to `first`.
void PreferenceRow(Engine& e, GameObject* panel, const std::string& name, float y,
                   const char* label, std::array<const char*, 2> texts, bool isChoice,
                   bool data::Preferences::*flag, bool first, OptionManager& manager,
                   OptionDialogSetup& setup) {
  GameObject* row = Row(e, panel, name, y, label, manager);
  auto* group = row->AddComponent<ChoiceGroup>();
  Choice a = Entry(e, row, *group, name + "A", {88, 0}, texts[0], isChoice, manager);
  Choice b = Entry(e, row, *group, name + "B", {188, 0}, texts[1], isChoice, manager);
  auto* shown = row->AddComponent<PreferencePair>();
  shown->pair = {a.toggle, b.toggle};
  shown->flag = flag;
  shown->first = first;
  auto& controllers = isChoice ? setup.toggle : setup.onoff;
  controllers.push_back(a.controller);
  controllers.push_back(b.controller);
}

// The desktop build's own rows: the pace and the board's coordinates.
void PreferenceRows(Engine& e, GameObject* panel, float y, OptionManager& manager,
                    OptionDialogSetup& setup) {
  PreferenceRow(e, panel, "Pace", y, "option.pace", {"option.pace.normal", "option.pace.quick"},
                true, &data::Preferences::quickPace, false, manager, setup);
  PreferenceRow(e, panel, "Coordinates", y - 76, "option.coordinates", {"option.on", "option.off"},
                false, &data::Preferences::coordinates, true, manager, setup);
}

}  // namespace

void BuildOptionTitle(Engine& e) {
  DialogFrame frame = BuildSlidingDialog(e, "OptionDialog", {500, 872});
  GameObject* panel = frame.slide;
  auto* manager = frame.root->AddComponent<OptionManager>();
  auto* setup = frame.root->AddComponent<OptionDialogSetup>();
  Captions(e, "Heading", panel, {0, 388}, "option.title", {34}, manager->jpObjects,
           manager->enObjects);
  setup->bgmButton =
      OnOffRow(e, panel, "BGM", 302, "option.bgm", &OptionManager::SwitchBGM, *manager, *setup);
  setup->seButton =
      OnOffRow(e, panel, "SE", 226, "option.se", &OptionManager::SwitchSE, *manager, *setup);
  setup->effectButton = OnOffRow(e, panel, "Effect", 150, "option.effect",
                                 &OptionManager::SwitchEffect, *manager, *setup);
  setup->hintButton =
      OnOffRow(e, panel, "Hint", 74, "option.hint", &OptionManager::SwitchHint, *manager, *setup);
  AngleRow(e, panel, -2, *manager, *setup);
  setup->languageButton = LanguageRow(e, panel, -78, *manager, *setup);
  PreferenceRows(e, panel, -154, *manager, *setup);
  const DialogButtonSpec back{"BackButton",
                              "button_back.json",
                              {0, -348},
                              {180, 72},
                              "common.back",
                              false,
                              &SS6ButtonTitle::OnBackFromOption};
  Objects& jp = manager->jpObjects;
  Objects& en = manager->enObjects;
  setup->backButton = DialogButton<SS6ControllerOption>(e, panel, back, jp, en);
}

}  // namespace reversi::front
