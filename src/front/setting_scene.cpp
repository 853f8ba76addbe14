// The layout of the setting dialog: twelve level toggles, the chosen level's
// picture and record, the move-order pair, start and back.
#include <string>

#include "front/choice_group.h"
#include "front/dialog_builders.h"
#include "front/front_scenes.h"
#include "front/setting_manager.h"
#include "screens/ss6_level_selecter.h"

namespace reversi::front {

using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

constexpr CaptionStyle kHeading{22, colour::SOFT_TEXT, true};

void LevelToggles(Engine& e, GameObject* panel, SettingManager& manager) {
  auto* group = panel->AddComponent<ChoiceGroup>();
  platform::Handle<SettingManager> handle(&manager);
  for (int level = 1; level <= 12; ++level) {
    const int i = level - 1;
    const Vec2 at{-200.0f + 80.0f * static_cast<float>(i % 6),
                  244.0f - 76.0f * static_cast<float>(i / 6)};
    Widget w = WidgetObject(e, "Level" + std::to_string(level), panel, at, "toggle_level.json",
                            screens::layer::WIDGET);
    platform::Toggle* toggle = AddToggle(w, {64, 64}, true, true);
    group->Add(toggle);
    toggle->onValueChanged.AddListener([handle, level](bool on) {
      if (SettingManager* m = handle.get(); m && on) m->ChangeLevel(level);
    });
    Caption(e, "Number", w.object, {0, 1}, std::to_string(level), {26});
    manager.levelButton.push_back(toggle);
    manager.toggle.push_back(w.object->AddComponent<SS6ControllerSetting>());
  }
}

void RecordDisplay(Engine& e, GameObject* panel, SettingManager& manager) {
  Captions(e, "RecordHeading", panel, {0, 98}, "setting.record", kHeading, manager.jpObjects,
           manager.enObjects);
  GameObject* selecterObject = e.CreateObject("Selecter", panel);
  selecterObject->localPosition = {-130, 24, 0};
  GameObject* levels = e.CreateObject("Levels", selecterObject);
  auto* levelSelecter = levels->AddComponent<screens::SS6LevelSelecter>();
  for (int level = 1; level <= 12; ++level) {
    platform::AnimationRoot* picture =
        Picture(e, "Level" + std::to_string(level), levels, "level_pictures.json", {0, 0},
                screens::layer::CAPTION);
    picture->Play(level - 1);
    levelSelecter->ssLevel.push_back(picture);
  }
  auto* selecter = selecterObject->AddComponent<screens::SS6RecordSelecter>();
  const char* keys[] = {"setting.win", "setting.lose", "setting.draw"};
  const char* names[] = {"Win", "Lose", "Draw"};
  screens::NumberDisplay** counts[] = {&selecter->ssWin, &selecter->ssLose, &selecter->ssDraw};
  for (size_t i = 0; i < 3; ++i) {
    const float x = 30.0f + 80.0f * static_cast<float>(i);
    Captions(e, std::string("Label") + names[i], panel, {x, 50}, keys[i], {20, colour::SOFT_TEXT},
             manager.jpObjects, manager.enObjects);
    *counts[i] = Number(e, std::string("Count") + names[i], panel, {x, 8}, 40, colour::TEXT);
  }
  manager.selecter = selecter;
}

void TurnToggles(Engine& e, GameObject* panel, SettingManager& manager) {
  Captions(e, "TurnHeading", panel, {0, -52}, "setting.turn", kHeading, manager.jpObjects,
           manager.enObjects);
  platform::Handle<SettingManager> handle(&manager);
  const char* names[] = {"First", "Second"};
  const char* keys[] = {"setting.first", "setting.second"};
  for (int i = 0; i < 2; ++i) {
    Widget w = WidgetObject(e, names[i], panel, {i == 0 ? -112.0f : 112.0f, -112},
                            "toggle_turn.json", screens::layer::WIDGET);
    platform::Toggle* toggle = AddToggle(w, {200, 64}, true, false);
    const bool onPrevious = i == 0;
    toggle->onValueChanged.AddListener([handle, onPrevious](bool) {
      if (SettingManager* m = handle.get()) m->ChangeTurn(onPrevious);
    });
    Captions(e, "Caption", w.object, {0, 1}, keys[i], {22}, manager.jpObjects, manager.enObjects);
    manager.turnButton.push_back(toggle);
    manager.toggle.push_back(w.object->AddComponent<SS6ControllerSetting>());
  }
  Captions(e, "RandomNote", panel, {0, -168}, "setting.random", {18, colour::SOFT_TEXT, false},
           manager.jpObjects, manager.enObjects);
}

}  // namespace

void BuildSetting(Engine& e) {
  DialogFrame frame = BuildSlidingDialog(e, "SettingDialog", {500, 830});
  GameObject* panel = frame.slide;
  auto* manager = frame.root->AddComponent<SettingManager>();
  Captions(e, "Heading", panel, {0, 372}, "setting.title", {34}, manager->jpObjects,
           manager->enObjects);
  Captions(e, "LevelHeading", panel, {0, 310}, "setting.level", kHeading, manager->jpObjects,
           manager->enObjects);
  LevelToggles(e, panel, *manager);
  RecordDisplay(e, panel, *manager);
  TurnToggles(e, panel, *manager);
  const DialogButtonSpec start{
      "StartButton", "button_start.json",     {0, -262}, {300, 84}, "setting.start",
      true,          &SS6ButtonTitle::OnStart};
  const DialogButtonSpec back{"BackButton",
                              "button_back.json",
                              {0, -358},
                              {180, 72},
                              "common.back",
                              false,
                              &SS6ButtonTitle::OnBackFromSetting};
  for (const DialogButtonSpec& spec : {start, back})
    manager->button.push_back(
        DialogButton<SS6ControllerSetting>(e, panel, spec, manager->jpObjects, manager->enObjects));
}

}  // namespace reversi::front
