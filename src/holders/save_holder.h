// SaveHolder as the engine's one-instance component: it survives scene
// loads, knows the storage folder under the platform's data directory and
// writes and reads the three save files through the save-file code. The
// Save*Data operations reach the data holders through their accessors, so
// calling one creates (and loads) a holder that does not exist yet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/save_manager.h"
#include "holders/engine_log.h"
#include "services/singleton.h"

namespace reversi::holders {

class SaveHolder : public services::SingletonComponent<SaveHolder> {
 public:
  // The one instance; when no scene has one (a test, a scene started on its
  // own) it is created on a new object "SaveManager", so that a holder never
  // finds itself without its files.
  static SaveHolder& Require();
  // For the whole run no file is saved, and each save logs this reason:
  // another game holds the data folder.
  static void DisableSaving(std::string reason);

  const std::string& StoragePath() { return files().StoragePath(); }

  bool SaveOptionData();
  bool SaveRecordData();
  bool SavePointData();
  data::OptionRecord LoadOptionData() { return files().LoadOptionData(); }
  data::RecordsRecord LoadRecordData() { return files().LoadRecordData(); }
  std::int64_t LoadPointData() { return files().LoadPointData(); }
  bool Save(std::string_view filename, const data::SaveRoot& root) {
    return files().Save(filename, root);
  }
  std::optional<data::SaveRoot> Load(const std::string& path) { return files().Load(path); }

  // The save-file code behind this component (the storage path is computed
  // when it is first needed, at the latest at creation).
  data::SaveManager& files();

  void Awake() override;

 private:
  EngineLog log_;
  std::optional<data::SaveManager> files_;
};

}  // namespace reversi::holders
