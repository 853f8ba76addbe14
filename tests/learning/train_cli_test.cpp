// reversi-cli train, run as a person runs it: collect, label, fit, mae on
// two small years, and the errors a person meets.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ai/weights.h"
#include "test_util.h"

namespace reversi::learning {
namespace {

using testing::ScratchDir;

// status is the exit code, or -1 when the command did not exit normally, for example on a signal.
struct TrainRun {
  int status = -1;
  std::string out;
};

// Runs the command through the shell, which splits args at spaces, and catches both output streams
// in out.txt. 2>&1 has to follow the file redirection, or the errors would not reach the file. The
// next call overwrites the file, so the text is returned as a copy.
TrainRun Train(const std::string& args, const ScratchDir& dir) {
  const std::string out = dir / "out.txt";
  const std::string cli = std::string(REVERSI_BIN_DIR) + "/reversi-cli";
  const int raw = std::system((cli + " train " + args + " > " + out + " 2>&1").c_str());
  std::ifstream in(out);
  std::stringstream s;
  s << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, s.str()};
}

bool Has(const TrainRun& r, const std::string& text) {
  return r.out.find(text) != std::string::npos;
}

// The steps share one data folder and build on each other: collect fills it, the labelling steps
// add values, and fit and mae work from the result. Moving a step can take away the input of a
// later one.
TEST(TrainCommand, CollectLabelFitMae) {
  ScratchDir dir("train-cli");
  const std::string data = " --data " + (dir / "data");
  const TrainRun collect =
      Train("collect --wthor " + testing::WthorDir() + " --years 1977-1978" + data + " -j 2", dir);
  ASSERT_EQ(collect.status, 0) << collect.out;
  EXPECT_TRUE(Has(collect, "2 files read")) << collect.out;
  EXPECT_TRUE(Has(collect, "distinct positions: ")) << collect.out;
  const TrainRun label = Train("label --exact 8" + data, dir);
  ASSERT_EQ(label.status, 0) << label.out;
  EXPECT_TRUE(Has(label, "exact ")) << label.out;
  const std::string searchArgs =
      "search --depth 2 --min-empties 9 --max-empties 14 --exact-from 10 --per-empties 400";
  // The range starts just above the 8 empties of the label step. With --exact-from 10, positions
  // of 9 and 10 empties are solved and those of 11 to 14 searched to depth 2.
  const TrainRun search = Train(searchArgs + data, dir);
  ASSERT_EQ(search.status, 0) << search.out;
  EXPECT_TRUE(Has(search, "search ")) << search.out;
  // Run again, it finds every chosen position labelled; --fresh labels them again.
  const TrainRun again = Train(searchArgs + data, dir);
  EXPECT_FALSE(Has(again, "search ")) << again.out;
  EXPECT_TRUE(Has(Train(searchArgs + " --fresh" + data, dir), "search "));
  // Sibling groups of every parent in range, valued; a second run resumes and
  // finds nothing left to value.
  const std::string siblingArgs =
      "siblings --parents 100000 --min-empties 9 --max-empties 14 --depth 2 --exact-from 10";
  const TrainRun siblings = Train(siblingArgs + data, dir);
  ASSERT_EQ(siblings.status, 0) << siblings.out;
  EXPECT_TRUE(Has(siblings, "sibling groups: ")) << siblings.out;
  EXPECT_TRUE(Has(siblings, "search ")) << siblings.out;
  const TrainRun resumed = Train(siblingArgs + data, dir);
  EXPECT_TRUE(Has(resumed, "resumes ")) << resumed.out;
  EXPECT_FALSE(Has(resumed, "search ")) << resumed.out;
  const TrainRun ordered =
      Train("fit --epochs 1 --sibling-weight 2 --out " + (dir / "s.evl") + data, dir);
  ASSERT_EQ(ordered.status, 0) << ordered.out;
  EXPECT_TRUE(Has(ordered, ", siblings ")) << ordered.out;
  const TrainRun orderError = Train("mae --siblings --weights " + (dir / "s.evl") + data, dir);
  ASSERT_EQ(orderError.status, 0) << orderError.out;
  EXPECT_TRUE(Has(orderError, "held-out groups")) << orderError.out;
  const TrainRun fit =
      Train("fit --epochs 2 --search-blend 0.5 --out " + (dir / "a.evl") + data, dir);
  ASSERT_EQ(fit.status, 0) << fit.out;
  EXPECT_TRUE(Has(fit, "fit 2/2")) << fit.out;
  EXPECT_TRUE(Has(fit, "held-out mae")) << fit.out;
  EXPECT_EQ(std::filesystem::file_size(dir / "a.evl"), ai::WeightLayout::FILE_BYTES);
  // The same inputs and seed give the same file.
  ASSERT_EQ(
      Train("fit --epochs 2 --search-blend 0.5 -j 3 --out " + (dir / "b.evl") + data, dir).status,
      0);
  std::ifstream a(dir / "a.evl", std::ios::binary), b(dir / "b.evl", std::ios::binary);
  std::stringstream sa, sb;
  sa << a.rdbuf();
  sb << b.rdbuf();
  // Only the second fit was given -j 3, so equal bytes also show that the thread option leaves the
  // weights alone. Comparing inside EXPECT_TRUE keeps a failure from printing both weight files.
  EXPECT_TRUE(sa.str() == sb.str());
  const TrainRun mae = Train("mae --weights " + (dir / "a.evl") + data, dir);
  ASSERT_EQ(mae.status, 0) << mae.out;
  EXPECT_TRUE(Has(mae, "stage  turns")) << mae.out;
  // Against the search values and exact labels alone: stage 5 (36-39 empties)
  // had only outcome labels.
  const TrainRun deep =
      Train("mae --drop-outcome --search-blend 1 --weights " + (dir / "a.evl") + data, dir);
  ASSERT_EQ(deep.status, 0) << deep.out;
  // The row holds stage, turns and position count. Turns 21-24 leave 60 - 21 = 39 down to 60 - 24
  // = 36 empties, far above the 14 where the search labels stop, so dropping the outcomes leaves
  // 0. This first check shows that the row was not empty before.
  EXPECT_FALSE(Has(mae, "    5  21-24         0 ")) << mae.out;
  EXPECT_TRUE(Has(deep, "    5  21-24         0 ")) << deep.out;
  // On the training positions: each twice, and far more than held out.
  const TrainRun training = Train("mae --training --weights " + (dir / "a.evl") + data, dir);
  ASSERT_EQ(training.status, 0) << training.out;
  EXPECT_TRUE(Has(training, "stage  turns  training  mae")) << training.out;
  // Reads the count that follows the start of the row. The text looked for is 13 characters long;
  // stol skips the padding after it and stops at the next column. A missing row gives -1.
  const auto positionsOfStage13 = [](const std::string& out) {
    const auto at = out.find("   13  53-56 ");
    return at == std::string::npos ? -1L : std::stol(out.substr(at + 13));
  };
  EXPECT_GT(positionsOfStage13(training.out), 10 * positionsOfStage13(mae.out)) << training.out;
}

TEST(TrainCommand, UsageAndInputErrors) {
  ScratchDir dir("train-cli-errors");
  struct Case {
    std::string args;
    int status;
    std::string says;
  };
  // Help exits with 0, the usage and input errors with 2. The text ties a row to its own error,
  // since the status alone cannot tell a minimum of 20 over a maximum of 15 from an unreadable
  // folder.
  const Case cases[] = {
      {"--help", 0, "collect"},
      {"fit --help", 0, "--neighbour"},
      {"", 2, "subcommand"},
      {"collect --wthor " + testing::WthorDir(), 2, "--data"},
      {"search --data " + (dir / "d") + " --min-empties 20 --max-empties 15", 2, "above"},
      {"search --data " + (dir / "d") + " --exact-from 30", 2, "--exact-from"},
      {"siblings --data " + (dir / "d") + " --min-empties 20 --max-empties 15", 2, "above"},
      {"siblings --data " + (dir / "none"), 2, "cannot read"},
      {"label --data " + (dir / "none"), 2, "cannot read"},
      {"collect --wthor " + (dir / "none") + " --data " + (dir / "d"), 2, "no game records"},
      {"collect --wthor " + testing::WthorDir() + " --years 1990 --data " + (dir / "d"), 2,
       "FROM-TO"},
      {"mae --data " + (dir / "d") + " --weights " + (dir / "none.evl"), 2, "cannot read"},
  };
  for (const Case& c : cases) {
    const TrainRun r = Train(c.args, dir);
    // EXPECT rather than ASSERT lets the later rows run after a failure, and the printed args name
    // the row that failed.
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_TRUE(Has(r, c.says)) << c.args << "\n" << r.out;
  }
}

}  // namespace
}  // namespace reversi::learning
