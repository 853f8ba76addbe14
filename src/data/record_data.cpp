/*
 * Keeps the match counts per level in memory: the constructor loads them, both counting methods
 * find their counter through one shared lookup, and changes reach the disk only when Save is
 * called.
 */
#include "data/record_data.h"

namespace reversi::data {

RecordData::RecordData(SaveManager& saveManager)
    : data(saveManager.LoadRecordData()), saveManager_(&saveManager) {}

void RecordData::Clear() { data = Data{}; }

namespace {

std::int32_t* CountOf(RecordsRecord& data, int level, ResultData::Verdict result) {
  // Levels count from 1 and the array from 0, so level 12 uses element 11. Null makes both callers
  // do nothing.
  if (level < 1 || level > RecordData::MAX_LEVEL) return nullptr;
  LevelRecord& r = data.records[static_cast<std::size_t>(level - 1)];
  return result == ResultData::Verdict::WIN    ? &r.win
         : result == ResultData::Verdict::LOSE ? &r.lose
                                               : &r.draw;
}

}  // namespace

void RecordData::CountResult(int level, ResultData::Verdict result) {
  std::int32_t* count = CountOf(data, level, result);
  if (count && *count <= MAX_COUNT - 1) ++*count;
}

void RecordData::WithdrawResult(int level, ResultData::Verdict result) {
  std::int32_t* count = CountOf(data, level, result);
  if (count && *count > 0) --*count;
}

bool RecordData::Save() { return saveManager_->SaveRecordData(data); }

}  // namespace reversi::data
