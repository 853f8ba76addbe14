/*
 * Runs the gradient descent on real yearly files and on small hand-made records, and compares the
 * resulting weights with a second computation or with worked values. A LinearRegression gets its
 * records from ReadRecords or SetRecords; each SteepestDescentMethod call then moves weightAll one
 * step, and WriteWeights stores the table with symmetric patterns spread over their indices. Run
 * does reading, iterating and writing in one go. Several comparisons are bit for bit, so the order
 * in which floats are added is part of what is fixed here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ai/evaluate.h"
#include "ai/weights.h"
#include "learning/linear_regression.h"
#include "test_util.h"

namespace reversi::learning {
namespace {

using testing::FileBytes;
using testing::RecordingJob;
using testing::ScratchDir;

// A books folder whose "ffo" subfolder is the shared WTHOR folder.
struct SharedBooks {
  ScratchDir dir;
  Books books;
  explicit SharedBooks(const std::string& name) : dir(name) {
    // A link spares copying the yearly files, while the weight file is written beside it in this
    // test's own folder.
    std::filesystem::create_directory_symlink(testing::WthorDir(), dir / "ffo");
    books.root = dir.Path();
  }
};

LearnSettings Years(const Books& books, int from, int to, int chunks = 1) {
  LearnSettings s;
  s.books = books;
  // Takes the records from the yearly files of the range, so that no ffo.wtb has to be built
  // first.
  s.fromYears = true;
  s.years = {from, to};
  s.chunksPerStage = chunks;
  return s;
}

TEST(LinearRegression, DataParallelIterationIsTheSequentialOneBitForBit) {
  SharedBooks shared("parallel-vs-sequential");
  // The numbers are thread counts. With one piece per stage, the default of Years, four threads
  // must add each stage's floats in the same order as the sequential loop, or exact equality could
  // not hold.
  RecordingJob logA(4), logB(1);
  LinearRegression parallel(Years(shared.books, 1977, 1981), logA.job);
  LinearRegression sequential(Years(shared.books, 1977, 1981), logB.job);
  ASSERT_TRUE(parallel.ReadRecords());
  ASSERT_TRUE(sequential.ReadRecords());
  EXPECT_EQ(parallel.Records().records.size(), 12u + 8 + 11 + 160 + 153);
  parallel.Prepare();
  for (int i = 0; i < 3; ++i) {
    const IterationResult a = parallel.SteepestDescentMethod();
    const IterationResult b = sequential.SteepestDescentMethodSequential();
    EXPECT_EQ(a.diffMax, b.diffMax);
    EXPECT_EQ(a.diffMin, b.diffMin);
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_NEAR(a.squaredError, b.squaredError, 1e-9 * b.squaredError);
  }
  ASSERT_EQ(parallel.weightAll.size(), sequential.weightAll.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < parallel.weightAll.size(); ++i) {
    differ += parallel.weightAll[i] != sequential.weightAll[i];
  }
  EXPECT_EQ(differ, 0u);
  EXPECT_EQ(logA.CountStartingWith("diff max:"), 3);
  EXPECT_EQ(logA.CountStartingWith("diff min:"), 3);
}

TEST(LinearRegression, MorePiecesPerStageChangeOnlyTheRounding) {
  SharedBooks shared("pieces");
  RecordingJob logA(4), logB(3);
  LinearRegression one(Years(shared.books, 1977, 1981, 1), logA.job);
  // Seven pieces group the same float additions differently, and float addition is not
  // associative, so the sums may differ in their last bits.
  LinearRegression many(Years(shared.books, 1977, 1981, 7), logB.job);
  ASSERT_TRUE(one.ReadRecords());
  ASSERT_TRUE(many.ReadRecords());
  for (int i = 0; i < 5; ++i) {
    one.SteepestDescentMethod();
    many.SteepestDescentMethod();
  }
  float largest = 0, largestWeight = 0;
  for (std::size_t i = 0; i < one.weightAll.size(); ++i) {
    largest = std::max(largest, std::abs(one.weightAll[i] - many.weightAll[i]));
    largestWeight = std::max(largestWeight, std::abs(one.weightAll[i]));
  }
  ::testing::Test::RecordProperty("largest_difference", std::to_string(largest));
  // The bound scales with the largest weight but never drops below 1e-5; the line after it makes
  // sure that the weights have moved, as two all-zero tables would agree too.
  EXPECT_LT(largest, 1e-5f * std::max(1.0f, largestWeight));
  EXPECT_GT(largestWeight, 0.1f);
}

TEST(LinearRegression, AShortRunIsDeterministicWhateverTheThreadCount) {
  SharedBooks a("determinism-a"), b("determinism-b");
  RecordingJob logA(1), logB(8);
  LearnSettings sa = Years(a.books, 1977, 1980);
  LearnSettings sb = Years(b.books, 1977, 1980);
  sa.repetition = sb.repetition = 4;
  LinearRegression runA(sa, logA.job), runB(sb, logB.job);
  ASSERT_TRUE(runA.Run()) << runA.Error();
  ASSERT_TRUE(runB.Run()) << runB.Error();
  const auto bytesA = FileBytes(a.books.WeightFile());
  EXPECT_EQ(bytesA.size(), 12398580u);
  EXPECT_TRUE(bytesA == FileBytes(b.books.WeightFile()));
  EXPECT_EQ(logA.CountStartingWith("diff max:"), 4);
  EXPECT_EQ(logA.CountStartingWith("weight max:"), 1);
  EXPECT_EQ(logA.CountStartingWith("weight min:"), 1);
  EXPECT_EQ(logA.lines.back().rfind("weight min:", 0), 0u);
  EXPECT_EQ(runA.maxWeight, runB.maxWeight);
  EXPECT_GT(runA.maxWeight, 0.0f);
  EXPECT_LT(runA.minWeight, 0.0f);
}

TEST(LinearRegression, TheWrittenFileIsReadByEvaluateFunctionUnchanged) {
  SharedBooks shared("evaluate");
  RecordingJob log(4);
  LearnSettings s = Years(shared.books, 1977, 1979);
  s.repetition = 3;
  LinearRegression run(s, log.job);
  ASSERT_TRUE(run.Run()) << run.Error();
  const ai::WeightSource source = ai::LoadWeightFile(shared.books.WeightFile());
  EXPECT_EQ(source.bytes.size(), 12398580u);
  auto board = std::make_unique<ai::Board>();
  ai::EvaluateFunction evaluate(source, *board);
  // Every position of every record: the evaluation of black is the
  // learner's prediction, bit for bit.
  const FoldTables& fold = FoldTables::Get();
  int checked = 0;
  for (const Record& r : run.Records().records) {
    board->InitReversi();
    for (int j = 0; j < MoveCount(r); ++j) {
      board->PutStone(r[RECORD_BEGIN + j] / 10 - 1, r[RECORD_BEGIN + j] % 10 - 1);
      const FeatureIndices f = ExtractFeatures(*board, fold);
      // Four moves share a stage: j = 0 to 3 use stage 0, and a 60th move (j = 59) uses stage 14.
      const float* w = run.weightAll.data() + std::size_t(j / 4) * STAGE_FLOATS;
      float pattern = 0.0f;
      // The pattern slots are added first and slots 42 and 43 afterwards, in the same order as the
      // evaluator's three terms; another order could round differently and break the exact
      // comparison.
      for (int k = 0; k < PATTERN_SLOTS; ++k) pattern += w[SLOT_OFFSET[k] + f[k]];
      const float prediction = pattern + w[SLOT_OFFSET[42] + f[42]] + w[SLOT_OFFSET[43] + f[43]];
      const float evaluation = 0.0f + evaluate.EvaluateByPuttern() +
                               evaluate.EvaluateByMobility(true) + evaluate.EvaluateByFix(true);
      ASSERT_EQ(prediction, evaluation) << "move " << j + 1;
      ++checked;
    }
  }
  // 31 records of at most 60 moves give at most 1860 positions, so passing 1500 shows that the
  // loop did not compare just a few.
  EXPECT_GT(checked, 1500);
}

// The mirror image of a record across the a8-h1 diagonal, (r, c) -> (7 - c, 7 - r):
// the start position maps onto itself, rows onto reversed columns.
Record AntiDiagonalMirror(const Record& r) {
  Record m = r;
  for (int j = 0; j < MoveCount(r); ++j) {
    const int row = r[RECORD_BEGIN + j] / 10 - 1, col = r[RECORD_BEGIN + j] % 10 - 1;
    // f5, byte 56, is row 4 and column 5 from 0; it goes to row 2, column 3, which is byte 34 or
    // d3, another legal opening move.
    m[RECORD_BEGIN + j] = static_cast<std::uint8_t>(10 * (7 - col + 1) + (7 - row + 1));
  }
  return m;
}

TEST(LinearRegression, AMirrorPairAccumulatesIntoOneWeightWrittenAtBothIndices) {
  SharedBooks shared("mirror");
  RecordingJob log(2);
  LinearRegression original(Years(shared.books, 1977, 1977), log.job);
  ASSERT_TRUE(original.ReadRecords());
  RecordBook mirrored = original.Records();
  for (Record& r : mirrored.records) {
    r = AntiDiagonalMirror(r);
    ASSERT_FALSE(CheckRecord(r));
  }
  LinearRegression reflected(Years(shared.books, 1977, 1977), log.job);
  reflected.SetRecords(mirrored);
  original.SteepestDescentMethod();
  reflected.SteepestDescentMethod();
  // Row 1 of a position is column 6 of its image read backwards: the two
  // land on one canonical index, so the weights are the same.
  EXPECT_TRUE(original.weightAll == reflected.weightAll);

  // Both instances of a pair: a position and its left-right mirror.
  ai::Board a, b;
  std::array<Stone, 64> sq{}, mirror{};
  const char* rows[8] = {"........", "XXO.O...", "..XOX...", "...XO...",
                         "...OX...", "........", "........", "........"};
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const char ch = rows[r][c];
      sq[r * 8 + c] = ch == 'X' ? Stone::BLACK : ch == 'O' ? Stone::WHITE : Stone::NONE;
      mirror[r * 8 + (7 - c)] = sq[r * 8 + c];
    }
  }
  a.SetPosition(sq, true);
  b.SetPosition(mirror, true);
  // The two raw indices have to differ, otherwise the equal folded indices below would prove
  // nothing.
  ASSERT_NE(a.GetHorizontalPuttern(1), b.GetHorizontalPuttern(1));
  const FeatureIndices fa = ExtractFeatures(a, FoldTables::Get());
  const FeatureIndices fb = ExtractFeatures(b, FoldTables::Get());
  EXPECT_EQ(fa[0], fb[0]);  // row 1, feature 0
  EXPECT_EQ(fa[1], fb[1]);  // row 2, feature 1

  // The written tables hold each canonical weight at every index of its class.
  ScratchDir dir("mirror-file");
  ASSERT_TRUE(original.WriteWeights(dir / "test.evl")) << original.Error();
  const auto bytes = FileBytes(dir / "test.evl");
  ASSERT_EQ(bytes.size(), 12398580u);
  // Reads one float of the written table: stages follow one another, and inside a stage
  // FEATURE_OFFSET gives the start of a feature. memcpy avoids reading a float through a byte
  // pointer at an unsuitable address.
  auto at = [&](int stage, int feature, int index) {
    float v;
    std::memcpy(
        &v, &bytes[4 * (std::size_t(stage) * STAGE_FLOATS + FEATURE_OFFSET[feature] + index)], 4);
    return v;
  };
  const int p = a.GetHorizontalPuttern(1), q = b.GetHorizontalPuttern(1);
  for (int stage = 0; stage < STAGE_COUNT; ++stage) {
    EXPECT_EQ(at(stage, 0, p), at(stage, 0, q));
  }
  int nonzero = 0;
  for (int stage = 0; stage < STAGE_COUNT; ++stage) {
    for (int f : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
      for (int v = 0; v < FEATURE_SIZE[f]; ++v) {
        // Canonical maps an index to the one that stands for its symmetry class, so each index
        // checked in the file must repeat that weight and match the one in memory.
        const int c = original.Canonical(f, v);
        ASSERT_EQ(at(stage, f, v), at(stage, f, c)) << stage << " " << f << " " << v;
        ASSERT_EQ(at(stage, f, v), original.Weight(stage, f, c));
        nonzero += at(stage, f, v) != 0.0f;
      }
    }
  }
  EXPECT_GT(nonzero, 1000);
}

TEST(LinearRegression, ARecordWithoutMovesContributesNothing) {
  ScratchDir dir("no-moves");
  RecordingJob log(2);
  LinearRegression run(LearnSettings{}, log.job);
  RecordBook book;
  book.files = {"x.wtb"};
  Record empty{};
  // A result is present, but with no move there is no position to learn from, so the weights must
  // stay at zero and not become NaN from a division by an empty count.
  empty[RESULT_INDEX] = 40;
  book.records = {empty};
  // The book is put together by hand: files and origins are filled along with records, one origin
  // per record, so a record can still be traced to its file.
  book.origins = {{0, 0}};
  run.SetRecords(book);
  run.Prepare();
  EXPECT_EQ(run.Positions().positions, 0);
  const IterationResult r = run.SteepestDescentMethod();
  EXPECT_EQ(r.diffMax, 0.0f);
  EXPECT_EQ(r.diffMin, 0.0f);
  for (float w : run.weightAll) ASSERT_EQ(w, 0.0f);
}

TEST(LinearRegression, ABlackWipeOutPullsEveryPositionTowardMinus64) {
  RecordingJob log(2);
  LinearRegression run(LearnSettings{}, log.job);
  RecordBook book;
  book.files = {"x.wtb"};
  Record r{};
  const std::uint8_t game[] = {56, 64, 53, 66, 75, 46, 57, 65, 35};  // white wiped out
  std::copy(std::begin(game), std::end(game), r.begin() + RECORD_BEGIN);
  r[RESULT_INDEX] = 0;  // recorded as black's wipe-out instead: every target -64
  book.records = {r};
  book.origins = {{0, 0}};
  run.SetRecords(book);
  run.Prepare();
  EXPECT_EQ(run.Positions().positions, 9);
  // Nine moves reach stages 0 to 2: four, four and one.
  for (int s = 0; s < 3; ++s) {
    for (float t : run.Positions().stages[s].targets) EXPECT_EQ(t, -64.0f);
  }
  const IterationResult it = run.SteepestDescentMethod();
  // From zero weights every error is -64: a weight reached n times moves by
  // -64 n * 0.01 / max(n, 100).
  int reached = 0;
  for (int s = 0; s < STAGE_COUNT; ++s) {
    const auto& counts = run.Positions().stages[s].counts;
    for (int i = 0; i < STAGE_FLOATS; ++i) {
      // One visit gives -64 * 0.01 / 100 = -0.0064, while 100 visits or more give -0.64: dividing
      // by at least 100 keeps rarely seen weights from jumping. The order of the factors matters,
      // as the match is exact.
      const float expected =
          counts[i] == 0 ? 0.0f : -64.0f * counts[i] * 0.01f / float(std::max(counts[i], 100));
      ASSERT_EQ(run.weightAll[std::size_t(s) * STAGE_FLOATS + i], expected);
      reached += counts[i] > 0;
    }
  }
  EXPECT_GT(reached, 100);
  EXPECT_LT(it.diffMin, 0.0f);
  EXPECT_EQ(it.diffMax, 0.0f);  // the entries nobody reached
}

TEST(LinearRegression, AnAbortedRunLeavesTheWeightFileAlone) {
  SharedBooks shared("abort");
  std::ofstream(shared.books.WeightFile()) << "old";
  RecordingJob log(2);
  // The flag is set before the run starts, so Run must notice it by itself, return false and leave
  // the three bytes of the old file in place.
  std::atomic<bool> abort{true};
  log.job.abort = &abort;
  LearnSettings s = Years(shared.books, 1977, 1977);
  LinearRegression run(s, log.job);
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(run.Error(), "interrupted");
  EXPECT_EQ(FileBytes(shared.books.WeightFile()).size(), 3u);
}

}  // namespace
}  // namespace reversi::learning
