// Round trips through the Mono peer (tools/nrbf-peer): every file our writer
// produces is read by .NET's BinaryFormatter with the same values, and our
// reader reads what the peer writes, in both of its type styles and with
// another library name.
#include <gtest/gtest.h>

#include <random>

#include "data/nrbf.h"
#include "data/save_manager.h"
#include "test_support.h"

namespace reversi::data {
namespace {

using test::Quote;

using test::Show;

// Fixture for both directions of the round trip. ExpectPeerReads encodes a value with our writer,
// stores it in a new file and compares the values that the peer reports for it as JSON; OursRead
// has the peer write the file and decodes it here. Both run the peer as a separate command and
// number their files from one shared counter, so a later step of a test does not reuse an earlier
// file. When the peer fails, the helpers record the failure and hand back a marker value, so the
// calling test goes on.
class PeerTest : public ::testing::Test {
 protected:
  std::string Peer() const { return Quote(test::PeerScript().string()); }

  // The peer's reading of a file, as our values.
  SaveRoot PeerRead(const std::filesystem::path& file) {
    const test::CommandResult r = test::Run(Peer() + " read " + Quote(file.string()));
    if (r.status != 0) {
      // ADD_FAILURE marks the test as failed but does not leave the function, so a value must
      // still be returned. Status 127 is what a POSIX shell gives for a command it cannot find,
      // hence the hint about mono.
      ADD_FAILURE() << "peer read " << file << " exited " << r.status << ": " << r.err
                    << (r.status == 127 ? " (is mono installed? ./test.sh installs it)" : "");
      // The cast picks the point alternative of SaveRoot. No test here uses -999 as a value, so
      // the caller's comparison fails too.
      return std::int64_t{-999};
    }
    const auto json = nlohmann::json::parse(r.out);
    return test::FromPeerJson(json);
  }

  // Our writer -> file -> peer.
  void ExpectPeerReads(const SaveRoot& root) {
    const nrbf::Encoded e = nrbf::Encode(root);
    // ASSERT_TRUE leaves only this helper, not the test that called it; the test continues with
    // its next value.
    ASSERT_TRUE(e) << e.error;
    const auto file = dir.Path() / ("ours-" + std::to_string(count++) + ".dat");
    test::WriteBytes(file, e.bytes);
    EXPECT_EQ(PeerRead(file), root) << Show(root);
  }

  // Peer writes with `arguments` -> our reader.
  SaveRoot OursRead(const std::string& options, const std::string& command,
                    const std::string& arguments) {
    const auto file = dir.Path() / ("peer-" + std::to_string(count++) + ".dat");
    // Options stand before the command, then the file, then the arguments. Options and arguments
    // go in unquoted, because one string may hold several of them, as in "1:1,2,3 3:5,1,0".
    const test::CommandResult r = test::Run(Peer() + " " + options + " " + command + " " +
                                            Quote(file.string()) + " " + arguments);
    if (r.status != 0) {
      ADD_FAILURE() << command << " " << arguments << " exited " << r.status << ": " << r.err;
      return std::int64_t{-999};
    }
    const nrbf::Decoded d = nrbf::Decode(test::ReadBytes(file));
    if (!d) {
      ADD_FAILURE() << command << " " << arguments << ": " << d.error;
      return std::int64_t{-999};
    }
    return *d.root;
  }

  test::TempDir dir;
  int count = 0;
};

// The flags alternate between true and false in the order they are set, so two neighbours that
// swap places in a file are noticed. The argument string in WeReadThePeersOptionFiles spells out
// the same values; change both together.
OptionRecord CustomOption() {
  OptionRecord o;
  o.version = "1.0.0";
  o.isBGMOff = true;
  o.isSEOff = false;
  o.isEffectOff = true;
  o.isHintOff = false;
  o.angleNo = 2;
  o.isDecideTerms = true;
  o.isLanguageJapanese = false;
  return o;
}

TEST_F(PeerTest, PeerReadsOurOptionFiles) {
  ExpectPeerReads(OptionRecord{});
  ExpectPeerReads(CustomOption());
  OptionRecord o;
  // The empty text has length 0. In the second one ベータ is three characters but nine UTF-8 bytes,
  // so the stored length must be 15, counted in bytes.
  for (const char* v : {"", "2.0.0-ベータ", "0.9"}) {
    o.version = v;
    ExpectPeerReads(o);
  }
  // Lengths are stored seven bits at a time, low bits first: 4096 is 32 * 128 + 0, which gives the
  // bytes 0x80 0x20.
  o.version = std::string(4096, 'v');  // the longest we write: a 2-byte length
  o.angleNo = -7;
  ExpectPeerReads(o);
  // Drops the 4096 letters left from the step before, so that the null version carries no text
  // beside its flag.
  o.version.clear();
  o.isVersionNull = true;
  o.angleNo = INT32_MAX;
  ExpectPeerReads(o);
}

TEST_F(PeerTest, PeerReadsOurRecordFiles) {
  ExpectPeerReads(RecordsRecord{});
  // A fixed seed: std::mt19937 gives the same numbers on each run, so a failure can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 3; ++round) {
    RecordsRecord r;
    for (LevelRecord& c : r.records) {
      // The first count takes any 32-bit pattern, negative ones included, the second stays within
      // 0 to 9999 and the third within -99 to 0. The writer must store them unchanged; bringing
      // them into range is left to SaveManager's loads.
      c = {static_cast<std::int32_t>(random()), static_cast<std::int32_t>(random() % 10000),
           -static_cast<std::int32_t>(random() % 100)};
    }
    ExpectPeerReads(r);
  }
  RecordsRecord extremes;
  extremes.records[0] = {INT32_MIN, INT32_MAX, 0};
  extremes.records[11] = {9999, 9999, 9999};
  ExpectPeerReads(extremes);
}

TEST_F(PeerTest, PeerReadsOurPointFiles) {
  // Negative totals and totals above MAX_POINT are included because Encode writes the number as
  // given and applies no limit.
  for (std::int64_t p :
       {std::int64_t{0}, std::int64_t{50}, MAX_POINT, INT64_MAX, INT64_MIN, std::int64_t{-1}}) {
    ExpectPeerReads(p);
  }
}

TEST_F(PeerTest, PeerReadsWhatSaveManagerWrites) {
  MemoryLog log;
  SaveManager manager(
      dir.Str(), [] { return false; }, log);
  ASSERT_TRUE(manager.SaveOptionData(CustomOption()));
  RecordsRecord r;
  r.records[4] = {3, 2, 1};
  ASSERT_TRUE(manager.SaveRecordData(r));
  // Written out as a number, while the check below uses MAX_POINT, so the test also ties the
  // constant to this value.
  ASSERT_TRUE(manager.SavePointData(999999999999));
  EXPECT_EQ(PeerRead(manager.PathOf(SaveManager::OPTION_FILE)), SaveRoot{CustomOption()});
  EXPECT_EQ(PeerRead(manager.PathOf(SaveManager::RECORD_FILE)), SaveRoot{r});
  EXPECT_EQ(PeerRead(manager.PathOf(SaveManager::POINT_FILE)), SaveRoot{MAX_POINT});
}

TEST_F(PeerTest, WeReadThePeersOptionFiles) {
  for (const std::string options : {"", "--types-when-needed", "--assembly=Other.Lib"}) {
    // Without arguments the peer writes its own defaults, which must agree with those of
    // OptionRecord.
    EXPECT_EQ(OursRead(options, "write-option", ""), SaveRoot{OptionRecord{}}) << options;
    EXPECT_EQ(OursRead(options, "write-option",
                       "version=1.0.0 isBGMOff=true isSEOff=false isEffectOff=true "
                       "isHintOff=false angleNo=2 isDecideTerms=true isLanguageJapanese=false"),
              SaveRoot{CustomOption()})
        << options;
    OptionRecord nullVersion;
    nullVersion.version.clear();
    nullVersion.isVersionNull = true;
    EXPECT_EQ(OursRead(options, "write-option", "version=@null"), SaveRoot{nullVersion}) << options;
  }
}

TEST_F(PeerTest, WeReadThePeersRecordFiles) {
  RecordsRecord r;
  r.records[0] = {1, 2, 3};
  r.records[2] = {5, 1, 0};
  r.records[11] = {9999, 0, 2147483647};
  // An entry is LEVEL:counts with levels counted from 1, while the array counts from 0: "3:5,1,0"
  // is records[2] and "12:..." is records[11].
  const std::string levels = "1:1,2,3 3:5,1,0 12:9999,0,2147483647";
  for (const std::string options : {"", "--types-when-needed", "--assembly=Other.Lib"}) {
    EXPECT_EQ(OursRead(options, "write-record", ""), SaveRoot{RecordsRecord{}}) << options;
    EXPECT_EQ(OursRead(options, "write-record", levels), SaveRoot{r}) << options;
    // Null elements read as zero records.
    EXPECT_EQ(OursRead(options, "write-record", levels + " 2:null 4:null 5:null"), SaveRoot{r})
        << options;
  }
}

TEST_F(PeerTest, WeReadThePeersPointFiles) {
  for (const std::string options : {"", "--types-when-needed"}) {
    for (std::int64_t p : {std::int64_t{0}, MAX_POINT, INT64_MAX, INT64_MIN}) {
      EXPECT_EQ(OursRead(options, "write-point", std::to_string(p)), SaveRoot{p}) << options;
    }
  }
}

}  // namespace
}  // namespace reversi::data
