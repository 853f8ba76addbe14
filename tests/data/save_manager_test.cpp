// SaveManager: the storage folder and file names, loads with their defaults
// and migration, values brought into range, damaged files, and saves that
// create the folder, replace files whole and fail without harm.
#include "data/save_manager.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "data/file_io.h"
#include "data/folder_lock.h"
#include "data/nrbf.h"
#include "test_support.h"

namespace reversi::data {
namespace {

namespace fs = std::filesystem;
using Status = SaveManager::LoadReport::Status;

// Fixture that gives a test its own empty data folder, log and device language. Tests plant files
// with Put or PutSample, or save through a manager, and then compare loaded values, bytes on disk
// and log text. Manager() builds a new SaveManager over the same folder, which stands for a
// restart of the game: what the new one knows comes from the files. The log is shared by all
// managers of a test, so a test that looks at one step alone clears it first.
class SaveManagerTest : public ::testing::Test {
 protected:
  // The callback captures the fixture and reads deviceJapanese when it is called, so a test can
  // change the language after building the manager.
  SaveManager Manager() {
    return SaveManager(
        dir.Str(), [this] { return deviceJapanese; }, log);
  }
  // This and the paths below are spelled out by hand instead of coming from PathOf, so a renamed
  // file in SaveManager makes the tests fail.
  fs::path Storage() const { return dir.Path() / "storage"; }
  fs::path OptionPath() const { return Storage() / "option.dat"; }
  fs::path RecordPath() const { return Storage() / "reversi.dat"; }
  fs::path PointPath() const { return Storage() / "point.dat"; }
  void Put(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // The storage folder is not there until something creates it, and Put often runs before any
    // save.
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

// The version stays at its default, 2.0.0. With another version a load would migrate the record
// and replace the language set here. These values must also match the sample option-custom.dat.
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
  // Both the status and the defaults are checked, because a load that failed on a damaged file
  // would return the same defaults.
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
  // Three levels are missing here: a, b and storage.
  SaveManager m(
      dir.Str() + "/a/b", [] { return false; }, log);
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  EXPECT_TRUE(fs::is_regular_file(dir.Path() / "a/b/storage/option.dat"));
  EXPECT_EQ(m.LoadOptionData(), Custom());
}

TEST_F(SaveManagerTest, RoundTripsAndExactBytes) {
  SaveManager m = Manager();
  RecordsRecord r;
  // The three counts come from separate ranges and change with the level, {1, 100, 9999} for the
  // first and {2, 101, 9998} for the next, so a swapped field or element is noticed. All lie
  // within 0 to 9999; otherwise loading would alter them and log it.
  for (int i = 0; i < MAX_LEVEL; ++i) r.records[i] = {i + 1, 100 + i, 9999 - i};
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  ASSERT_TRUE(m.SaveRecordData(r));
  ASSERT_TRUE(m.SavePointData(MAX_POINT));
  EXPECT_EQ(m.LoadOptionData(), Custom());
  const RecordsRecord back = m.LoadRecordData();
  EXPECT_EQ(back, r);
  EXPECT_EQ(back.records[0], (LevelRecord{1, 100, 9999})) << "element 0 is level 1";
  EXPECT_EQ(m.LoadPointData(), MAX_POINT) << "the largest total reads back unchanged";
  // The file must hold exactly what the encoder produced, with nothing added around it.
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
  // Loading does not rewrite the file, so the second round finds version 1.0.0 again and migrates
  // it anew. The stored language is English, so the round with a Japanese device shows that it is
  // really replaced.
  for (bool japanese : {true, false}) {
    deviceJapanese = japanese;
    SaveManager m = Manager();
    SaveManager::LoadReport report;
    const OptionRecord o = m.LoadOptionData(&report);
    EXPECT_EQ(o.version, "2.0.0");
    EXPECT_EQ(o.isLanguageJapanese, japanese);
    // From here on the values are the stored ones: migration changes the version and the language
    // and leaves the other settings alone.
    EXPECT_FALSE(o.isBGMOff);
    EXPECT_TRUE(o.isSEOff);
    EXPECT_FALSE(o.isEffectOff);
    EXPECT_FALSE(o.isHintOff);
    EXPECT_EQ(o.angleNo, 2);
    EXPECT_TRUE(o.isDecideTerms);
    EXPECT_EQ(report.status, Status::LOADED);
    ASSERT_EQ(report.notes.size(), 1u);
    // The note holds the bare text; the log line puts the method's name in front of it.
    EXPECT_EQ(report.notes[0], std::string("version \"1.0.0\" migrated to \"2.0.0\"; language "
                                           "from the device: ") +
                                   (japanese ? "Japanese" : "English"));
  }
  EXPECT_EQ(test::ReadBytes(OptionPath()), stored) << "the file keeps the old version";
  EXPECT_TRUE(log.Contains("SaveManager.LoadOptionData: version \"1.0.0\" migrated"));
}

TEST_F(SaveManagerTest, TheCurrentVersionKeepsTheStoredLanguage) {
  PutSample(OptionPath(), "option-custom.dat");  // 2.0.0, English
  // The device language is set to the opposite of the stored one in both halves, so a load that
  // asked the device would fail here.
  deviceJapanese = true;
  EXPECT_FALSE(Manager().LoadOptionData().isLanguageJapanese);
  PutSample(OptionPath(), "option-default.dat");  // 2.0.0, Japanese
  deviceJapanese = false;
  EXPECT_TRUE(Manager().LoadOptionData().isLanguageJapanese);
}

TEST_F(SaveManagerTest, NullAndEmptyVersionsAreMigrated) {
  deviceJapanese = false;
  // Any version other than the current one is migrated, including no version, an empty one and one
  // with non-ASCII text.
  for (const char* sample :
       {"variants/option-null-version.dat", "variants/option-empty-version.dat",
        "variants/option-utf8-version.dat"}) {
    PutSample(OptionPath(), sample);
    const OptionRecord o = Manager().LoadOptionData();
    EXPECT_EQ(o.version, "2.0.0") << sample;
    EXPECT_FALSE(o.isVersionNull) << sample;
    EXPECT_FALSE(o.isLanguageJapanese) << sample;
  }
  // Null appears without quotes, which tells it apart in the log from a version whose text is
  // empty.
  EXPECT_TRUE(log.Contains("version null migrated to \"2.0.0\""));
}

// The second record is loaded before the first is changed, so a change that reached shared
// defaults would show in it.
TEST_F(SaveManagerTest, LoadOptionDataTwiceGivesSeparateRecords) {
  SaveManager m = Manager();
  OptionRecord a = m.LoadOptionData();
  const OptionRecord b = m.LoadOptionData();
  a.isBGMOff = true;
  EXPECT_FALSE(b.isBGMOff);
}

TEST_F(SaveManagerTest, CountsAndPointsAreBroughtIntoRange) {
  RecordsRecord r;
  // The encoder accepts counts outside the range, so Put can plant a file that SaveRecordData is
  // not involved in.
  r.records[0] = {123456, -5, 9999};
  r.records[11] = {10000, INT32_MIN, 0};
  Put(RecordPath(), nrbf::EncodeRecords(r).bytes);
  SaveManager m = Manager();
  SaveManager::LoadReport report;
  const RecordsRecord back = m.LoadRecordData(&report);
  EXPECT_EQ(back.records[0], (LevelRecord{9999, 0, 9999}));
  EXPECT_EQ(back.records[11], (LevelRecord{9999, 0, 0}));
  // One note for each value that was changed: 123456, -5, 10000 and INT32_MIN. The 9999 and the 0
  // are the ends of the range and pass without a note.
  EXPECT_EQ(report.notes.size(), 4u);
  EXPECT_TRUE(log.Contains(
      "SaveManager.LoadRecordData: records[0].win 123456 is outside 0-9999; using 9999"));
  EXPECT_TRUE(log.Contains(
      "SaveManager.LoadRecordData: records[11].lose -2147483648 is outside 0-9999; using 0"));

  // Pairs of stored and expected totals. -1 and MAX_POINT + 1 lie one step outside the range, and
  // MAX_POINT itself must come back unchanged.
  const std::pair<std::int64_t, std::int64_t> points[] = {{-1, 0},
                                                          {INT64_MIN, 0},
                                                          {INT64_MAX, MAX_POINT},
                                                          {MAX_POINT + 1, MAX_POINT},
                                                          {MAX_POINT, MAX_POINT}};
  // One manager serves all pairs: a load reads the file again and does not answer from an earlier
  // result.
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
  // Unlike a count, the angle is not pulled to the nearest limit: 7 stays 7 and does not become 2.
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
  // Names and bytes of the inputs. The name serves only to tell in a failure message which input
  // was used.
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
    // The stream header fills the 17 bytes 0x00 to 0x10 and a record type follows at 0x11, so the
    // id starts at 0x12. A sample must have at least 19 bytes for this index to exist. Whether the
    // changed bit makes the file unreadable is not assumed here; Decode decides that below.
    flipped[0x12] ^= 0x40;  // the library record's id
    inputs.push_back({"flipped " + f.filename().string(), flipped});
    auto noEnd = bytes;
    // An NRBF stream ends with a MessageEnd record of one byte, so dropping the last byte removes
    // just that record.
    noEnd.pop_back();
    inputs.push_back({"no end " + f.filename().string(), noEnd});
  }
  SaveManager m = Manager();
  for (const auto& [name, bytes] : inputs) {
    // The decoder is asked first and its answer sets what the manager must do, so the inputs need
    // no table of expected results.
    const nrbf::Decoded d = nrbf::Decode(bytes);
    for (const fs::path& path : {OptionPath(), RecordPath(), PointPath()}) {
      Put(path, bytes);
      // Without this, the log checks below could be met by lines from an earlier input.
      log.Clear();
      SaveManager::LoadReport report;
      SaveRoot loaded;
      // The index of the expected alternative in SaveRoot: 0 for options, 1 for records, 2 for
      // points.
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
      // The root may be looked at only after decoding succeeded, so d is tested first. A sound
      // point file planted as option.dat has index 2 where 0 is wanted, and therefore counts as a
      // failure.
      const bool proper = d && d.root->index() == kind;
      if (proper) {
        // Only the status is compared, since a load may rightly change the decoded value by
        // migrating it or bringing it into range.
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
  // This sample decodes without error; it is refused because of the kind of record it holds.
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
  // A decoding failure takes two lines: the shared load step names the file and the reason, then
  // the calling method says that the defaults are used. A file of the wrong kind puts all of this
  // in one line.
  ASSERT_EQ(lines.size(), 2u);
  // Offset 0x16 is where the class name starts: 17 header bytes, one byte for the record type and
  // four for the object id make 22.
  EXPECT_EQ(lines[0], "SaveManager.Load: " + PointPath().string() +
                          ": offset 0x16: system class 'System.Int32' is not a save-file class");
  EXPECT_EQ(lines[1], "SaveManager.LoadPointData: using the defaults");
}

TEST_F(SaveManagerTest, TheNextSaveReplacesADamagedFile) {
  PutSample(RecordPath(), "hostile/reversi-truncated-in-records.dat");
  SaveManager m = Manager();
  // The load falls back to the defaults, so the record saved below differs from them in one count
  // only.
  RecordsRecord r = m.LoadRecordData();
  r.records[2].win = 1;
  ASSERT_TRUE(m.SaveRecordData(r));
  // The failed load has logged its lines; they are cleared so that the check below concerns the
  // new file alone.
  log.Clear();
  EXPECT_EQ(m.LoadRecordData(), r);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveManagerTest, AFolderOrAHugeFileInPlaceOfTheFileGivesDefaults) {
  // This makes option.dat itself a folder, not just its parent.
  fs::create_directories(OptionPath());
  EXPECT_EQ(Manager().LoadOptionData(), OptionRecord{});
  EXPECT_TRUE(log.Contains("not a regular file"));
  // 10 * 1024 * 1024 is the 10485760 of the message, far above the limit of 64 KiB.
  std::vector<std::uint8_t> huge(10 * 1024 * 1024, 0x05);
  Put(RecordPath(), huge);
  EXPECT_EQ(Manager().LoadRecordData(), RecordsRecord{});
  EXPECT_TRUE(log.Contains("the file has 10485760 bytes, above the 65536-byte limit"));
}

TEST_F(SaveManagerTest, AStrayTemporaryFileIsIgnored) {
  SaveManager m = Manager();
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  // Looks like what an interrupted save leaves behind. It must neither be read in place of the
  // real file nor block the next save.
  Put(OptionPath().string() + ".tmp", {1, 2, 3});
  EXPECT_EQ(m.LoadOptionData(), Custom());
  ASSERT_TRUE(m.SaveOptionData(OptionRecord{}));  // and a save still replaces the file
  EXPECT_EQ(m.LoadOptionData(), OptionRecord{});
}

// Every save writes a temporary file of its own and leaves none behind.
TEST_F(SaveManagerTest, ASaveLeavesOnlyTheFile) {
  SaveManager m = Manager();
  // Three saves in a row, so a temporary file left by any of them would appear in the listing.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(m.SavePointData(i));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Storage())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"point.dat"});
}

// A save that cannot write leaves the old file whole and readable, logs the
// failure, and the next save tries again.
TEST_F(SaveManagerTest, ASaveThatCannotWriteLeavesTheOldFile) {
  SaveManager m = Manager();
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  const auto old = test::ReadBytes(OptionPath());

  // The file cannot be replaced: a folder with something in it took its place
  // after the load.
  fs::rename(OptionPath(), dir.Path() / "kept");
  // A rename cannot put a file over a folder, so the save gets as far as its last step and fails
  // there, with the temporary file already written.
  fs::create_directories(OptionPath() / "x");
  EXPECT_FALSE(m.SaveOptionData(OptionRecord{}));
  EXPECT_TRUE(
      log.Contains("SaveManager.Save: " + OptionPath().string() + " not saved: cannot rename"));
  EXPECT_TRUE(fs::is_directory(OptionPath() / "x"));
  // The obstacle has to go first, because the old file cannot be renamed onto a folder either.
  fs::remove_all(OptionPath());
  fs::rename(dir.Path() / "kept", OptionPath());
  EXPECT_EQ(fs::directory_iterator(Storage())->path(), OptionPath())
      << "the temporary file is removed";

  // The next save tries again.
  EXPECT_TRUE(m.SaveOptionData(OptionRecord{}));
  EXPECT_EQ(m.LoadOptionData(), OptionRecord{});
  // The bytes must differ from the old ones, which shows that the second save really reached the
  // disk.
  EXPECT_NE(test::ReadBytes(OptionPath()), old);
}

TEST_F(SaveManagerTest, ASaveThatCannotCreateTheFolderIsLogged) {
  Put(Storage(), {1});  // a file where the folder belongs
  SaveManager m = Manager();
  EXPECT_FALSE(m.SavePointData(5));
  EXPECT_TRUE(log.Contains("SaveManager.Save: cannot create the folder " + Storage().string()));
  // The failed save must not remove or change the file that stands in its way.
  EXPECT_EQ(test::ReadBytes(Storage()), std::vector<std::uint8_t>{1});
}

TEST_F(SaveManagerTest, AValueThatCannotBeEncodedIsNotSaved) {
  SaveManager m = Manager();
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  OptionRecord o;
  // 5000 bytes is above the 4096 that the encoder accepts for a version.
  o.version = std::string(5000, 'x');
  EXPECT_FALSE(m.SaveOptionData(o));
  EXPECT_TRUE(log.Contains("cannot encode"));
  // Encoding fails before the file is touched, so the earlier save is still there in full.
  EXPECT_EQ(m.LoadOptionData(), Custom());
}

TEST(FileIo, WriteAtomicallyReplacesWhole) {
  test::TempDir dir;
  const std::string path = dir.Str() + "/f.dat";
  EXPECT_EQ(WriteFileAtomically(path, std::vector<std::uint8_t>(1000, 7)), "");
  // The second write is shorter than the first. Written over the old file in place, it could leave
  // 998 old bytes behind; the file must hold exactly two.
  EXPECT_EQ(WriteFileAtomically(path, std::vector<std::uint8_t>{1, 2}), "");
  EXPECT_EQ(test::ReadBytes(path), (std::vector<std::uint8_t>{1, 2}));
  // A result of 0 from find means that the message begins with these words. The function does not
  // create a missing parent folder; SaveManager's saves do that before they write.
  EXPECT_EQ(WriteFileAtomically(dir.Str() + "/missing/f.dat", std::vector<std::uint8_t>{1})
                .find("cannot create"),
            0u);
  // The file has two bytes and the limit is one: the read is refused and does not return a
  // shortened content.
  const FileBytes read = ReadFileBounded(path, 1);
  EXPECT_FALSE(read);
  EXPECT_EQ(read.error, "the file has 2 bytes, above the 1-byte limit");
  EXPECT_EQ(ReadFileBounded(dir.Str() + "/none", 10).error.find("cannot open"), 0u);
}

// The disk is full: the temporary file is /dev/full. The error names it, the
// old file stays and the temporary file is removed.
TEST(FileIo, AFullDiskLeavesTheOldFile) {
  // The device exists on Linux but not on all systems with POSIX calls.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  test::TempDir dir;
  const std::string path = dir.Str() + "/f.dat";
  ASSERT_EQ(WriteFileAtomically(path, std::vector<std::uint8_t>{1, 2}), "");
  const std::string tmp = path + ".full.tmp";
  // A link with the temporary file's name leads to the device, so the open below yields a
  // descriptor on which writes fail with ENOSPC, without filling a real disk.
  fs::create_symlink("/dev/full", tmp);
  const int fd = ::open(tmp.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  // Calls the publishing step directly, since WriteFileAtomically chooses its own temporary file
  // and could not be pointed at the device.
  EXPECT_EQ(PublishTemporary(fd, tmp, path, std::vector<std::uint8_t>(100, 9)),
            "cannot write " + tmp + ": No space left on device");
  EXPECT_EQ(test::ReadBytes(path), (std::vector<std::uint8_t>{1, 2}));
  // symlink_status looks at the link itself and does not follow it to /dev/full. It is the link
  // that must be gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
}

// Many threads replacing one file at once: every read sees one whole file.
TEST(FileIo, ConcurrentWritersNeverPublishAPartialFile) {
  test::TempDir dir;
  const std::string path = dir.Str() + "/f.dat";
  // The two contents differ in both length and letter, so a shortened file or a mix of the two
  // equals neither.
  const std::vector<std::uint8_t> a(4000, 'a'), b(3000, 'b');
  // The file must exist before the reading starts, or an early read could find it missing.
  ASSERT_EQ(WriteFileAtomically(path, a), "");
  std::vector<std::thread> writers;
  std::atomic<int> errors{0};
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by value because the loop goes on changing it. The rest is
    // captured by reference and must outlive the threads, which are joined further down.
    writers.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        // Threads 1 and 3 write a, threads 0 and 2 write b. The counter is atomic because all four
        // may raise it at once.
        if (!WriteFileAtomically(path, t % 2 ? a : b).empty()) ++errors;
      }
    });
  }
  for (int i = 0; i < 200; ++i) {
    // The limit of 10000 is above both sizes, so a refused read would be a real error.
    const FileBytes read = ReadFileBounded(path, 10000);
    ASSERT_TRUE(read) << read.error;
    EXPECT_TRUE(*read.bytes == a || *read.bytes == b) << read.bytes->size() << " bytes";
  }
  // Joined before the last checks: a writer still at work could add an error or have its temporary
  // file in the folder.
  for (auto& w : writers) w.join();
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1);
}

TEST(FileIo, ReadsTellMissingUnreadableAndTooLarge) {
  using Failure = FileBytes::Failure;
  test::TempDir dir;
  const std::string fifo = dir.Str() + "/fifo";
  // Opening a FIFO for reading normally waits until some process opens it for writing, and none
  // does here; a read that waited would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(dir.Path() / "folder");
  // 11 and 10 bytes lie on both sides of the limit used below: a file of exactly the limit is
  // still read.
  test::WriteBytes(dir.Path() / "big", std::vector<std::uint8_t>(11, 0));
  test::WriteBytes(dir.Path() / "ok", std::vector<std::uint8_t>(10, 0));
  const struct {
    std::string name;
    Failure failure;
    std::string error;
  } cases[] = {
      {"none", Failure::MISSING, "cannot open: No such file or directory"},
      {"fifo", Failure::UNREADABLE, "not a regular file"},  // and no wait for a writer
      {"folder", Failure::UNREADABLE, "a folder, not a regular file"},
      {"big", Failure::TOO_LARGE, "the file has 11 bytes, above the 10-byte limit"},
      {"ok", Failure::NONE, ""},
  };
  for (const auto& c : cases) {
    const FileBytes read = ReadFileBounded(dir.Str() + "/" + c.name, 10);
    EXPECT_EQ(read.failure, c.failure) << c.name;
    EXPECT_EQ(read.error, c.error) << c.name;
    // The conversion to bool must agree with the failure field, so callers may test either.
    EXPECT_EQ(static_cast<bool>(read), c.failure == Failure::NONE) << c.name;
  }
}

}  // namespace
}  // namespace reversi::data

namespace reversi::data {
namespace {

// A file that is there but cannot be read gives the defaults in memory and is
// never overwritten; the save says why it refused.
TEST_F(SaveManagerTest, AnUnreadableFileIsNeverOverwritten) {
  for (const auto& c : test::UnreadableFiles()) {
    // Starts each case from an empty folder; otherwise point.dat and the unreadable file of the
    // previous case would still be there.
    fs::remove_all(Storage());
    fs::create_directories(Storage());
    c.make(OptionPath());
    log.Clear();
    SaveManager m = Manager();
    SaveManager::LoadReport report;
    EXPECT_EQ(m.LoadOptionData(&report), OptionRecord{}) << c.name;
    EXPECT_EQ(report.status, Status::UNREADABLE) << c.name;
    EXPECT_TRUE(log.Contains("it will not be overwritten")) << c.name;
    // The load before it matters: it met the unreadable file, and the refusal must hold although
    // the new record itself is sound.
    EXPECT_FALSE(m.SaveOptionData(Custom())) << c.name;
    EXPECT_TRUE(log.Contains("SaveManager.Save: " + OptionPath().string() +
                             " not saved: the file is there but could not be read ("))
        << c.name;
    // The three conditions together would mean that a readable file with content has taken the
    // place. The test for a regular file comes first because file_size throws for a folder.
    EXPECT_FALSE(fs::is_regular_file(OptionPath()) && fs::file_size(OptionPath()) != 0 &&
                 ::access(OptionPath().c_str(), R_OK) == 0)
        << c.name << ": replaced";
    // Setting aside a copy is for files that were read and found damaged. An unreadable one stays
    // where it is.
    EXPECT_FALSE(fs::exists(OptionPath().string() + SaveManager::DAMAGED_SUFFIX)) << c.name;
    // The refusal concerns one file; it does not stop the manager from saving the others.
    EXPECT_TRUE(m.SavePointData(3)) << "the other files still save";
  }
}

// A damaged file gives the defaults; the first save keeps it beside the new
// file as FILE.damaged, and a later damaged file replaces that copy.
TEST_F(SaveManagerTest, ADamagedFileIsKeptBeforeTheFirstSave) {
  const fs::path kept = OptionPath().string() + SaveManager::DAMAGED_SUFFIX;
  // The two contents differ, so the second round shows that the newer damaged file replaces the
  // copy kept in the first.
  const std::vector<std::uint8_t> damaged[] = {{0, 1, 2}, {9, 9, 9, 9}};
  for (const auto& bytes : damaged) {
    Put(OptionPath(), bytes);
    // A new manager for each round, as after a restart, so nothing remembered from the previous
    // round's good saves plays a part.
    SaveManager m = Manager();
    SaveManager::LoadReport report;
    EXPECT_EQ(m.LoadOptionData(&report), OptionRecord{});
    EXPECT_EQ(report.status, Status::FAILED);
    EXPECT_EQ(test::ReadBytes(OptionPath()), bytes) << "loading changes nothing";
    ASSERT_TRUE(m.SaveOptionData(Custom()));
    EXPECT_EQ(test::ReadBytes(kept), bytes);
    EXPECT_EQ(m.LoadOptionData(), Custom());
    EXPECT_TRUE(log.Contains("is kept as " + kept.string()));
    // By now option.dat holds a good record. If this save moved it aside as well, the copy of the
    // damaged file would be lost.
    ASSERT_TRUE(m.SaveOptionData(OptionRecord{}));
    EXPECT_EQ(test::ReadBytes(kept), bytes) << "a good file is never moved aside";
  }
  // A file of another kind counts as damaged too.
  PutSample(OptionPath(), "reversi-custom.dat");
  SaveManager m = Manager();
  m.LoadOptionData();
  ASSERT_TRUE(m.SaveOptionData(Custom()));
  // The whole records file must survive in the copy, since it is sound data that merely has the
  // wrong name.
  EXPECT_EQ(test::ReadBytes(kept), test::ReadBytes(test::NrbfDir() / "reversi-custom.dat"));
}

TEST_F(SaveManagerTest, DisabledSavingWritesNothing) {
  SaveManager m = Manager();
  // The text given here is repeated in the log as the reason for each refused save.
  m.DisableSaving("another game holds the folder");
  EXPECT_FALSE(m.SavePointData(5));
  EXPECT_TRUE(log.Contains("SaveManager.Save: " + PointPath().string() +
                           " not saved: another game holds the folder"));
  EXPECT_FALSE(fs::exists(PointPath()));
}

TEST(FolderLock, OneHolderAtATime) {
  test::TempDir dir;
  const std::string storage = dir.Str() + "/storage";
  // Held in an optional so that reset() can release it before the scope ends. The storage folder
  // does not exist yet, so taking the lock must also work on a first start.
  std::optional<FolderLock> first(std::in_place, storage, std::chrono::milliseconds(0));
  ASSERT_TRUE(first->Held()) << first->Error();
  // Both locks belong to one process, so they must exclude each other there too; POSIX record
  // locks taken with fcntl would not. The first one stays held throughout, so the 20 ms cannot
  // help.
  const FolderLock second(storage, std::chrono::milliseconds(20));
  EXPECT_FALSE(second.Held());
  EXPECT_EQ(second.Error(),
            "another program (a running game or a command) is using the data "
            "folder " +
                storage);
  // Destroying the holder gives the folder free, and the next lock succeeds at once.
  first.reset();
  const FolderLock third(storage, std::chrono::milliseconds(0));
  EXPECT_TRUE(third.Held());
}

// Taking the lock removes what killed writers left: their temporary files,
// of any size; nothing else.
TEST(FolderLock, TakingItRemovesStaleTemporaryFiles) {
  test::TempDir dir;
  const fs::path storage = dir.Path() / "storage";
  fs::create_directories(storage);
  // Temporary files are known by their names: a save file's name, then ".tmp" directly or after
  // three numbers joined by dashes.
  const std::string stale[] = {"option.dat.tmp", "option.dat.12-0-5.tmp", "point.dat.7-1-2.tmp",
                               "reversi.dat.1-2-3.tmp"};
  // These must survive: a save, a kept damaged copy, two .tmp names that do not start with one of
  // our save files, and the lock file, whose presence alone does not mean that the folder is in
  // use.
  const std::string kept[] = {"option.dat", "option.dat.damaged", "notes.tmp", "other.dat.1.tmp",
                              "reversi.lock"};
  for (const auto& name : stale) test::WriteBytes(storage / name, {});
  // Written again after the loop so that one stale file has content while the others are empty;
  // the size must not matter.
  test::WriteBytes(storage / "reversi.dat.1-2-3.tmp", {1, 2, 3});
  for (const auto& name : kept) test::WriteBytes(storage / name, {1});
  const FolderLock lock(storage.string(), std::chrono::milliseconds(0));
  ASSERT_TRUE(lock.Held());
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(storage)) {
    names.insert(entry.path().filename().string());
  }
  // Compared as sets because a folder listing comes in no fixed order. Equality covers both sides:
  // the stale files are gone and nothing else is missing or new.
  EXPECT_EQ(names, std::set<std::string>(std::begin(kept), std::end(kept)));
}

}  // namespace
}  // namespace reversi::data
