/*
 * Creates the data holders on demand around one SaveManager and carries out the bookkeeping at the
 * end of a match. FinishMatch has to run before AwardPoints, which reads the verdict that the
 * result holder keeps.
 */
#include "data/data_holders.h"

namespace reversi::data {

// environment_ is declared before saveManager_, so it is already filled when the save manager's
// arguments are read from it.
DataHolders::DataHolders(Environment environment)
    : environment_(std::move(environment)),
      saveManager_(environment_.persistentDataPath, environment_.isSystemLanguageJapanese,
                   environment_.log ? *environment_.log : DefaultLog()) {}

OptionData& DataHolders::Option() {
  if (!option_) option_ = std::make_unique<OptionData>(saveManager_);
  return *option_;
}

SettingData& DataHolders::Setting() {
  if (!setting_) setting_ = std::make_unique<SettingData>(environment_.random);
  return *setting_;
}

RecordData& DataHolders::Records() {
  if (!records_) records_ = std::make_unique<RecordData>(saveManager_);
  return *records_;
}

ResultData& DataHolders::Result() {
  if (!result_) result_ = std::make_unique<ResultData>();
  return *result_;
}

PointData& DataHolders::Point() {
  if (!point_) point_ = std::make_unique<PointData>(saveManager_, environment_.leaderboards);
  return *point_;
}

void DataHolders::OnApplicationPause(bool paused) {
  // A pause does not create the options: if nobody has used them, there is nothing to save.
  if (option_) option_->OnApplicationPause(paused);
}

void FinishMatch(DataHolders& holders, const FinalCounts& counts) {
  ResultData& result = holders.Result();
  result.Write(counts);
  SettingData& setting = holders.Setting();
  if (!setting.IsAIMode()) return;
  holders.Records().CountResult(setting.AILevel(), result.result);
  holders.SaveRecordData();
}

std::int64_t AwardPoints(DataHolders& holders) {
  const ResultData::Verdict result = holders.Result().result;
  if (result != ResultData::Verdict::WIN) return 0;
  PointData& point = holders.Point();
  // Taken before AddPoint so that the return value is the gain and not the new total.
  const std::int64_t before = point.point;
  point.isRegisted = false;
  // Levels count from 1 and AddPoint's argument from 0, so level 1 passes 0.
  point.AddPoint(holders.Setting().AILevel() - 1, result);
  holders.SavePointData();
  return point.point - before;
}

}  // namespace reversi::data
