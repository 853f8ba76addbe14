// The data holders' rules: options and their save moments, match settings and
// the move-order draw, records and their cap, the result of a match and the
// points with worked examples.
#include <gtest/gtest.h>

#include <deque>

#include "data/data_holders.h"
#include "data/nrbf.h"
#include "test_support.h"

namespace reversi::data {
namespace {

namespace fs = std::filesystem;
using R = ResultData::Verdict;

// Runs DataHolders against a temporary folder and compares what it keeps in memory with what
// reaches the files under storage. A test builds the holders, changes options, settings or
// records, and often plays a match end through FinishMatch and then AwardPoints. That order
// matters, since the points follow from the result that FinishMatch leaves behind. Holders built
// twice in one test share the folder, so the second set stands for the next start of the
// application. The settings tests need no folder and use a scripted random source instead.
class HoldersTest : public ::testing::Test {
 protected:
  // Hands out a new set of holders over the same folder and log. Both are members of the fixture,
  // so they outlive the holders a test keeps in its body, which matters because the log is passed
  // by pointer.
  DataHolders Holders(SettingData::RandomRange random = SettingData::DefaultRandom()) {
    DataHolders::Environment env;
    env.persistentDataPath = dir.Str();
    env.isSystemLanguageJapanese = [] { return true; };
    env.log = &log;
    env.random = std::move(random);
    return DataHolders(std::move(env));
  }
  // The names start with a slash, and joining a path with an absolute one drops the left side.
  // Adding 1 skips the slash, so "/option.dat" lands inside storage.
  fs::path File(const char* name) const { return dir.Path() / "storage" / (name + 1); }
  // Decodes the file directly, past the holders, so a test sees what was really written. A fatal
  // assertion cannot be used in a function that returns a value, so a failed decode is recorded
  // and -1 comes back, which matches no expected total.
  SaveRoot Stored(const char* name) const {
    const nrbf::Decoded d = nrbf::Decode(test::ReadBytes(File(name)));
    EXPECT_TRUE(d) << d.error;
    if (d) return *d.root;
    return std::int64_t{-1};
  }

  test::TempDir dir;
  MemoryLog log;
};

// --- OptionData -------------------------------------------------------------

TEST_F(HoldersTest, OptionDefaultsAndProperties) {
  DataHolders h = Holders();
  OptionData& o = h.Option();
  EXPECT_STREQ(OptionData::VersionString, "2.0.0");
  EXPECT_EQ(o.data, OptionRecord{});
  EXPECT_FALSE(o.IsBGMOff());
  EXPECT_FALSE(o.IsSEOff());
  EXPECT_FALSE(o.IsEffectOff());
  // Hints are the one effect switched off by default, so the flag starts true while the other
  // three start false.
  EXPECT_TRUE(o.IsHintOff());
  EXPECT_EQ(o.AngleNo(), 1);
  EXPECT_FALSE(o.IsDecideTerms());
  EXPECT_TRUE(o.IsLanguageJapanese());
  o.SetIsBGMOff(true);
  o.SetIsSEOff(true);
  o.SetIsEffectOff(true);
  o.SetIsHintOff(false);
  o.SetAngleNo(2);
  o.SetIsDecideTerms(true);
  o.SetIsLanguageJapanese(false);
  OptionRecord expected;
  expected.isBGMOff = expected.isSEOff = expected.isEffectOff = true;
  expected.isHintOff = false;
  expected.angleNo = 2;
  expected.isDecideTerms = true;
  expected.isLanguageJapanese = false;
  EXPECT_EQ(o.data, expected);
  EXPECT_FALSE(fs::exists(File("/option.dat"))) << "no setter saves";
}

TEST_F(HoldersTest, OptionsReachTheFileOnlyWhenPaused) {
  {
    DataHolders h = Holders();
    h.Option().SetIsBGMOff(true);
    h.OnApplicationPause(false);  // resume: nothing
  }                               // the process ends without a pause
  EXPECT_FALSE(fs::exists(File("/option.dat")));
  DataHolders h = Holders();
  h.Option().SetIsBGMOff(true);
  h.OnApplicationPause(true);
  ASSERT_TRUE(fs::exists(File("/option.dat")));
  EXPECT_TRUE(std::get<OptionRecord>(Stored("/option.dat")).isBGMOff);
  h.Option().SetIsSEOff(true);
  // The pause wrote the options as they were then. A later change stays in memory until the next
  // save, so the file still shows the old value here and the new one after Save.
  EXPECT_FALSE(std::get<OptionRecord>(Stored("/option.dat")).isSEOff);
  EXPECT_TRUE(h.Option().Save());
  EXPECT_TRUE(std::get<OptionRecord>(Stored("/option.dat")).isSEOff);
}

TEST_F(HoldersTest, OptionDataLoadsAtCreation) {
  DataHolders first = Holders();
  first.Option().SetAngleNo(0);
  first.Option().SetIsLanguageJapanese(false);
  ASSERT_TRUE(first.SaveOptionData());
  DataHolders next = Holders();
  // The defaults are 1 and true, so 0 and false show that the second set read the file.
  EXPECT_EQ(next.Option().AngleNo(), 0);
  EXPECT_FALSE(next.Option().IsLanguageJapanese());
}

TEST(OptionAngle, ViewAngleAndSafeIndex) {
  EXPECT_EQ(OptionData::ViewAngleDegrees(0), 35.0f);
  EXPECT_EQ(OptionData::ViewAngleDegrees(1), 20.0f);
  // Angles other than 0 and 1 fall into one last case, negative numbers and both ends of the int
  // range included. The result can therefore index a table of three: -1 gives 2, not -1.
  for (int angle : {2, 3, 7, -1, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(OptionData::ViewAngleDegrees(angle), 0.0f) << angle;
    EXPECT_EQ(OptionData::AngleIndexOf(angle), 2) << angle;
  }
  EXPECT_EQ(OptionData::AngleIndexOf(0), 0);
  EXPECT_EQ(OptionData::AngleIndexOf(1), 1);
}

// --- SettingData ------------------------------------------------------------

// A random source that gives the queued numbers and counts the calls.
struct Scripted {
  // The queue and the counter are shared with the function that Source returns, so a test can add
  // numbers or reset the count after the settings have taken their copy.
  std::shared_ptr<std::deque<int>> numbers = std::make_shared<std::deque<int>>();
  std::shared_ptr<int> calls = std::make_shared<int>(0);
  SettingData::RandomRange Source() const {
    return [numbers = numbers, calls = calls](int min, int max) {
      // The limits are checked on each draw: 0 is included and 100 is not, which gives a hundred
      // equally likely numbers.
      EXPECT_EQ(min, 0);
      EXPECT_EQ(max, 100);
      ++*calls;
      // An empty queue gives 0. That is below 50, so a test that queues nothing starts with the
      // person moving first.
      if (numbers->empty()) return 0;
      const int n = numbers->front();
      numbers->pop_front();
      return n;
    };
  }
};

TEST(SettingDataTest, CreationOrderAndDefaults) {
  Scripted random;
  random.numbers->push_back(50);
  SettingData s(random.Source());
  EXPECT_EQ(*random.calls, 1) << "DecideTurn runs once at creation";
  EXPECT_FALSE(s.IsPrevious()) << "50 is not below 50";
  EXPECT_EQ(s.AILevel(), 1);
  EXPECT_TRUE(s.IsAIMode());
  EXPECT_FALSE(s.SelectPrevious());
  EXPECT_FALSE(s.SelectLater());
  // 49 is the largest number that still gives the first move; together with the 50 above it pins
  // both sides of the limit.
  random.numbers->push_back(49);
  s.DecideTurn();
  EXPECT_TRUE(s.IsPrevious());
}

TEST(SettingDataTest, ChoicesDecideWithoutDrawing) {
  Scripted random;
  // Creation draws once, so the count is reset before the choices are tested.
  SettingData s(random.Source());
  *random.calls = 0;
  s.ChangePrevious();
  EXPECT_TRUE(s.SelectPrevious());
  EXPECT_TRUE(s.IsPrevious());
  // 99 would make the person move second. It stays in the queue, because DecideTurn follows a
  // fixed choice without asking the random source.
  random.numbers->push_back(99);
  s.DecideTurn();
  EXPECT_TRUE(s.IsPrevious());
  EXPECT_EQ(*random.calls, 0);
  // Choosing to move second also takes back the earlier choice to move first, so the two flags are
  // not set together.
  s.ChangeLater();
  EXPECT_FALSE(s.SelectPrevious());
  EXPECT_TRUE(s.SelectLater());
  EXPECT_FALSE(s.IsPrevious());
  EXPECT_EQ(*random.calls, 0);
}

TEST(SettingDataTest, ChangePreviousTwiceMakesTheOrderRandomAgain) {
  Scripted random;
  SettingData s(random.Source());
  s.ChangePrevious();
  *random.calls = 0;
  random.numbers->push_back(70);
  // The second call works as a switch: it clears the choice and draws at once. The queued 70 is
  // not below 50, so the person now moves second.
  s.ChangePrevious();
  EXPECT_FALSE(s.SelectPrevious());
  EXPECT_FALSE(s.SelectLater());
  EXPECT_EQ(*random.calls, 1);
  EXPECT_FALSE(s.IsPrevious());
}

TEST(SettingDataTest, EveryDrawBelowFiftyMovesFirst) {
  Scripted random;
  SettingData s(random.Source());
  int first = 0;
  // Goes through all hundred possible numbers, so exactly 0 to 49 give the first move and the
  // count ends at 50.
  for (int n = 0; n < 100; ++n) {
    random.numbers->push_back(n);
    s.DecideTurn();
    EXPECT_EQ(s.IsPrevious(), n < 50) << n;
    first += s.IsPrevious();
  }
  EXPECT_EQ(first, 50);
}

TEST(SettingDataTest, TheDefaultDrawIsFair) {
  // 20000 draws: the count of firsts has mean 10000 and standard deviation
  // 70.7; the bounds are 6 deviations, so a fair source fails about once in
  // 5e8 runs. The draw itself must be uniform over 0-99 too.
  SettingData::RandomRange random = SettingData::DefaultRandom();
  SettingData s(random);
  int first = 0;
  for (int i = 0; i < 20000; ++i) {
    s.DecideTurn();
    first += s.IsPrevious();
  }
  // The deviation is the square root of 20000 x 0.5 x 0.5, about 70.7, and six of them make 424.3,
  // rounded up to 425.
  EXPECT_GT(first, 10000 - 425);
  EXPECT_LT(first, 10000 + 425);
  std::array<int, 100> counts{};
  for (int i = 0; i < 100000; ++i) {
    const int n = random(0, 100);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 100);
    ++counts[static_cast<std::size_t>(n)];
  }
  // Chi-square with 99 degrees of freedom; 180 is far beyond its 99.999th
  // percentile (about 160).
  double chi = 0;
  // 100000 draws over 100 numbers make 1000 expected per number. A count of 1030, for example,
  // adds 30 x 30 / 1000 = 0.9 to the sum.
  for (int c : counts) chi += (c - 1000.0) * (c - 1000.0) / 1000.0;
  EXPECT_LT(chi, 180.0);
}

TEST(SettingDataTest, LevelStaysAValidIndex) {
  SettingData s;
  s.SetAILevel(12);
  EXPECT_EQ(s.AILevel(), 12);
  // Levels outside 1 to 12 are pulled to the nearest end, 13 to 12 and 0 to 1, so that level minus
  // one is a valid index into the twelve records.
  s.SetAILevel(13);
  EXPECT_EQ(s.AILevel(), 12);
  s.SetAILevel(0);
  EXPECT_EQ(s.AILevel(), 1);
  s.SetIsAIMode(false);
  EXPECT_FALSE(s.IsAIMode());
}

// --- RecordData, ResultData -------------------------------------------------

TEST_F(HoldersTest, RecordsCountCapAndClear) {
  DataHolders h = Holders();
  RecordData& r = h.Records();
  EXPECT_EQ(RecordData::MAX_LEVEL, 12);
  EXPECT_EQ(r.data, RecordsRecord{});
  r.CountResult(1, R::WIN);
  r.CountResult(1, R::LOSE);
  r.CountResult(12, R::DRAW);
  r.CountResult(0, R::WIN);   // no level 0
  r.CountResult(13, R::WIN);  // no level 13
  // Level n is kept at index n - 1, with the counts in the order win, lose, draw. The calls for
  // levels 0 and 13 must leave no trace in the first or last record.
  EXPECT_EQ(r.data.records[0], (LevelRecord{1, 1, 0}));
  EXPECT_EQ(r.data.records[11], (LevelRecord{0, 0, 1}));
  // Starts one below the cap, so the first loss reaches 9999 and the second must leave it there.
  r.data.records[0].lose = 9998;
  r.CountResult(1, R::LOSE);
  EXPECT_EQ(r.data.records[0].lose, 9999);
  r.CountResult(1, R::LOSE);
  EXPECT_EQ(r.data.records[0].lose, 9999);
  r.Clear();
  EXPECT_EQ(r.data, RecordsRecord{});
  EXPECT_FALSE(fs::exists(File("/reversi.dat"))) << "Clear does not save";
}

TEST_F(HoldersTest, ResultStartsAsADrawAndDestroyGivesAFreshOne) {
  DataHolders h = Holders();
  EXPECT_EQ(h.Result().result, R::DRAW);
  EXPECT_EQ(h.Result().countWin, 0);
  EXPECT_EQ(h.Result().countLose, 0);
  EXPECT_EQ(h.Result().stoneWin, Stone::NONE);
  // The first count is that of the side under test and the flag says whether it plays black, so
  // this is a 40 to 24 win for black.
  h.Result().Write(FinalCountsFor(40, 24, true));
  EXPECT_EQ(h.Result().result, R::WIN);
  h.DestroyResult();
  // Must be asked before Result is called again, because that call creates a new holder when there
  // is none.
  EXPECT_FALSE(h.HasResult());
  EXPECT_EQ(h.Result().result, R::DRAW);
  EXPECT_EQ(h.Result().countWin, 0);
  EXPECT_EQ(h.Result().stoneWin, Stone::NONE);
}

// --- a match's end and the points: worked examples -----------------

// A match against the computer at `level`; the person plays black when
// `personBlack`.
void AgainstComputer(DataHolders& h, int level, bool personBlack) {
  h.Setting().SetIsAIMode(true);
  h.Setting().SetAILevel(level);
  // ChangePrevious flips the choice, so it is called only when the present choice differs from the
  // wanted one. For a white player it clears an earlier choice of black, which leaves the order to
  // a draw.
  if (h.Setting().SelectPrevious() != personBlack) h.Setting().ChangePrevious();
  // Fixes the second move for a white player. Without it the draw could make the person black and
  // the expected stones would be wrong.
  if (!personBlack && !h.Setting().SelectLater()) h.Setting().ChangeLater();
  ASSERT_EQ(h.Setting().IsPrevious(), personBlack);
}

TEST_F(HoldersTest, LevelFiveWinAsBlack) {
  DataHolders h = Holders();
  AgainstComputer(h, 5, true);
  // The mode, level and order must be set before this call, since they decide which record is
  // counted and which stone won.
  FinishMatch(h, FinalCountsFor(33, 31, true));
  const ResultData& r = h.Result();
  EXPECT_EQ(r.result, R::WIN);
  EXPECT_EQ(r.countWin, 33);
  EXPECT_EQ(r.countLose, 31);
  EXPECT_EQ(r.stoneWin, Stone::BLACK);
  EXPECT_EQ(h.Records().data.records[4], (LevelRecord{1, 0, 0}));
  EXPECT_EQ(std::get<RecordsRecord>(Stored("/reversi.dat")).records[4], (LevelRecord{1, 0, 0}));
  // A win is worth ten points per level, so level 5 gives 50.
  EXPECT_EQ(AwardPoints(h), 50);
  EXPECT_EQ(h.Point().point, 50);
  EXPECT_EQ(std::get<std::int64_t>(Stored("/point.dat")), 50);
}

TEST_F(HoldersTest, WipeOutAsWhite) {
  DataHolders h = Holders();
  AgainstComputer(h, 2, false);
  FinishMatch(h, FinalCountsFor(20, 0, false));
  EXPECT_EQ(h.Result().result, R::WIN);
  // A wipe-out gives the empty squares to the winner: 20 stones and 44 empty squares make 64.
  EXPECT_EQ(h.Result().countWin, 64);
  EXPECT_EQ(h.Result().countLose, 0);
  EXPECT_EQ(h.Result().stoneWin, Stone::WHITE);
  EXPECT_EQ(h.Records().data.records[1].win, 1);
}

TEST_F(HoldersTest, DrawAsBlackGivesNoPoints) {
  DataHolders h = Holders();
  AgainstComputer(h, 7, true);
  FinishMatch(h, FinalCountsFor(32, 32, true));
  EXPECT_EQ(h.Result().result, R::DRAW);
  EXPECT_EQ(h.Result().countWin, 32);
  EXPECT_EQ(h.Result().countLose, 32);
  // With equal counts there is no winning colour, and the result names the person's own stone
  // here.
  EXPECT_EQ(h.Result().stoneWin, Stone::BLACK);
  EXPECT_EQ(h.Records().data.records[6].draw, 1);
  EXPECT_EQ(AwardPoints(h), 0);
  EXPECT_EQ(h.Point().point, 0);
  // An award of nothing writes no file, so a missing point file stays missing.
  EXPECT_FALSE(fs::exists(File("/point.dat")));
}

TEST_F(HoldersTest, LossAsWhite) {
  DataHolders h = Holders();
  AgainstComputer(h, 1, false);
  FinishMatch(h, FinalCountsFor(20, 44, false));
  EXPECT_EQ(h.Result().result, R::LOSE);
  // The counts are ordered by winner and loser, not by person and opponent: the person's 20 stones
  // become countLose.
  EXPECT_EQ(h.Result().countWin, 44);
  EXPECT_EQ(h.Result().countLose, 20);
  EXPECT_EQ(h.Result().stoneWin, Stone::BLACK);
  EXPECT_EQ(h.Records().data.records[0].lose, 1);
  EXPECT_EQ(AwardPoints(h), 0);
}

TEST_F(HoldersTest, TwoPlayerLossChangesNoRecord) {
  DataHolders h = Holders();
  h.Setting().SetIsAIMode(false);
  FinishMatch(h, FinalCountsFor(24, 40, true));  // from black
  EXPECT_EQ(h.Result().result, R::LOSE);
  EXPECT_EQ(h.Result().countWin, 40);
  EXPECT_EQ(h.Result().countLose, 24);
  EXPECT_EQ(h.Result().stoneWin, Stone::WHITE);
  // A match between two people does not even create the records holder, so nothing is loaded or
  // saved for it.
  EXPECT_FALSE(h.HasRecords());
  EXPECT_FALSE(fs::exists(File("/reversi.dat")));
  EXPECT_EQ(AwardPoints(h), 0);
  EXPECT_FALSE(fs::exists(dir.Path() / "storage")) << "nothing is saved";
}

TEST_F(HoldersTest, TwoPlayerWinByBlackEarnsTheLastLevelsPoints) {
  DataHolders h = Holders();
  // The level is set while it still matters and keeps its value when the computer mode goes off.
  // Black's win then earns 10 x 3 = 30 points, though no record is counted.
  h.Setting().SetAILevel(3);
  h.Setting().SetIsAIMode(false);
  FinishMatch(h, FinalCountsFor(40, 24, true));
  EXPECT_EQ(h.Result().result, R::WIN);
  EXPECT_FALSE(fs::exists(File("/reversi.dat")));
  EXPECT_EQ(AwardPoints(h), 30);
  EXPECT_EQ(std::get<std::int64_t>(Stored("/point.dat")), 30);
}

TEST_F(HoldersTest, TheTotalStopsAtItsLargest) {
  // The stored total is 999999999880. A win at level 12 is worth 120, one more than fits below the
  // largest total.
  const std::vector<std::uint8_t> nearMax = nrbf::EncodePoint(MAX_POINT - 119).bytes;
  fs::create_directories(dir.Path() / "storage");
  // The file has to be in place before the points are first used, since the holder loads it when
  // it is created.
  test::WriteBytes(File("/point.dat"), nearMax);
  DataHolders h = Holders();
  AgainstComputer(h, 12, true);
  FinishMatch(h, FinalCountsFor(40, 24, true));
  // The return value is what was really added, 119, and not the 120 the level is worth.
  EXPECT_EQ(AwardPoints(h), 119);
  EXPECT_EQ(h.Point().point, 999999999999);
  EXPECT_EQ(std::get<std::int64_t>(Stored("/point.dat")), 999999999999);
  // A win at the largest total leaves it unchanged.
  FinishMatch(h, FinalCountsFor(40, 24, true));
  EXPECT_EQ(AwardPoints(h), 0);
  EXPECT_EQ(h.Point().point, 999999999999);
}

TEST_F(HoldersTest, ACountAtItsLargestStaysButTheFileIsWritten) {
  DataHolders h = Holders();
  // Sets the count directly, as 9999 losses would take too long to play. No file exists yet, so
  // finding one afterwards proves that the match saved although the count did not move.
  h.Records().data.records[0].lose = 9999;
  AgainstComputer(h, 1, true);
  FinishMatch(h, FinalCountsFor(10, 54, true));
  EXPECT_EQ(h.Records().data.records[0].lose, 9999);
  ASSERT_TRUE(fs::exists(File("/reversi.dat")));
  EXPECT_EQ(std::get<RecordsRecord>(Stored("/reversi.dat")).records[0].lose, 9999);
}

TEST_F(HoldersTest, EveryNewWinClearsTheRegistration) {
  DataHolders h = Holders();
  AgainstComputer(h, 4, true);
  // The flag starts false, so it is raised by hand to make a change visible.
  h.Point().isRegisted = true;
  FinishMatch(h, FinalCountsFor(10, 54, true));
  AwardPoints(h);
  EXPECT_TRUE(h.Point().isRegisted) << "a loss changes nothing";
  FinishMatch(h, FinalCountsFor(54, 10, true));
  AwardPoints(h);
  EXPECT_FALSE(h.Point().isRegisted);
  // Only the win counted: the loss gave 0 and level 4 gives 40.
  EXPECT_EQ(h.Point().point, 40);
}

// --- PointData ----------------------------------------------------------------

TEST_F(HoldersTest, PointDataFields) {
  DataHolders h = Holders();
  PointData& p = h.Point();
  EXPECT_EQ(PointData::MAX_LEVEL, 12);
  EXPECT_EQ(PointData::MAX_POINT, 999999999999);
  EXPECT_EQ(p.point, 0);
  EXPECT_FALSE(p.isRegisted);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(p.aiPoints[i], 10 * (i + 1));
  EXPECT_EQ(p.leaderboardId, PointData::ConfiguredLeaderboards().main);
  EXPECT_NE(p.ConfiguredIds().main, p.ConfiguredIds().test);
  // AddPoint takes an index from 0, not a level: 11 is level 12 and adds 120. Indices 12 and -1
  // lie outside the table and are ignored, as are a loss and a draw.
  p.AddPoint(11, R::WIN);
  EXPECT_EQ(p.point, 120);
  p.AddPoint(11, R::LOSE);
  p.AddPoint(11, R::DRAW);
  p.AddPoint(12, R::WIN);
  p.AddPoint(-1, R::WIN);
  EXPECT_EQ(p.point, 120);
  EXPECT_FALSE(fs::exists(File("/point.dat"))) << "AddPoint does not save";
  EXPECT_TRUE(p.Save());
  EXPECT_EQ(std::get<std::int64_t>(Stored("/point.dat")), 120);
}

TEST_F(HoldersTest, SavingThroughTheAccessorsCreatesAndLoadsTheHolder) {
  // The stored values differ from the defaults, so a save that wrote a new holder without loading
  // the file first would destroy them and fail the comparisons below.
  OptionRecord stored;
  stored.isDecideTerms = true;
  RecordsRecord records;
  records.records[3] = {4, 5, 6};
  fs::create_directories(dir.Path() / "storage");
  test::WriteBytes(File("/option.dat"), nrbf::EncodeOption(stored).bytes);
  test::WriteBytes(File("/reversi.dat"), nrbf::EncodeRecords(records).bytes);
  test::WriteBytes(File("/point.dat"), nrbf::EncodePoint(77).bytes);
  DataHolders h = Holders();
  // No holder exists at this point, so each save has to create and load its own before writing.
  EXPECT_FALSE(h.HasOption());
  ASSERT_TRUE(h.SaveOptionData());
  ASSERT_TRUE(h.SaveRecordData());
  ASSERT_TRUE(h.SavePointData());
  EXPECT_TRUE(h.HasOption() && h.HasRecords() && h.HasPoint());
  EXPECT_EQ(std::get<OptionRecord>(Stored("/option.dat")), stored);
  EXPECT_EQ(std::get<RecordsRecord>(Stored("/reversi.dat")), records);
  EXPECT_EQ(std::get<std::int64_t>(Stored("/point.dat")), 77);
}

}  // namespace
}  // namespace reversi::data
