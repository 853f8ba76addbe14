// The save files as seen from the engine.
#include "screens/holders/save_manager.h"

#include "platform/engine.h"
#include "screens/holders/option_data.h"
#include "screens/holders/point_data.h"
#include "screens/holders/record_data.h"

namespace reversi::screens {

namespace {
// A static inside a function exists from its first use, so a reason can be set before there is any
// SaveManager.
std::string& SavingDisabled() {
  static std::string reason;
  return reason;
}
}  // namespace

// The reason is read once, when files() first builds its object, so a later call does not affect
// an existing one.
void SaveManager::DisableSaving(std::string reason) { SavingDisabled() = std::move(reason); }

// Creates the manager on demand, so data holders can be used from any starting scene.
SaveManager& SaveManager::Require() {
  if (SaveManager* m = Instance()) return *m;
  platform::GameObject* o = platform::Engine::Get().CreateObject("SaveManager");
  return *o->AddComponent<SaveManager>();
}

void SaveManager::Awake() {
  object().DontDestroyOnLoad();
  files();
}

data::SaveManager& SaveManager::files() {
  if (!files_) {
    platform::Engine* e = &engine();
    files_.emplace(
        e->DataDir(), [e] { return e->IsLanguageJapanese(); }, log_);
    if (!SavingDisabled().empty()) files_->DisableSaving(SavingDisabled());
  }
  return *files_;
}

// The current data come from the holder, which is created and loaded here if nobody has used it
// yet.
bool SaveManager::SaveOptionData() { return files().SaveOptionData(OptionData::Instance()->data); }
bool SaveManager::SaveRecordData() { return files().SaveRecordData(RecordData::Instance()->data); }
bool SaveManager::SavePointData() { return files().SavePointData(PointData::Instance()->point); }

}  // namespace reversi::screens
