// The record dialog, built from its layout: a table of the twelve levels'
// wins, losses and draws, the clear button with its confirmation, the back
// button and the way to the kept games. Here its manager is wired to them.
#include <string>

#include "front/front_scenes.h"
#include "front/layout_kinds.h"
#include "front/record_manager.h"
#include "holders/option_holder.h"
#include "screens/button_sound.h"
#include "screens/scene_names.h"
#include "services/sound_manager.h"

namespace reversi::front {

void BuildRecord(platform::Engine& e) {
  layout::BuildOptions options = FrontLayoutOptions();
  options.japanese = holders::OptionHolder::Instance()->IsLanguageJapanese();
  options.handlers["OpenGames"] = [&e](platform::GameObject&) {
    screens::PlayButtonSound(services::SoundManager::ACCEPT);
    e.LoadScene(screens::scene::GAMES, platform::LoadMode::Additive);
  };
  layout::Built b = layout::Build(e, "record.json", options);
  auto* manager = b.Get<RecordManager>("RecordDialog");
  if (!manager) return;
  for (int level = 1; level <= 12; ++level) {
    const std::string n = std::to_string(level);
    auto* record = b.Get<screens::SS6Record>("Level" + n);
    if (!record) continue;
    record->win = b.Get<screens::TextNumber>("Win" + n);
    record->lose = b.Get<screens::TextNumber>("Lose" + n);
    record->draw = b.Get<screens::TextNumber>("Draw" + n);
    manager->record.push_back(record);
  }
  manager->button = {b.Get<SS6ControllerRecord>("ClearButton"),
                     b.Get<SS6ControllerRecord>("BackButton")};
  manager->confirmButton = {b.Get<SS6ControllerRecord>("ConfirmClearButton"),
                            b.Get<SS6ControllerRecord>("CancelClearButton")};
  manager->confirm = b.Find("ClearConfirm");
  manager->jpObjects = std::move(b.jpObjects);
  manager->enObjects = std::move(b.enObjects);
}

}  // namespace reversi::front
