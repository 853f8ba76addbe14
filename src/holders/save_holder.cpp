// The save files as seen from the engine.
#include "holders/save_holder.h"

#include "holders/option_holder.h"
#include "holders/point_holder.h"
#include "holders/record_holder.h"
#include "platform/engine.h"

namespace reversi::holders {

namespace {
std::string& SavingDisabled() {
  static std::string reason;
  return reason;
}
}  // namespace

// The reason is read when files() first builds the manager, so it has to be set before that; an
// empty one leaves saving as it is.
void SaveHolder::DisableSaving(std::string reason) { SavingDisabled() = std::move(reason); }

SaveHolder& SaveHolder::Require() {
  // The data holders call this from their constructors, so whichever comes first creates the save
  // holder.
  if (SaveHolder* m = Instance()) return *m;
  platform::GameObject* o = platform::Engine::Get().CreateObject("SaveManager");
  return *o->AddComponent<SaveHolder>();
}

void SaveHolder::Awake() {
  object().DontDestroyOnLoad();
  files();
}

data::SaveManager& SaveHolder::files() {
  // Built on the first call, whether that comes from Awake or from elsewhere. The language is
  // asked through the engine when the callback runs, not fixed here.
  if (!files_) {
    platform::Engine* e = &engine();
    files_.emplace(
        e->DataDir(), [e] { return e->IsLanguageJapanese(); }, log_);
    if (!SavingDisabled().empty()) files_->DisableSaving(SavingDisabled());
  }
  return *files_;
}

// The saves take their data from the live holders, not from a copy kept here.
bool SaveHolder::SaveOptionData() { return files().SaveOptionData(OptionHolder::Instance()->data); }
bool SaveHolder::SaveRecordData() { return files().SaveRecordData(RecordHolder::Instance()->data); }
bool SaveHolder::SavePointData() { return files().SavePointData(PointHolder::Instance()->point); }

}  // namespace reversi::holders
