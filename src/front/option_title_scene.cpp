// The option dialog over the title, built from its layout: on/off pairs for
// music, sound effects, effects and hints, the three board angles, the
// language pair, the pace and the coordinates, and the back button. Here the
// pairs are wired to the OptionManager (the options change at once; nothing
// is saved here).
#include <array>
#include <string>

#include "front/front_scenes.h"
#include "front/layout_kinds.h"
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

Choice Entry(layout::Built& b, const std::string& row, const char* entry) {
  platform::GameObject* o = b.Find(row);
  o = o ? o->FindChild(entry) : nullptr;
  if (!o) return {nullptr, nullptr};
  return {o->GetComponent<platform::Toggle>(), o->GetComponent<SS6ControllerOption>()};
}

// An on/off pair calling `onOn` with the state of its "on" entry.
OptionDialogSetup::Pair OnOffRow(layout::Built& b, const char* row,
                                 void (OptionManager::*onOn)(bool), OptionManager& manager,
                                 OptionDialogSetup& setup) {
  Choice on = Entry(b, row, "On");
  Choice off = Entry(b, row, "Off");
  if (!on.toggle || !off.toggle) return {};
  platform::Handle<OptionManager> handle(&manager);
  on.toggle->onValueChanged.AddListener([handle, onOn](bool isOn) {
    if (OptionManager* m = handle.get()) (m->*onOn)(isOn);
  });
  setup.onoff.push_back(on.controller);
  setup.onoff.push_back(off.controller);
  return {on.toggle, off.toggle};
}

void AngleRow(layout::Built& b, OptionManager& manager, OptionDialogSetup& setup) {
  platform::Handle<OptionManager> handle(&manager);
  for (int angle = 0; angle < 3; ++angle) {
    Choice c = Entry(b, "Angle", ("Angle" + std::to_string(angle)).c_str());
    if (!c.toggle) continue;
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

OptionDialogSetup::Pair LanguageRow(layout::Built& b, OptionManager& manager,
                                    OptionDialogSetup& setup) {
  Choice jp = Entry(b, "Language", "Japanese");
  Choice en = Entry(b, "Language", "English");
  if (!jp.toggle || !en.toggle) return {};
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
void PreferenceRow(layout::Built& b, const std::string& name, bool isChoice,
                   bool data::Preferences::*flag, bool first, OptionDialogSetup& setup) {
  Choice a = Entry(b, name, (name + "A").c_str());
  Choice c = Entry(b, name, (name + "B").c_str());
  if (!a.toggle || !c.toggle) return;
  auto* shown = b.Find(name)->AddComponent<PreferencePair>();
  shown->pair = {a.toggle, c.toggle};
  shown->flag = flag;
  shown->first = first;
  auto& controllers = isChoice ? setup.toggle : setup.onoff;
  controllers.push_back(a.controller);
  controllers.push_back(c.controller);
}

}  // namespace

void BuildOptionTitle(Engine& e) {
  layout::Built b = layout::Build(e, "option_title.json", FrontLayoutOptions());
  auto* manager = b.Get<OptionManager>("OptionDialog");
  auto* setup = b.Get<OptionDialogSetup>("OptionDialog");
  if (!manager || !setup) return;
  setup->bgmButton = OnOffRow(b, "BGM", &OptionManager::SwitchBGM, *manager, *setup);
  setup->seButton = OnOffRow(b, "SE", &OptionManager::SwitchSE, *manager, *setup);
  setup->effectButton = OnOffRow(b, "Effect", &OptionManager::SwitchEffect, *manager, *setup);
  setup->hintButton = OnOffRow(b, "Hint", &OptionManager::SwitchHint, *manager, *setup);
  AngleRow(b, *manager, *setup);
  setup->languageButton = LanguageRow(b, *manager, *setup);
  // The desktop build's own rows: the pace and the board's coordinates.
  PreferenceRow(b, "Pace", true, &data::Preferences::quickPace, false, *setup);
  PreferenceRow(b, "Coordinates", false, &data::Preferences::coordinates, true, *setup);
  setup->backButton = b.Get<SS6ControllerOption>("BackButton");
  manager->jpObjects = std::move(b.jpObjects);
  manager->enObjects = std::move(b.enObjects);
}

}  // namespace reversi::front
