#pragma once
// The data holders of the save files as plain objects, each created on first
// use, the way the engine's one-instance accessors create them.
// The command line and the tests use this; the game's holders are engine
// components that own the same plain classes.
#include <memory>
#include <string>

#include "data/log.h"
#include "data/option_data.h"
#include "data/point_data.h"
#include "data/record_data.h"
#include "data/result_data.h"
#include "data/save_manager.h"
#include "data/setting_data.h"
#include "rules/match.h"

namespace reversi::data {

class DataHolders {
 public:
  struct Environment {
    std::string persistentDataPath;
    SaveManager::LanguageSource isSystemLanguageJapanese;
    DataLog* log = nullptr;  // DefaultLog() when none
    SettingData::RandomRange random = SettingData::DefaultRandom();
    PointData::Leaderboards leaderboards = PointData::ConfiguredLeaderboards();
  };

  explicit DataHolders(Environment environment);
  // The holders keep a pointer to the SaveManager inside.
  DataHolders(const DataHolders&) = delete;
  DataHolders& operator=(const DataHolders&) = delete;

  SaveManager& GetSaveManager() { return saveManager_; }
  // Created on first use; OptionData, RecordData and PointData load their file then.
  OptionData& Option();
  SettingData& Setting();
  RecordData& Records();
  ResultData& Result();
  PointData& Point();
  bool HasOption() const { return option_ != nullptr; }
  bool HasRecords() const { return records_ != nullptr; }
  bool HasPoint() const { return point_ != nullptr; }
  bool HasResult() const { return result_ != nullptr; }

  // ResultData.Destroy(): the next use makes a fresh one.
  void DestroyResult() { result_.reset(); }

  // The SaveManager operations that reach the holders through their
  // accessors, creating (and loading) a holder that does not exist yet.
  bool SaveOptionData() { return saveManager_.SaveOptionData(Option().data); }
  bool SaveRecordData() { return saveManager_.SaveRecordData(Records().data); }
  bool SavePointData() { return saveManager_.SavePointData(Point().point); }

  // The application is paused or resumed: OptionData saves on a pause.
  void OnApplicationPause(bool paused);

 private:
  Environment environment_;
  SaveManager saveManager_;
  std::unique_ptr<OptionData> option_;
  std::unique_ptr<SettingData> setting_;
  std::unique_ptr<RecordData> records_;
  std::unique_ptr<ResultData> result_;
  std::unique_ptr<PointData> point_;
};

// The end of a match (the match controller's end of the game):
// ResultData from the final counts; against the computer the level's count
// grows (up to 9999) and the records are saved every time; between two people
// no record changes. `counts` are seen from the person (from black between
// two people), wipe-out rule included.
void FinishMatch(DataHolders& holders, const FinalCounts& counts);

// The points when the result dialog opens: on WIN, isRegisted
// false, AddPoint(AILevel - 1), save the points. Returns the points gained
// (0 unless WIN).
std::int64_t AwardPoints(DataHolders& holders);

}  // namespace reversi::data
