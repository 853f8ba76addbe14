#pragma once
// The undamaged games of some yearly WTHOR files, for the training tests.
#include <initializer_list>
#include <vector>

#include "learning/game_records.h"
#include "test_util.h"

namespace reversi::learning::testing {

inline std::vector<Record> WthorGames(std::initializer_list<int> years) {
  RecordBook book;
  ReadSummary summary;
  RecordingJob rec;
  for (int y : years) AppendDatabase(WthorFile(y), YearFileName(y), book, summary, rec.job);
  RemoveDamagedRecords(book, summary, rec.job);
  return book.records;
}

}  // namespace reversi::learning::testing
