#include "data/record_data.h"

namespace reversi::data {

RecordData::RecordData(SaveManager& saveManager)
    : data(saveManager.LoadRecordData()), saveManager_(&saveManager) {}

void RecordData::Clear() { data = Data{}; }

void RecordData::CountResult(int level, ResultData::Result result) {
  if (level < 1 || level > MAX_LEVEL) return;
  Record& r = data.records[static_cast<std::size_t>(level - 1)];
  std::int32_t& count = result == ResultData::Result::WIN    ? r.win
                        : result == ResultData::Result::LOSE ? r.lose
                                                             : r.draw;
  if (count <= MAX_COUNT - 1) ++count;
}

bool RecordData::Save() { return saveManager_->SaveRecordData(data); }

}  // namespace reversi::data
