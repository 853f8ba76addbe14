#pragma once
// RecordData: wins, losses and draws against each of the twelve
// computer levels, loaded from "/reversi.dat" when the holder is created. A
// plain class; the engine's one-instance holder owns one.
#include "data/result_data.h"
#include "data/save_manager.h"
#include "data/save_records.h"

namespace reversi::data {

class RecordData {
 public:
  static constexpr int MAX_LEVEL = data::MAX_LEVEL;
  static constexpr int MAX_COUNT = MAX_RECORD_COUNT;
  using Data = RecordsRecord;
  using Record = data::LevelRecord;

  // data = saveManager.LoadRecordData(): counts in 0-9999, or 12 zero records.
  explicit RecordData(SaveManager& saveManager);

  // Replaces `data` by 12 zero records; does not save.
  void Clear();
  // The end of a match against the computer at `level` (1-12): the count of
  // `result` (win, lose or draw seen from the person) grows by one while it is
  // at most 9998. A level outside 1-12 changes nothing.
  void CountResult(int level, ResultData::Verdict result);
  // A match reopened after its end (a take-back): its count goes back down.
  void WithdrawResult(int level, ResultData::Verdict result);
  // SaveManager.SaveRecordData with this holder's record.
  bool Save();

  // element i: the counts against level i + 1
  Data data;

 private:
  SaveManager* saveManager_;
};

}  // namespace reversi::data
