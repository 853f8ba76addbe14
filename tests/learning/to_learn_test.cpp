/*
 * Runs the learning jobs on scratch copies of a few WTHOR years and judges them by their log lines
 * and by the files they leave. Data passes from job to job through the books folder: Edit merges
 * the yearly databases into one, Learn reads that one and writes the weight file, and Optimize
 * rewrites the endgames before it learns. A job's return value is the same after success and after
 * failure, so the tests ask Failed for the outcome. The last test calls the endgame rewriting
 * directly, with one thread and with six.
 */
#include "learning/to_learn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "learning/endgame_rewrite.h"
#include "rules/wthor.h"
#include "test_util.h"

namespace reversi::learning {
namespace {

using testing::RecordingJob;
using testing::ScratchDir;

// A books folder with copies of the given years.
struct CopiedBooks {
  // Removes the folder when it is destroyed, so the paths in books hold only as long as this
  // object lives.
  ScratchDir dir;
  Books books;
  CopiedBooks(const std::string& name, std::initializer_list<int> years) : dir(name) {
    books.root = dir.Path();
    std::filesystem::create_directory(books.Folder());
    for (int y : years) {
      std::filesystem::copy_file(testing::WthorFile(y), books.YearDatabase(y));
      // copy_file can carry over the source's mode, so a copy of a read-only shared file would
      // stay read-only without this.
      std::filesystem::permissions(books.YearDatabase(y), std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
    }
  }
};

JobSettings Settings(const Books& books, int iterations, YearRange years) {
  JobSettings s;
  s.books = books;
  s.iterations = iterations;
  s.years = years;
  return s;
}

TEST(ToLearn, EditMergesTheYearsAndCountsAMissingOne) {
  CopiedBooks b("edit", {1977, 1979, 1980});
  RecordingJob log(2);
  ToLearn jobs(Settings(b.books, 1, {1977, 1980}), log.job);
  EXPECT_EQ(jobs.Edit(), Position(1, 2));
  EXPECT_FALSE(jobs.Failed()) << jobs.Error();
  EXPECT_EQ(jobs.Summary().filesMissing, 1);
  EXPECT_TRUE(log.Has("warning: WTH_1978.wtb: missing"));
  EXPECT_TRUE(log.Has("records: 3 files read, 1 missing; 183 records, 183 used, 0 left out"));
  const auto merged = wthor::ReadFile(b.books.MergedDatabase());
  ASSERT_TRUE(merged) << merged.error;
  // 12 + 11 + 160 = 183, the record count in the log line above.
  EXPECT_EQ(merged.value->header.gameCount, 12u + 11 + 160);
  EXPECT_EQ(merged.value->header.century, Today().year / 100);
}

TEST(ToLearn, LearnReadsTheMergedDatabaseAndWritesTheWeightFile) {
  CopiedBooks b("learn", {1977, 1978});
  RecordingJob log(2);
  ToLearn jobs(Settings(b.books, 2, {1977, 1978}), log.job);
  jobs.Edit();
  JobSettings learn = Settings(b.books, 2, {});
  // Settings always sets a year range, so a run without one has to clear it afterwards.
  learn.years.reset();
  ToLearn learner(learn, log.job);
  EXPECT_EQ(learner.Learn(), Position(1, 2));
  EXPECT_FALSE(learner.Failed()) << learner.Error();
  EXPECT_EQ(std::filesystem::file_size(b.books.WeightFile()), 12398580u);
  EXPECT_EQ(log.CountStartingWith("diff max:"), 2);
  EXPECT_EQ(log.CountStartingWith("weight max:"), 1);
}

TEST(ToLearn, AFailedJobStillReturnsAndSaysWhy) {
  CopiedBooks b("fail", {});
  RecordingJob log(2);
  JobSettings s = Settings(b.books, 1, {});
  s.years.reset();
  ToLearn jobs(s, log.job);
  EXPECT_EQ(jobs.Learn(), Position(1, 2));
  EXPECT_TRUE(jobs.Failed());
  EXPECT_TRUE(log.Has("learn failed: cannot read " + b.books.MergedDatabase()));
  // The same object runs a second job, which fails for a reason of its own: the folder holds no
  // yearly file.
  EXPECT_EQ(jobs.Edit(), Position(1, 2));
  EXPECT_TRUE(jobs.Failed());
  EXPECT_TRUE(log.Has("edit failed: no yearly database found"));
  EXPECT_FALSE(std::filesystem::exists(b.books.MergedDatabase()));
}

TEST(ToLearn, OptimizeRewritesTheEndgamesThenLearns) {
  CopiedBooks b("optimize", {1977, 1978, 1979});
  RecordingJob log(4);
  ToLearn jobs(Settings(b.books, 2, {1977, 1979}), log.job);
  EXPECT_EQ(jobs.Optimize(), Position(1, 2));
  ASSERT_FALSE(jobs.Failed()) << jobs.Error();
  EXPECT_EQ(log.CountStartingWith("end read"), 1);
  EXPECT_EQ(log.CountStartingWith("file fin"), 3);
  EXPECT_TRUE(log.Has("test.evl")) << "a missing weight file is reported (zero weights)";
  EXPECT_EQ(std::filesystem::file_size(b.books.WeightFile()), 12398580u);

  RecordBook original, optimized;
  ReadSummary s1, s2;
  for (int y : {1977, 1978, 1979}) {
    AppendDatabase(b.books.YearDatabase(y), YearFileName(y), original, s1, log.job);
  }
  AppendDatabase(b.books.MergedDatabase(), "ffo.wtb", optimized, s2, log.job);
  ASSERT_EQ(optimized.records.size(), 31u);
  int changed = 0;
  for (std::size_t i = 0; i < optimized.records.size(); ++i) {
    const Record& o = original.records[i];
    const Record& r = optimized.records[i];
    ASSERT_FALSE(CheckRecord(r)) << i;
    // The first 48 moves and the record's other bytes stay.
    for (std::size_t k = 0; k < 56; ++k) {
      if (k != RESULT_INDEX) {
        ASSERT_EQ(o[k], r[k]) << i << " " << k;
      }
    }
    // Byte 6 is the black count after the rewritten moves, which end the game.
    const FinalDiscs end = ReplayCounts(r);
    EXPECT_EQ(r[RESULT_INDEX], end.black) << i;
    // A game may end before the board is full: one side is wiped out, or neither can move, which
    // leaves fewer than 60 moves.
    EXPECT_TRUE(end.black + end.white == 64 || end.black == 0 || end.white == 0 ||
                MoveCount(r) < 60)
        << i;
    // Compares the last 12 move slots, from byte 56 on, and counts a game once however many of
    // them differ.
    changed += !std::equal(o.begin() + 56, o.end(), r.begin() + 56);
  }
  EXPECT_GT(changed, 5) << "the endgame search plays other moves than the people did";
}

TEST(EndgameRewrite, TheSameWhateverTheThreadCount) {
  RecordingJob one(1), many(6);
  RecordBook a, b;
  ReadSummary s;
  AppendDatabase(testing::WthorFile(1980), "WTH_1980.wtb", a, s, one.job);
  a.records.resize(40);
  a.origins.resize(40);
  // Copied before the first rewrite, which changes the book in place.
  b = a;
  // The weight path does not exist, and the call is still expected to succeed.
  ASSERT_TRUE(RewriteEndgames(a, "/nonexistent/test.evl", one.job));
  ASSERT_TRUE(RewriteEndgames(b, "/nonexistent/test.evl", many.job));
  EXPECT_TRUE(a.records == b.records);
  EXPECT_EQ(one.CountStartingWith("file fin"), 1);
}

}  // namespace
}  // namespace reversi::learning
