#pragma once
// ToLearn: the three jobs of the learning tool, each a job function of the
// worker thread that returns the position (1, 2).
//
//   Learn     the learning run of LinearRegression: "ffo/ffo.wtb" -> "test.evl"
//   Edit      merges the yearly databases 1977-2008 into "ffo/ffo.wtb"
//   Optimize  merges 1977-2014, the last twelve moves of every game replaced
//             by the exact endgame search's play, then Learn
//
// A job that fails or is interrupted still returns (so that the worker
// removes it and the waiting side goes on): it logs "<job> failed: <reason>"
// or "<job> interrupted", and Failed() tells the caller.
#include <optional>
#include <string>

#include "learning/books.h"
#include "learning/game_records.h"
#include "learning/learn_log.h"
#include "rules/position.h"

namespace reversi::learning {

struct JobSettings {
  Books books;
  int iterations = 1000;  // REPETITION
  // Edit and Optimize: the years to merge (defaults 1977-2008 and
  // 1977-2014). Learn: when set, learn straight from these yearly files
  // instead of the merged database.
  std::optional<YearRange> years;
  int chunksPerStage = 1;
};

class ToLearn {
 public:
  ToLearn(JobSettings settings, JobContext job);

  Position Learn();
  Position Edit();
  Position Optimize();

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  // The numbers of the last job, for the summary.
  const ReadSummary& Summary() const { return summary_; }

 private:
  Position Fail(const std::string& job, const std::string& reason);
  // Reads the yearly files of `years` (missing ones skipped with a warning),
  // leaving damaged records out.
  RecordBook ReadYears(YearRange years);
  bool WriteMerged(const RecordBook& book);
  bool RunLearning();

  JobSettings settings_;
  JobContext job_;
  ReadSummary summary_;
  bool failed_ = false;
  std::string error_;
};

}  // namespace reversi::learning
