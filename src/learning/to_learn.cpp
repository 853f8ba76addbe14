/*
 * Runs the learning jobs by chaining the reading of yearly files, the rewriting of endgames, the
 * writing of the merged database and the regression. The steps hand data on in memory up to the
 * merged database, which the regression then reads back from disk. Helpers leave their reason in
 * error_ and return false; the job turns that, or an exception, into a logged failure through
 * Fail.
 */
#include "learning/to_learn.h"

#include <filesystem>

#include "learning/endgame_rewrite.h"
#include "learning/linear_regression.h"

namespace reversi::learning {

ToLearn::ToLearn(JobSettings settings, JobContext job)
    : settings_(std::move(settings)), job_(std::move(job)) {}

Position ToLearn::Fail(const std::string& job, const std::string& reason) {
  failed_ = true;
  // The reason may be error_ itself, as when WriteMerged failed; assigning a string to itself
  // leaves it intact.
  error_ = reason;
  // This exact text selects the wording of the log, so callers that stop on an abort must pass it
  // unchanged.
  if (reason == "interrupted") {
    job_.Log(job + " interrupted");
  } else {
    job_.Log(job + " failed: " + reason);
  }
  return {1, 2};
}

RecordBook ToLearn::ReadYears(YearRange years) {
  RecordBook book;
  for (int year = years.from; year <= years.to; ++year) {
    // An abort leaves a partial book, so callers check Aborted() before they use or write it.
    if (job_.Aborted()) break;
    AppendDatabase(settings_.books.YearDatabase(year), YearFileName(year), book, summary_, job_);
  }
  RemoveDamagedRecords(book, summary_, job_);
  job_.Log("records: " + summary_.Text());
  return book;
}

bool ToLearn::WriteMerged(const RecordBook& book) {
  std::string error;
  if (!WriteDatabase(settings_.books.MergedDatabase(), book.records, Today(), error)) {
    error_ = error;
    return false;
  }
  return true;
}

bool ToLearn::RunLearning() {
  LearnSettings s;
  s.books = settings_.books;
  s.repetition = settings_.iterations;
  s.chunksPerStage = settings_.chunksPerStage;
  // The regression holds job_ by reference, which is fine because the member outlives this local
  // object.
  LinearRegression regression(s, job_);
  if (!regression.Run()) {
    error_ = regression.Error();
    return false;
  }
  return true;
}

Position ToLearn::Learn() {
  failed_ = false;
  summary_ = {};
  try {
    LearnSettings s;
    s.books = settings_.books;
    s.repetition = settings_.iterations;
    s.chunksPerStage = settings_.chunksPerStage;
    if (settings_.years) {
      s.fromYears = true;
      s.years = *settings_.years;
    }
    LinearRegression regression(s, job_);
    if (!regression.Run()) return Fail("learn", regression.Error());
  } catch (const std::exception& e) {
    return Fail("learn", e.what());
  }
  return {1, 2};
}

Position ToLearn::Edit() {
  failed_ = false;
  summary_ = {};
  try {
    const RecordBook book = ReadYears(settings_.years.value_or(EDIT_YEARS));
    if (job_.Aborted()) return Fail("edit", "interrupted");
    // Without this check an empty book would overwrite the merged database.
    if (summary_.filesRead == 0) {
      return Fail("edit", "no yearly database found in " + settings_.books.Folder());
    }
    if (!WriteMerged(book)) return Fail("edit", error_);
    job_.Log("merged " + std::to_string(book.records.size()) + " records into " +
             settings_.books.MergedDatabase());
  } catch (const std::exception& e) {
    return Fail("edit", e.what());
  }
  return {1, 2};
}

Position ToLearn::Optimize() {
  failed_ = false;
  summary_ = {};
  try {
    RecordBook book = ReadYears(settings_.years.value_or(OPTIMIZE_YEARS));
    if (job_.Aborted()) return Fail("optimize", "interrupted");
    if (summary_.filesRead == 0) {
      return Fail("optimize", "no yearly database found in " + settings_.books.Folder());
    }
    job_.Log("end read");
    // The endgames are rewritten in memory first, so an interruption here leaves the merged
    // database as it was.
    if (!RewriteEndgames(book, settings_.books.WeightFile(), job_)) {
      return Fail("optimize", "interrupted");
    }
    if (!WriteMerged(book)) return Fail("optimize", error_);
    // Must follow WriteMerged: fromYears stays false, so the regression learns from the database
    // just written. If it fails, the new database remains.
    if (!RunLearning()) return Fail("optimize", error_);
  } catch (const std::exception& e) {
    return Fail("optimize", e.what());
  }
  return {1, 2};
}

}  // namespace reversi::learning
