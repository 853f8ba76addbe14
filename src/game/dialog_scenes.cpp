// The dialogs over the game, "Result", "Stop" and "Option_Game", built
// from their layouts (assets/layouts/result.json, stop.json,
// option_game.json); here their managers are wired.
#include "game/dialog_focus.h"
#include "game/holders.h"
#include "game/layout_kinds.h"
#include "game/name_labels.h"
#include "game/option_manager.h"
#include "game/preferences_holder.h"
#include "game/result_manager.h"
#include "game/ss6_counter.h"
#include "game/stop_manager.h"

namespace reversi::game {

using platform::Engine;
using platform::GameObject;

namespace {

// The final board behind the result: a small button lowers the dialog, and
// the button again or a tap anywhere brings it back.
void BoardViewButtons(GameObject& root, ResultManager& manager, GameObject& view) {
  platform::Handle<ResultManager> self(&manager);
  view.GetComponent<platform::Button>()->onClick.AddListener([self] {
    if (ResultManager* m = self.get()) m->ShowBoard(!m->showsBoard());
  });
  GameObject* dim = root.FindChild("Dim");
  manager.dim = dim;
  dim->AddComponent<platform::Button>()->onClick.AddListener([self] {
    if (ResultManager* m = self.get(); m && m->showsBoard()) m->ShowBoard(false);
  });
}

// A row of two choices for a flag of storage/preferences.json (the desktop
// build's own rows: the pace and the board's coordinates); the first choice
// sets it to `first`.
void PreferenceRow(OptionChoice* choice, bool data::Preferences::*flag, bool first) {
  if (!choice) return;
  choice->Select(Preferences().*flag == first ? 0 : 1);
  choice->onChoose = [flag, first](int index) {
    data::Preferences p = Preferences();
    p.*flag = (index == 0) == first;
    SetPreferences(p);
  };
}

}  // namespace

void BuildResult(Engine& e) {
  // The options cannot change while the result shows (the game screen's
  // buttons are off): the headline is made in the language of the moment.
  layout::Built built = BuildGameLayout(e, "result.json");
  GameObject* root = built.Root();
  if (!root) return;
  auto* manager = root->AddComponent<ResultManager>();
  manager->win = built.Get<SS6ControllerResult>("Headline");
  manager->draw = built.Get<SS6ControllerResult>("Draw");
  // Confetti falls behind the texts, over the panel.
  for (const char* name : {"Confetti0", "Confetti1", "Confetti2"}) {
    platform::Handle<SS6ControllerResult> part(built.Get<SS6ControllerResult>(name));
    manager->win->confetti.push_back(part);
    manager->draw->confetti.push_back(part);
  }
  manager->nameWin = built.Get<SS6TextName>("NameWin");
  manager->nameLos = built.Get<SS6TextName>("NameLos");
  manager->iconLB = built.Get<SS6ControllerResult>("IconLB");
  manager->iconLW = built.Get<SS6ControllerResult>("IconLW");
  manager->iconSB = built.Get<SS6ControllerResult>("IconSB");
  manager->iconSW = built.Get<SS6ControllerResult>("IconSW");
  manager->textWin = built.Get<SS6Counter>("TextWin");
  manager->textLos = built.Get<SS6Counter>("TextLos");
  manager->getPointJp = built.Get<platform::Text>("GetPoint");
  manager->getPointEn = built.Get<platform::Text>("GetPointEn");
  manager->currentPointJp = built.Get<platform::Text>("CurrentPoint");
  manager->currentPointEn = built.Get<platform::Text>("CurrentPointEn");
  manager->emptiesJp = built.Get<platform::Text>("Empties");
  manager->emptiesEn = built.Get<platform::Text>("EmptiesEn");
  manager->registButton = built.Find("RegistButton");
  manager->panel = built.Find("Panel");
  manager->jpObjects = std::move(built.jpObjects);
  manager->enObjects = std::move(built.enObjects);
  BoardViewButtons(*root, *manager, *built.Find("BoardButton"));
  // Already on the first drawn frame.
  manager->DisplayIcons();
  AddDialogFocus(root);
  ShowLanguage(manager->jpObjects, manager->enObjects);
}

void BuildStop(Engine& e) {
  layout::Built built = BuildGameLayout(e, "stop.json");
  GameObject* root = built.Root();
  if (!root) return;
  auto* manager = root->AddComponent<StopManager>();
  manager->jpObjects = std::move(built.jpObjects);
  manager->enObjects = std::move(built.enObjects);
  AddDialogFocus(root);
  ShowLanguage(manager->jpObjects, manager->enObjects);
}

void BuildOptionGame(Engine& e) {
  layout::Built built = BuildGameLayout(e, "option_game.json");
  GameObject* root = built.Root();
  if (!root) return;
  auto* manager = root->AddComponent<OptionManager>();
  manager->jpObjects = std::move(built.jpObjects);
  manager->enObjects = std::move(built.enObjects);
  platform::Handle<OptionManager> self(manager);
  auto choice = [&](const char* name, auto act) {
    OptionChoice* c = built.Get<OptionChoice>(name);
    if (c)
      c->onChoose = [self, act](int index) {
        if (OptionManager* m = self.get()) act(*m, index);
      };
    return c;
  };
  auto onOff = [&](const char* name, void (OptionManager::*fn)(bool)) {
    return choice(name, [fn](OptionManager& m, int index) { (m.*fn)(index == 0); });
  };
  manager->bgmButton = onOff("BGMChoice", &OptionManager::SwitchBGM);
  manager->seButton = onOff("SEChoice", &OptionManager::SwitchSE);
  manager->effectButton = onOff("EffectChoice", &OptionManager::SwitchEffect);
  manager->hintButton = onOff("HintChoice", &OptionManager::SwitchHint);
  manager->angleButton =
      choice("AngleChoice", [](OptionManager& m, int index) { m.ChangeAngle(index); });
  manager->languageButton = onOff("LanguageChoice", &OptionManager::SwitchLanguage);
  PreferenceRow(built.Get<OptionChoice>("PaceChoice"), &data::Preferences::quickPace, false);
  PreferenceRow(built.Get<OptionChoice>("CoordinatesChoice"), &data::Preferences::coordinates,
                true);
  if (GameObject* filter = built.Find("OptionFilter")) {
    filter->SetActive(false);
    manager->filter = filter;
  }
  AddDialogFocus(root);
  ShowLanguage(manager->jpObjects, manager->enObjects);
}

}  // namespace reversi::game
