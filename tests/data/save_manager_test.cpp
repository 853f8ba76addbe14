// SaveManager: the storage folder and file names, loads with their defaults
// and migration, values brought into range, damaged files, and saves that
// create the folder, replace files whole and fail without harm.
#include "data/save_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "data/file_io.h"
#include "data/nrbf.h"
#include "test_support.h"

namespace reversi::data {
namespace {

namespace fs = std::filesystem;
using Status = SaveManager::LoadReport::Status;

class SaveManagerTest : public ::testing::Test {
 protected:
  SaveManager Manager() {
    return SaveManager(
        dir.Str(), [this] { return deviceJapanese; }, log);
  }
  fs::path Storage() const { return dir.Path() / "storage"; }
  fs::path OptionPath() const { return Storage() / "option.dat"; }
  fs::path RecordPath() const { return Storage() / "reversi.dat"; }
  fs::path PointPath() const { return Storage() / "point.dat"; }
  void Put(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    test::WriteBytes(path, bytes);
  }
  void PutSample(const fs::path& path, const std::string& sample) {
    Put(path, test::ReadBytes(test::NrbfDir() / sample));
  }

  test::TempDir dir;
  MemoryLog log;
  bool deviceJapanese = false;
};

OptionRecord Custom() {
  OptionRecord o;
  o.isBGMOff = true;
  o.isEffectOff = true;
  o.isHintOff = false;
  o.angleNo = 0;
  o.isDecideTerms = true;
  o.isLanguageJapanese = false;
  return o;
}

TEST_F(SaveManagerTest, StoragePathAndFileNames) {
  SaveManager m = Manager();
  EXPECT_EQ(m.StoragePath(), dir.Str() + "/storage");
  EXPECT_EQ(m.PathOf(SaveManager::OPTION_FILE), dir.Str() + "/storage/option.dat");
  EXPECT_EQ(m.PathOf(SaveManager::RECORD_FILE), dir.Str() + "/storage/reversi.dat");
  EXPECT_EQ(m.PathOf(SaveManager::POINT_FILE), dir.Str() + "/storage/point.dat");
}

TEST_F(SaveManagerTest, FirstStartGivesDefaultsAndTheFirstSaveCreatesTheFolder) {
  SaveManager m = Manager();
  SaveManager::LoadReport report;
  EXPECT_EQ(m.LoadOptionData(&report), OptionRecord{});
  EXPECT_EQ(report.status, Status::MISSING);
  EXPECT_EQ(m.LoadRecordData(), RecordsRecord{});
  EXPECT_EQ(m.LoadPointData(), 0);
  EXPECT_FALSE(fs::exists(Storage())) << "loading writes nothing";
  EXPECT_TRUE(log.Lines().empty()) << "a missing file is not a failure";
  ASSERT_TRUE(m.SavePointData(10));
  EXPECT_TRUE(fs::is_directory(Storage()));
  EXPECT_EQ(m.LoadPointData(), 10);
}

TEST_F(SaveManagerTest, SaveIntoAMissingDataDirCreatesIt) {
  SaveManager m(
      dir.Str() + "/a/b", [] { return false; }, log);
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  EXPECT_TRUE(fs::is_regular_file(dir.Path() / "a/b/storage/option.dat"));
  EXPECT_EQ(m.LoadOptionData(), Custom());
}

TEST_F(SaveManagerTest, RoundTripsAndExactBytes) {
  SaveManager m = Manager();
  RecordsRecord r;
  for (int i = 0; i < MAX_LEVEL; ++i) r.records[i] = {i + 1, 100 + i, 9999 - i};
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  ASSERT_TRUE(m.SaveRecordData(r));
  ASSERT_TRUE(m.SavePointData(MAX_POINT));
  EXPECT_EQ(m.LoadOptionData(), Custom());
  const RecordsRecord back = m.LoadRecordData();
  EXPECT_EQ(back, r);
  EXPECT_EQ(back.records[0], (Record{1, 100, 9999})) << "element 0 is level 1";
  EXPECT_EQ(m.LoadPointData(), MAX_POINT) << "the largest total reads back unchanged";
  EXPECT_EQ(test::ReadBytes(OptionPath()), nrbf::EncodeOption(Custom()).bytes);
  EXPECT_EQ(test::ReadBytes(RecordPath()), nrbf::EncodeRecords(r).bytes);
  EXPECT_EQ(test::ReadBytes(PointPath()), nrbf::EncodePoint(MAX_POINT).bytes);
  EXPECT_FALSE(fs::exists(OptionPath().string() + ".tmp"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveManagerTest, TheGoldenFilesLoad) {
  PutSample(OptionPath(), "option-custom.dat");
  PutSample(RecordPath(), "reversi-default.dat");
  PutSample(PointPath(), "point-999999999999.dat");
  SaveManager m = Manager();
  OptionRecord expected = Custom();
  EXPECT_EQ(m.LoadOptionData(), expected);
  EXPECT_EQ(m.LoadRecordData(), RecordsRecord{});
  EXPECT_EQ(m.LoadPointData(), 999999999999);
}

TEST_F(SaveManagerTest, AnotherVersionTakesTheDeviceLanguage) {
  // option-v1.0.0.dat: version 1.0.0, isSEOff, angleNo 2, terms accepted, English.
  PutSample(OptionPath(), "option-v1.0.0.dat");
  const auto stored = test::ReadBytes(OptionPath());
  for (bool japanese : {true, false}) {
    deviceJapanese = japanese;
    SaveManager m = Manager();
    SaveManager::LoadReport report;
    const OptionRecord o = m.LoadOptionData(&report);
    EXPECT_EQ(o.version, "2.0.0");
    EXPECT_EQ(o.isLanguageJapanese, japanese);
    EXPECT_FALSE(o.isBGMOff);
    EXPECT_TRUE(o.isSEOff);
    EXPECT_FALSE(o.isEffectOff);
    EXPECT_FALSE(o.isHintOff);
    EXPECT_EQ(o.angleNo, 2);
    EXPECT_TRUE(o.isDecideTerms);
    EXPECT_EQ(report.status, Status::LOADED);
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_EQ(report.notes[0], std::string("version \"1.0.0\" migrated to \"2.0.0\"; language "
                                           "from the device: ") +
                                   (japanese ? "Japanese" : "English"));
  }
  EXPECT_EQ(test::ReadBytes(OptionPath()), stored) << "the file keeps the old version";
  EXPECT_TRUE(log.Contains("SaveManager.LoadOptionData: version \"1.0.0\" migrated"));
}

TEST_F(SaveManagerTest, TheCurrentVersionKeepsTheStoredLanguage) {
  PutSample(OptionPath(), "option-custom.dat");  // 2.0.0, English
  deviceJapanese = true;
  EXPECT_FALSE(Manager().LoadOptionData().isLanguageJapanese);
  PutSample(OptionPath(), "option-default.dat");  // 2.0.0, Japanese
  deviceJapanese = false;
  EXPECT_TRUE(Manager().LoadOptionData().isLanguageJapanese);
}

TEST_F(SaveManagerTest, NullAndEmptyVersionsAreMigrated) {
  deviceJapanese = false;
  for (const char* sample :
       {"variants/option-null-version.dat", "variants/option-empty-version.dat",
        "variants/option-utf8-version.dat"}) {
    PutSample(OptionPath(), sample);
    const OptionRecord o = Manager().LoadOptionData();
    EXPECT_EQ(o.version, "2.0.0") << sample;
    EXPECT_FALSE(o.isVersionNull) << sample;
    EXPECT_FALSE(o.isLanguageJapanese) << sample;
  }
  EXPECT_TRUE(log.Contains("version null migrated to \"2.0.0\""));
}

TEST_F(SaveManagerTest, LoadOptionDataTwiceGivesSeparateRecords) {
  SaveManager m = Manager();
  OptionRecord a = m.LoadOptionData();
  const OptionRecord b = m.LoadOptionData();
  a.isBGMOff = true;
  EXPECT_FALSE(b.isBGMOff);
}

TEST_F(SaveManagerTest, CountsAndPointsAreBroughtIntoRange) {
  RecordsRecord r;
  r.records[0] = {123456, -5, 9999};
  r.records[11] = {10000, INT32_MIN, 0};
  Put(RecordPath(), nrbf::EncodeRecords(r).bytes);
  SaveManager m = Manager();
  SaveManager::LoadReport report;
  const RecordsRecord back = m.LoadRecordData(&report);
  EXPECT_EQ(back.records[0], (Record{9999, 0, 9999}));
  EXPECT_EQ(back.records[11], (Record{9999, 0, 0}));
  EXPECT_EQ(report.notes.size(), 4u);
  EXPECT_TRUE(log.Contains(
      "SaveManager.LoadRecordData: records[0].win 123456 is outside 0-9999; using 9999"));
  EXPECT_TRUE(log.Contains(
      "SaveManager.LoadRecordData: records[11].lose -2147483648 is outside 0-9999; using 0"));

  const std::pair<std::int64_t, std::int64_t> points[] = {{-1, 0},
                                                          {INT64_MIN, 0},
                                                          {INT64_MAX, MAX_POINT},
                                                          {MAX_POINT + 1, MAX_POINT},
                                                          {MAX_POINT, MAX_POINT}};
  for (const auto& [stored, loaded] : points) {
    Put(PointPath(), nrbf::EncodePoint(stored).bytes);
    EXPECT_EQ(m.LoadPointData(), loaded) << stored;
  }
  EXPECT_TRUE(log.Contains(
      "SaveManager.LoadPointData: point 9223372036854775807 is outside 0-999999999999; using "
      "999999999999"));
}

TEST_F(SaveManagerTest, AnAngleOutsideItsRangeIsKeptAndLogged) {
  OptionRecord o;
  o.angleNo = 7;
  Put(OptionPath(), nrbf::EncodeOption(o).bytes);
  EXPECT_EQ(Manager().LoadOptionData().angleNo, 7);
  EXPECT_TRUE(
      log.Contains("SaveManager.LoadOptionData: angleNo 7 is outside 0-2; kept, and shown as the "
                   "0-degree view"));
}

// Every hostile sample, and damaged copies of the golden files, as each of the
// three files: the kind's defaults and a log line, or (when the file is a
// proper record of that kind) its value; the file itself is left as it is.
TEST_F(SaveManagerTest, DamagedFilesOfEachKindGiveDefaults) {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> inputs;
  for (const auto& f : test::FilesIn(test::NrbfDir() / "hostile", ".dat")) {
    inputs.push_back({f.filename().string(), test::ReadBytes(f)});
  }
  for (const auto& f : test::FilesIn(test::NrbfDir(), ".dat")) {
    const auto bytes = test::ReadBytes(f);
    inputs.push_back({"empty", {}});
    inputs.push_back({"half of " + f.filename().string(),
                      {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)}});
    auto flipped = bytes;
    flipped[0x12] ^= 0x40;  // the library record's id
    inputs.push_back({"flipped " + f.filename().string(), flipped});
    auto noEnd = bytes;
    noEnd.pop_back();
    inputs.push_back({"no end " + f.filename().string(), noEnd});
  }
  SaveManager m = Manager();
  for (const auto& [name, bytes] : inputs) {
    const nrbf::Decoded d = nrbf::Decode(bytes);
    for (const fs::path& path : {OptionPath(), RecordPath(), PointPath()}) {
      Put(path, bytes);
      log.Clear();
      SaveManager::LoadReport report;
      SaveRoot loaded;
      std::size_t kind = 0;
      if (path == OptionPath()) {
        loaded = m.LoadOptionData(&report);
      } else if (path == RecordPath()) {
        loaded = m.LoadRecordData(&report);
        kind = 1;
      } else {
        loaded = m.LoadPointData(&report);
        kind = 2;
      }
      const bool proper = d && d.root->index() == kind;
      if (proper) {
        EXPECT_EQ(report.status, Status::LOADED) << name << " as " << path.filename();
      } else {
        EXPECT_EQ(report.status, Status::FAILED) << name << " as " << path.filename();
        EXPECT_FALSE(report.error.empty());
        const SaveRoot defaults = kind == 0   ? SaveRoot{OptionRecord{}}
                                  : kind == 1 ? SaveRoot{RecordsRecord{}}
                                              : SaveRoot{std::int64_t{0}};
        EXPECT_EQ(loaded, defaults) << name << " as " << path.filename();
        EXPECT_TRUE(log.Contains(path.string())) << name << " as " << path.filename();
        EXPECT_TRUE(log.Contains("using the defaults")) << name << " as " << path.filename();
      }
      EXPECT_EQ(test::ReadBytes(path), bytes) << "the damaged file stays until the next save";
    }
  }
}

TEST_F(SaveManagerTest, AFileOfAnotherKindIsLoggedAndGivesDefaults) {
  PutSample(OptionPath(), "reversi-custom.dat");
  SaveManager::LoadReport report;
  EXPECT_EQ(Manager().LoadOptionData(&report), OptionRecord{});
  EXPECT_EQ(report.error, "the file holds a records record, not an options record");
  EXPECT_EQ(log.Texts().back(), "SaveManager.LoadOptionData: " + OptionPath().string() +
                                    ": the file holds a records record, not an options "
                                    "record; using the defaults");
}

TEST_F(SaveManagerTest, ADecodingFailureIsLoggedWithItsReason) {
  PutSample(PointPath(), "hostile/point-int32.dat");
  EXPECT_EQ(Manager().LoadPointData(), 0);
  const auto lines = log.Texts();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "SaveManager.Load: " + PointPath().string() +
                          ": offset 0x16: system class 'System.Int32' is not a save-file class");
  EXPECT_EQ(lines[1], "SaveManager.LoadPointData: using the defaults");
}

TEST_F(SaveManagerTest, TheNextSaveReplacesADamagedFile) {
  PutSample(RecordPath(), "hostile/reversi-truncated-in-records.dat");
  SaveManager m = Manager();
  RecordsRecord r = m.LoadRecordData();
  r.records[2].win = 1;
  ASSERT_TRUE(m.SaveRecordData(r));
  log.Clear();
  EXPECT_EQ(m.LoadRecordData(), r);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveManagerTest, AFolderOrAHugeFileInPlaceOfTheFileGivesDefaults) {
  fs::create_directories(OptionPath());
  EXPECT_EQ(Manager().LoadOptionData(), OptionRecord{});
  EXPECT_TRUE(log.Contains("not a regular file"));
  std::vector<std::uint8_t> huge(10 * 1024 * 1024, 0x05);
  Put(RecordPath(), huge);
  EXPECT_EQ(Manager().LoadRecordData(), RecordsRecord{});
  EXPECT_TRUE(log.Contains("the file has 10485760 bytes, above the 65536-byte limit"));
}

TEST_F(SaveManagerTest, AStrayTemporaryFileIsIgnored) {
  SaveManager m = Manager();
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  Put(OptionPath().string() + ".tmp", {1, 2, 3});
  EXPECT_EQ(m.LoadOptionData(), Custom());
  ASSERT_TRUE(m.SaveOptionData(OptionRecord{}));  // and a save overwrites it
  EXPECT_EQ(m.LoadOptionData(), OptionRecord{});
  EXPECT_FALSE(fs::exists(OptionPath().string() + ".tmp"));
}

// A save that cannot write leaves the old file whole and readable, logs the
// failure, and the next save tries again.
TEST_F(SaveManagerTest, ASaveThatCannotWriteLeavesTheOldFile) {
  SaveManager m = Manager();
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  const auto old = test::ReadBytes(OptionPath());
  const std::string tmp = OptionPath().string() + ".tmp";

  // The temporary file cannot be created.
  fs::create_directory(tmp);
  EXPECT_FALSE(m.SaveOptionData(OptionRecord{}));
  EXPECT_TRUE(
      log.Contains("SaveManager.Save: " + OptionPath().string() + " not saved: cannot create"));
  EXPECT_EQ(test::ReadBytes(OptionPath()), old);
  EXPECT_EQ(m.LoadOptionData(), Custom());
  fs::remove(tmp);

  // The disk is full: the temporary file is /dev/full.
  if (fs::exists("/dev/full")) {
    log.Clear();
    fs::create_symlink("/dev/full", tmp);
    EXPECT_FALSE(m.SaveOptionData(OptionRecord{}));
    EXPECT_TRUE(log.Contains("cannot write " + tmp + ": No space left on device"))
        << (log.Texts().empty() ? "" : log.Texts().back());
    EXPECT_EQ(test::ReadBytes(OptionPath()), old);
    EXPECT_EQ(m.LoadOptionData(), Custom());
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp))) << "the temporary file is removed";
  }

  // The next save tries again.
  EXPECT_TRUE(m.SaveOptionData(OptionRecord{}));
  EXPECT_EQ(m.LoadOptionData(), OptionRecord{});
}

TEST_F(SaveManagerTest, ASaveThatCannotCreateTheFolderIsLogged) {
  Put(Storage(), {1});  // a file where the folder belongs
  SaveManager m = Manager();
  EXPECT_FALSE(m.SavePointData(5));
  EXPECT_TRUE(log.Contains("SaveManager.Save: cannot create the folder " + Storage().string()));
  EXPECT_EQ(test::ReadBytes(Storage()), std::vector<std::uint8_t>{1});
}

TEST_F(SaveManagerTest, AValueThatCannotBeEncodedIsNotSaved) {
  SaveManager m = Manager();
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  OptionRecord o;
  o.version = std::string(5000, 'x');
  EXPECT_FALSE(m.SaveOptionData(o));
  EXPECT_TRUE(log.Contains("cannot encode"));
  EXPECT_EQ(m.LoadOptionData(), Custom());
}

TEST(FileIo, WriteAtomicallyReplacesWhole) {
  test::TempDir dir;
  const std::string path = dir.Str() + "/f.dat";
  EXPECT_EQ(WriteFileAtomically(path, std::vector<std::uint8_t>(1000, 7)), "");
  EXPECT_EQ(WriteFileAtomically(path, std::vector<std::uint8_t>{1, 2}), "");
  EXPECT_EQ(test::ReadBytes(path), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(WriteFileAtomically(dir.Str() + "/missing/f.dat", std::vector<std::uint8_t>{1})
                .find("cannot create"),
            0u);
  const FileBytes read = ReadFileBounded(path, 1);
  EXPECT_FALSE(read);
  EXPECT_EQ(read.error, "the file has 2 bytes, above the 1-byte limit");
  EXPECT_EQ(ReadFileBounded(dir.Str() + "/none", 10).error.find("cannot open"), 0u);
}

}  // namespace
}  // namespace reversi::data
