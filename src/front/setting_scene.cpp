// The setting dialog, built from its layout: twelve level toggles, the
// chosen level's picture and record, the move-order pair, start and back.
// Here its manager is wired to them and the toggles to its handlers.
#include <string>

#include "front/front_scenes.h"
#include "front/layout_kinds.h"
#include "front/setting_manager.h"
#include "screens/ss6_level_selecter.h"
#include "screens/ss6_record_selecter.h"

namespace reversi::front {

namespace {

// May return null when the layout has no such controller; the manager's loops over these lists
// skip null entries.
SS6ControllerSetting* Controller(layout::Built& b, const std::string& name) {
  return b.Get<SS6ControllerSetting>(name);
}

}  // namespace

void BuildSetting(platform::Engine& e) {
  layout::Built b = layout::Build(e, "setting.json", FrontLayoutOptions());
  auto* manager = b.Get<SettingManager>("SettingDialog");
  if (!manager) return;
  // The listeners keep a handle instead of the bare pointer, so an event that arrives after the
  // manager has gone finds null and does nothing.
  platform::Handle<SettingManager> handle(manager);
  for (int level = 1; level <= 12; ++level) {
    const std::string name = "Level" + std::to_string(level);
    auto* toggle = b.Get<platform::Toggle>(name);
    if (!toggle) continue;
    toggle->onValueChanged.AddListener([handle, level](bool on) {
      // A toggle that goes off reports too, but only the one that goes on names the new level:
      // moving from 3 to 5 calls ChangeLevel(5) alone.
      if (SettingManager* m = handle.get(); m && on) m->ChangeLevel(level);
    });
    // The manager finds a toggle by its position, so the levels must be added in rising order and
    // without gaps for index = level - 1 to hold.
    manager->levelButton.push_back(toggle);
    manager->toggle.push_back(Controller(b, name));
  }
  for (const char* name : {"First", "Second"}) {
    auto* toggle = b.Get<platform::Toggle>(name);
    if (!toggle) continue;
    const bool onPrevious = name[0] == 'F';
    // The event's value is ignored, unlike for the levels: switching a choice off must reach
    // ChangeTurn too, since neither chosen is a valid setting.
    toggle->onValueChanged.AddListener([handle, onPrevious](bool) {
      if (SettingManager* m = handle.get()) m->ChangeTurn(onPrevious);
    });
    // First must be added before Second, as ShowTurn pairs index 0 with SelectPrevious and index 1
    // with SelectLater.
    manager->turnButton.push_back(toggle);
    manager->toggle.push_back(Controller(b, name));
  }
  if (auto* selecter = b.Get<screens::SS6RecordSelecter>("Selecter")) {
    selecter->ssWin = b.Get<screens::TextNumber>("CountWin");
    selecter->ssLose = b.Get<screens::TextNumber>("CountLose");
    selecter->ssDraw = b.Get<screens::TextNumber>("CountDraw");
    manager->selecter = selecter;
  }
  if (auto* levels = b.Get<screens::SS6LevelSelecter>("Levels"))
    for (platform::GameObject* picture : levels->object().children())
      levels->ssLevel.push_back(picture->GetComponent<platform::AnimationRoot>());
  manager->button = {Controller(b, "StartButton"), Controller(b, "BackButton")};
  manager->jpObjects = std::move(b.jpObjects);
  manager->enObjects = std::move(b.enObjects);
}

}  // namespace reversi::front
