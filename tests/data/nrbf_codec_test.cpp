// The codec against the sample files of shared/data/nrbf: golden bytes from
// the writer, every golden file and variant read to the values .NET reads,
// every hostile file refused for its own reason, and hand-made hostile input.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "data/nrbf.h"
#include "data/nrbf_format.h"
#include "test_support.h"

namespace reversi::data {
namespace {

using nrbf::Decode;
using nrbf::Encode;
using test::NrbfDir;
using test::PEER_LIBRARY;
using test::ReadBytes;
using test::Show;

// Tests the codec from both ends. Sample files are decoded and compared with the values in the
// JSON file of the same name, and the writer must turn those values back into the same bytes.
// Damaged input, whether truncated, with flipped bits, randomly edited or built by hand, must
// either be refused with an error or decode to a value that survives another round trip. The
// hand-made streams come from a small chained byte builder, where each test plants one defect in
// an otherwise regular stream. Last, random values and the size limits are checked with the writer
// and reader together.
nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

// Reports a failed decode without ending the test, since a fatal assertion cannot be used in a
// function that returns a value. The odd number returned then makes the caller's comparison fail
// as well.
SaveRoot MustDecode(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  const nrbf::Decoded d = Decode(bytes);
  if (!d) ADD_FAILURE() << what << ": " << d.error;
  if (d) return *d.root;
  return std::int64_t{-12345};
}

// --- golden files -----------------------------------------------------------

TEST(NrbfGolden, WriterProducesBinaryFormatterBytes) {
  // Files BinaryFormatter wrote with the same data and library name.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"option-default", PEER_LIBRARY},
      {"option-custom", PEER_LIBRARY},
      {"option-v1.0.0", PEER_LIBRARY},
      {"reversi-default", PEER_LIBRARY},
      {"reversi-custom", PEER_LIBRARY},
      {"point-0", PEER_LIBRARY},
      {"point-999999999999", PEER_LIBRARY},
      {"variants/option-other-library",
       "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"},
      {"variants/option-empty-version", PEER_LIBRARY},
      {"variants/option-null-version", PEER_LIBRARY},
      {"variants/option-long-version", PEER_LIBRARY},
      {"variants/option-utf8-version", PEER_LIBRARY},
      {"variants/point-negative-1", PEER_LIBRARY},
  };
  for (const auto& [name, library] : files) {
    const auto dat = NrbfDir() / (name + ".dat");
    const SaveRoot value = test::FromPeerJson(ReadJson(NrbfDir() / (name + ".json")));
    // The library name is part of the stream, so it has to be the one the sample was written with
    // or the bytes cannot match.
    const nrbf::Encoded encoded = Encode(value, library);
    ASSERT_TRUE(encoded) << name << ": " << encoded.error;
    EXPECT_EQ(encoded.bytes, ReadBytes(dat)) << name;
  }
}

TEST(NrbfGolden, SizesFollowTheLibraryName) {
  // option.dat = 172 + len(library) + len(version), reversi.dat = 482 +
  // len(library), point.dat = 58 (docs/ms-nrbf.md §4).
  const std::string library = nrbf::DEFAULT_LIBRARY;
  // The 5 is the length of the default version, "2.0.0".
  EXPECT_EQ(Encode(OptionRecord{}).bytes.size(), 172 + library.size() + 5);
  EXPECT_EQ(Encode(RecordsRecord{}).bytes.size(), 482 + library.size());
  // The point file carries no library name, so its size is the same for each value.
  EXPECT_EQ(Encode(SaveRoot{std::int64_t{7}}).bytes.size(), 58u);
}

TEST(NrbfGolden, ReaderReadsGoldenFilesAndVariantsAsDotNetDoes) {
  std::vector<std::filesystem::path> files = test::FilesIn(NrbfDir(), ".dat");
  for (const auto& f : test::FilesIn(NrbfDir() / "variants", ".dat")) files.push_back(f);
  // Guards against a missing or half-empty sample folder, which would let the loop below pass with
  // little tested.
  ASSERT_GE(files.size(), 26u);
  for (const auto& dat : files) {
    auto json = dat;
    json.replace_extension(".json");
    const SaveRoot expected = test::FromPeerJson(ReadJson(json));
    const nrbf::Decoded d = Decode(ReadBytes(dat));
    ASSERT_TRUE(d) << dat.filename() << ": " << d.error;
    EXPECT_EQ(*d.root, expected) << dat.filename() << ": " << Show(*d.root) << " vs "
                                 << Show(expected);
  }
}

TEST(NrbfGolden, CustomRecordsAtTheirIndices) {
  const SaveRoot root = MustDecode(ReadBytes(NrbfDir() / "reversi-custom.dat"), "custom");
  const auto& records = std::get<RecordsRecord>(root).records;
  for (int i = 0; i < 11; ++i) {
    // Each field has its own series, so swapped fields or shifted levels would show: level 1 is
    // {1, 301, 70001} and level 2 is {2, 302, 70002}.
    EXPECT_EQ(records[i], (LevelRecord{i + 1, 301 + i, 70001 + i})) << "level " << i + 1;
  }
  // 65536 and 256 each set a single byte above the lowest one, so a wrong byte order would give
  // other numbers.
  EXPECT_EQ(records[11], (LevelRecord{2147483647, 65536, 256}));
}

TEST(NrbfGolden, NullElementsReadAsZeroRecordsWithNotes) {
  const nrbf::Decoded d = Decode(ReadBytes(NrbfDir() / "variants/reversi-null-elements.dat"));
  ASSERT_TRUE(d) << d.error;
  const auto& records = std::get<RecordsRecord>(*d.root).records;
  // Element 4 lies between the null elements 1 and 6. It keeps its index only if a null takes up a
  // slot instead of being dropped.
  EXPECT_EQ(records[4], (LevelRecord{1, 2, 3}));
  EXPECT_EQ(records[1], LevelRecord{});
  ASSERT_EQ(d.notes.size(), 4u);
  EXPECT_EQ(d.notes[0], "records[1] is null; read as 0,0,0");
  EXPECT_EQ(d.notes[3], "records[6] is null; read as 0,0,0");
}

// --- hostile files ----------------------------------------------------------

struct HostileCase {
  // The name without folder and extension, as it is compared with the stem of the file.
  const char* file;
  const char* error;  // part of the message; empty: the file decodes
};

// The texts are matched as parts of the message, so a row gives only as much as is needed to tell
// its reason from the others. An offset is included where the failure is at the very start.
const HostileCase HOSTILE[] = {
    {"empty", "offset 0x0: the file is empty"},
    {"not-nrbf", "offset 0x0: the file does not start with a SerializationHeader record"},
    {"option-truncated-header", "the file ends inside the header"},
    {"option-truncated-in-names", "the file ends inside a member name"},
    {"option-truncated-in-values", "the file ends inside"},
    {"option-no-message-end", "the file ends inside a record type (no MessageEnd)"},
    {"reversi-truncated-in-records", "the file ends inside"},
    {"point-truncated-value", "the file ends inside Int64"},
    {"option-trailing-bytes", "16 bytes follow the MessageEnd record"},
    {"option-wrong-class", "class 'OptionData+Datx' is not a save-file class"},
    {"option-wrong-class-foreign-library", "class 'OptionData+Datx' is not a save-file class"},
    {"option-other-kind", ""},  // a valid records file; SaveManager refuses its kind
    {"option-huge-string-length", "a string is 2147483647 bytes long, above the 4096-byte limit"},
    {"option-overlong-length-prefix", "the length of a class name has more than 5 bytes"},
    {"option-huge-member-count", "member count 2147483647 is outside 0-16"},
    {"option-negative-member-count", "member count -1 is outside 0-16"},
    {"reversi-huge-array-length", "array length 2147483647 is outside 0-256"},
    {"reversi-negative-array-length", "array length -1 is outside 0-256"},
    {"reversi-array-length-11", "the records array has 11 elements, not 12"},
    {"reversi-array-length-13", "the records array has 13 elements, not 12"},
    {"reversi-array-inline-member", "an array record written inside a member slot"},
    {"reversi-null-count-overflow", "a run of 200 nulls overruns the array"},
    {"reversi-rectangular-array", "array kind 2 is not accepted"},
    {"option-boolean-byte-2", "a Boolean value is 0x02, not 0 or 1"},
    {"reversi-dangling-reference", "names object 99, which is never defined"},
    {"reversi-records-refers-to-root",
     "member 'records' refers to an object of class 'RecordData+Data'"},
    {"reversi-classwithid-unknown-metadata", "metadata id 77, which is no earlier class record"},
    {"option-unknown-record-type", "unknown record type 0x2a is not accepted as a member value"},
    {"option-bad-major-version", "format version 2.0 is not 1.0"},
    {"option-undefined-library", "library id 5 is not defined by an earlier BinaryLibrary"},
    {"option-root-id-missing", "the header's root id 9 names no object"},
    {"option-duplicate-object-id", "object id 1 is used twice"},
    {"option-member-type-mismatch",
     "member 'isHintOff' is declared Primitive Int32, not Primitive Boolean"},
    {"option-missing-member", ""},
    {"option-extra-member", ""},
    {"point-int32", "system class 'System.Int32' is not a save-file class"},
    {"point-wrong-member-name", "extra member 'value' of type Primitive Int64 is not accepted"},
    {"point-string-root", "the root object is a string, not a save-file class"},
};

TEST(NrbfHostile, EveryFileHasACase) {
  const auto files = test::FilesIn(NrbfDir() / "hostile", ".dat");
  // Equal numbers, together with a row for each file, also prove the reverse: no row is left over
  // for a file that has gone.
  EXPECT_EQ(files.size(), std::size(HOSTILE));
  for (const auto& f : files) {
    bool found = false;
    for (const HostileCase& c : HOSTILE) found = found || f.stem() == c.file;
    EXPECT_TRUE(found) << f.filename() << " has no expected outcome";
  }
}

TEST(NrbfHostile, EachFileFailsForItsOwnReason) {
  for (const HostileCase& c : HOSTILE) {
    const nrbf::Decoded d =
        Decode(ReadBytes(NrbfDir() / "hostile" / (std::string(c.file) + ".dat")));
    // An empty text marks a file that is accepted although it is unusual.
    if (*c.error == '\0') {
      EXPECT_TRUE(d) << c.file << ": " << d.error;
    } else {
      // The value is printed only when the check fails, which means that a root exists then.
      EXPECT_FALSE(d) << c.file << " decoded as " << Show(*d.root);
      EXPECT_NE(d.error.find(c.error), std::string::npos)
          << c.file << ": \"" << d.error << "\" lacks \"" << c.error << "\"";
      // Searching backwards from position 0 can only match at the start, so this demands that the
      // message begin with the offset.
      EXPECT_EQ(d.error.rfind("offset 0x", 0), 0u) << c.file << ": " << d.error;
    }
  }
}

TEST(NrbfHostile, MissingMemberTakesTheClassDefault) {
  // Mono leaves a missing member 0/false; the class default of
  // isLanguageJapanese is true.
  const nrbf::Decoded d = Decode(ReadBytes(NrbfDir() / "hostile/option-missing-member.dat"));
  ASSERT_TRUE(d) << d.error;
  // Equality with a default record shows that the missing flag reads as true, and the note is the
  // only sign that it was absent.
  EXPECT_EQ(std::get<OptionRecord>(*d.root), OptionRecord{});
  ASSERT_EQ(d.notes.size(), 1u);
  EXPECT_EQ(d.notes[0],
            "OptionData+Data: member 'isLanguageJapanese' is missing; its default is used");
}

TEST(NrbfHostile, ExtraPrimitiveMemberIsSkipped) {
  const nrbf::Decoded d = Decode(ReadBytes(NrbfDir() / "hostile/option-extra-member.dat"));
  ASSERT_TRUE(d) << d.error;
  // The extra member's value has to be read past, not ignored, or the bytes after it would be
  // taken for something else.
  EXPECT_EQ(std::get<OptionRecord>(*d.root), OptionRecord{});
  ASSERT_EQ(d.notes.size(), 1u);
  EXPECT_EQ(d.notes[0], "OptionData+Data: extra member 'isExtra' skipped");
}

// --- damaged copies of the golden files -------------------------------------

std::vector<std::vector<std::uint8_t>> GoldenFiles() {
  std::vector<std::vector<std::uint8_t>> files;
  for (const auto& f : test::FilesIn(NrbfDir(), ".dat")) files.push_back(ReadBytes(f));
  return files;
}

TEST(NrbfDamage, EveryTruncationFails) {
  for (const auto& file : GoldenFiles()) {
    // Stops one short of the whole file, so a 58-byte file gives prefixes of 0 to 57 bytes. Losing
    // just the end record is already an error.
    for (std::size_t n = 0; n < file.size(); ++n) {
      const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<long>(n));
      EXPECT_FALSE(Decode(cut)) << "a prefix of " << n << " of " << file.size() << " bytes";
    }
  }
}

// Whatever decodes must encode, and read back as the same value.
void ExpectStable(const std::vector<std::uint8_t>& bytes) {
  const nrbf::Decoded d = Decode(bytes);
  if (!d) {
    EXPECT_FALSE(d.error.empty());
    return;
  }
  // The values are compared and not the bytes, because different streams can hold the same value.
  // A skipped extra member, for instance, is not written again.
  const nrbf::Encoded again = Encode(*d.root);
  ASSERT_TRUE(again) << again.error;
  const nrbf::Decoded back = Decode(again.bytes);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.root, *d.root);
}

TEST(NrbfDamage, EveryBitFlipIsHandled) {
  int decoded = 0, refused = 0;
  for (const auto& file : GoldenFiles()) {
    for (std::size_t i = 0; i < file.size(); ++i) {
      for (int bit = 0; bit < 8; ++bit) {
        // Starts from the undamaged file each time, so exactly one bit differs.
        auto flipped = file;
        flipped[i] ^= static_cast<std::uint8_t>(1 << bit);
        ExpectStable(flipped);
        (Decode(flipped) ? decoded : refused)++;
      }
    }
  }
  // Flips inside values decode to other values; flips in the structure fail.
  EXPECT_GT(decoded, 100);
  EXPECT_GT(refused, 1000);
}

TEST(NrbfDamage, RandomMutationsAreHandled) {
  // A fixed seed makes a failure repeatable. The generator's sequence is set by the C++ standard,
  // and taking remainders avoids the library's distributions, which may differ between platforms.
  std::mt19937 random(20240601);
  const auto files = GoldenFiles();
  for (int round = 0; round < 20000; ++round) {
    auto bytes = files[random() % files.size()];
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      // Needs at least one byte, or the remainder would divide by zero. The check at the end of
      // the loop keeps that true after an erase.
      const std::size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0:
          bytes[at] = static_cast<std::uint8_t>(random());
          break;
        case 1:
          bytes.erase(bytes.begin() + static_cast<long>(at));
          break;
        case 2:
          bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<std::uint8_t>(random()));
          break;
        default:
          // 0xFF is a useful extreme: in a length prefix it says that more bytes follow, and in a
          // 32-bit number it makes a huge or negative value.
          bytes[at] = 0xFF;
          break;
      }
      if (bytes.empty()) bytes.push_back(0);
    }
    ExpectStable(bytes);
  }
}

// --- hand-made hostile input ------------------------------------------------

// A little MS-NRBF writer for streams the real writer never makes.
class Bytes {
 public:
  // Each call appends and returns the object itself, so a chain reads from left to right in the
  // order of the bytes.
  Bytes& U8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Bytes& I32(std::int32_t v) {
    // Writes the lowest byte first, so 5 becomes 05 00 00 00. The cast to unsigned makes shifting
    // a negative number plain: -1 becomes four bytes of FF.
    for (int i = 0; i < 4; ++i)
      b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Bytes& Str(std::string_view s) {
    // Writes a single length byte, which is right for up to 127 bytes. Longer strings need a
    // second byte in this format, so they must not be passed here.
    U8(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // Record type 0, the root's id, a header id of -1 and format version 1.0. With the default root
  // the object with id 1 must follow somewhere.
  Bytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  // The classes built below name library 2, so this record has to come before them.
  Bytes& Library(std::int32_t id = 2) { return U8(12).I32(id).Str("L"); }
  // ClassWithMembersAndTypes RecordData+Data with one member records.
  Bytes& RecordsClass(std::int32_t id) {
    // Ends after the class description, with the value of records still to come. The caller must
    // append it: a reference, or another class record for nesting.
    return U8(5)
        .I32(id)
        .Str("RecordData+Data")
        .I32(1)
        .Str("records")
        .U8(4)
        .Str("RecordData+Record[]")
        .I32(2)
        .I32(2);
  }
  Bytes& Array(std::int32_t id, std::int32_t length) {
    // Type 7 with kind 0 and rank 1 is a plain one-dimensional array. Only the description is
    // written, and the caller adds items for the whole length.
    return U8(7).I32(id).U8(0).I32(1).I32(length).U8(4).Str("RecordData+Record").I32(2);
  }
  Bytes& Option(std::int32_t id) {
    U8(5).I32(id).Str("OptionData+Data").I32(8);
    for (const char* n : {"version", "isBGMOff", "isSEOff", "isEffectOff", "isHintOff", "angleNo",
                          "isDecideTerms", "isLanguageJapanese"}) {
      Str(n);
    }
    // One type code per member comes first, 1 for the string version and 0 for each of the seven
    // primitives. The loop after it then tells which primitives they are: 1 for a Boolean and 8
    // for the Int32 angleNo.
    U8(1);
    for (int i = 0; i < 7; ++i) U8(0);
    for (int v : {1, 1, 1, 1, 8, 1, 1}) U8(static_cast<std::uint8_t>(v));
    return I32(2);
  }
  // The values of the seven members after version, in the same order and equal to the defaults.
  // The version's own record must be written before this call.
  Bytes& OptionValues() { return U8(0).U8(0).U8(0).U8(1).I32(1).U8(0).U8(1); }
  std::vector<std::uint8_t> b;
};

std::string ErrorOf(const std::vector<std::uint8_t>& bytes) {
  const nrbf::Decoded d = Decode(bytes);
  // A stream that decodes gives its value in place of an error, so a test that searches for an
  // error text fails and shows what was read.
  return d ? "decoded: " + Show(*d.root) : d.error;
}

TEST(NrbfHandMade, AWellFormedStreamDecodes) {
  Bytes s;
  // The plain case behind the tests below: if this stream decodes, their refusals come from the
  // planted defect and not from the builder. Type 6 is the version string with id 3, and 11 ends
  // the message.
  s.Header().Library().Option(1).U8(6).I32(3).Str("2.0.0").OptionValues().U8(11);
  EXPECT_EQ(ErrorOf(s.b), "decoded: " + Show(OptionRecord{}));
}

TEST(NrbfHandMade, DeepNestingIsRefused) {
  // records holds an inline RecordData+Data, whose records holds another...
  Bytes s;
  s.Header().Library();
  // Each class record sits in the open records slot of the one before it. The limit of 16 stops
  // the reader long before 1000 levels, so a file cannot dictate how deep it goes.
  for (int i = 0; i < 1000; ++i) s.RecordsClass(i + 1);
  EXPECT_NE(ErrorOf(s.b).find("records are nested more than 16 deep"), std::string::npos)
      << ErrorOf(s.b);
}

TEST(NrbfHandMade, HugeNullRunIsRefusedWithoutAllocating) {
  Bytes s;
  // The root refers to array 3, which follows it with 12 items, and type 14 then claims a run of
  // 2147483647 nulls. The count must be compared with the items left before it is used for
  // anything.
  s.Header().Library().RecordsClass(1).U8(9).I32(3).Array(3, 12).U8(14).I32(0x7FFFFFFF).U8(11);
  EXPECT_NE(ErrorOf(s.b).find("a run of 2147483647 nulls overruns the array (12 items left)"),
            std::string::npos)
      << ErrorOf(s.b);
  Bytes zero;
  // A run has to cover at least one item, so a count of 0 is refused as well.
  zero.Header().Library().RecordsClass(1).U8(9).I32(3).Array(3, 12).U8(14).I32(0).U8(11);
  EXPECT_NE(ErrorOf(zero.b).find("a run of 0 nulls is not a run"), std::string::npos);
}

TEST(NrbfHandMade, NullRunsCoverTheArray) {
  Bytes s;
  // Type 13 takes a one-byte count, so the first 11 is a run of eleven nulls. Type 10 is one more,
  // which makes 12, and the last 11 ends the message.
  s.Header().Library().RecordsClass(1).U8(9).I32(3).Array(3, 12).U8(13).U8(11).U8(10).U8(11);
  EXPECT_EQ(ErrorOf(s.b), "decoded: " + Show(RecordsRecord{}));
}

TEST(NrbfHandMade, AReferenceCycleIsAWrongKindNotALoop) {
  // records[0] refers to the root; records refers to the array.
  Bytes s;
  // One reference and a run of eleven nulls fill the 12 items, so the reference to object 1 is the
  // only thing wrong. It is refused by the class of its target, without being followed.
  s.Header().Library().RecordsClass(1).U8(9).I32(3).Array(3, 12).U8(9).I32(1).U8(13).U8(11).U8(11);
  EXPECT_NE(ErrorOf(s.b).find("records[0] refers to an object of class 'RecordData+Data', not a "
                              "'RecordData+Record'"),
            std::string::npos)
      << ErrorOf(s.b);
  // The array's item refers to the array itself.
  Bytes self;
  // Here the item names object 3, the very array that holds it.
  self.Header().Library().RecordsClass(1).U8(9).I32(3).Array(3, 12).U8(9).I32(3).U8(13).U8(11).U8(
      11);
  EXPECT_NE(ErrorOf(self.b).find("records[0] refers to an array"), std::string::npos)
      << ErrorOf(self.b);
}

TEST(NrbfHandMade, RemotingAndOtherRecordsAreRefused) {
  // Several of these, such as 9, 10 and 13, are fine as a member's value or an array's item and
  // are used so in other tests. Between records at the top level they are refused, like a second
  // header, 0, and the unknown 99.
  for (std::uint8_t type : {15, 17, 21, 22, 8, 9, 10, 13, 14, 0, 99}) {
    Bytes s;
    // The numbers after the type are filler; the type alone has to settle the matter.
    s.Header().U8(type).I32(1).I32(1).I32(1).I32(1).U8(11);
    const std::string error = ErrorOf(s.b);
    EXPECT_NE(error.find("is not accepted in a save file"), std::string::npos)
        << int(type) << ": " << error;
  }
}

TEST(NrbfHandMade, LargeFileIsRefused) {
  // One byte above the limit. The size is checked before the content, so what the bytes hold does
  // not matter.
  std::vector<std::uint8_t> big(nrbf::MAX_FILE_BYTES + 1, 0);
  EXPECT_EQ(ErrorOf(big), "offset 0x0: the file has 65537 bytes, above the 65536-byte limit");
}

TEST(NrbfHandMade, InvalidUtf8IsRefused) {
  // A byte that UTF-8 does not use, an overlong form, a surrogate, a code point above U+10FFFF and
  // a character cut short by the end of the string.
  for (std::string bad : {"\xFF", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ab\xE3\x81"}) {
    Bytes s;
    s.Header().Library().Option(1).U8(6).I32(3).Str(bad).OptionValues().U8(11);
    EXPECT_NE(ErrorOf(s.b).find("a string is not valid UTF-8"), std::string::npos) << ErrorOf(s.b);
  }
}

TEST(NrbfHandMade, VersionMustBeAStringOrNull) {
  Bytes typed;  // a typed Int32 in the version slot
  // The first 8 is the record type of a typed primitive, the second says Int32, and 5 is its
  // value.
  typed.Header().Library().Option(1).U8(8).U8(8).I32(5).OptionValues().U8(11);
  EXPECT_NE(ErrorOf(typed.b).find("member 'version' is a primitive value"), std::string::npos)
      << ErrorOf(typed.b);
  Bytes run;  // a null run in a member slot
  // A run of two would fill version and the member after it, which has its own place for a value.
  run.Header().Library().Option(1).U8(13).U8(2).OptionValues().U8(11);
  EXPECT_NE(ErrorOf(run.b).find("stands for array items, not a member"), std::string::npos)
      << ErrorOf(run.b);
  Bytes other;  // version refers to the root object
  // Object 1 is the options object that is being read, so the reference points back at its own
  // owner.
  other.Header().Library().Option(1).U8(9).I32(1).OptionValues().U8(11);
  EXPECT_NE(ErrorOf(other.b).find("member 'version' refers to an object of class "
                                  "'OptionData+Data'"),
            std::string::npos)
      << ErrorOf(other.b);
}

TEST(NrbfHandMade, IdsAndMetadataAreChecked) {
  Bytes twice;
  // Both library records use the default id 2.
  twice.Header().Library().Library().Option(1).U8(10).OptionValues().U8(11);
  EXPECT_NE(ErrorOf(twice.b).find("library id 2 is defined twice"), std::string::npos);
  Bytes stringMeta;  // ClassWithId whose metadata id names a string
  // Object 5 exists, but it is a string and so has no member list that a second object could
  // borrow. Only an id of an earlier class record will do.
  stringMeta.Header(1).Library().U8(6).I32(5).Str("x").U8(1).I32(1).I32(5).U8(11);
  EXPECT_NE(ErrorOf(stringMeta.b).find("metadata id 5, which is no earlier class record"),
            std::string::npos)
      << ErrorOf(stringMeta.b);
  Bytes rootRecord;  // a lone Record as the root
  // The class is a known one, but it belongs inside the records array and cannot stand as the root
  // of a file.
  rootRecord.Header().Library().U8(5).I32(1).Str("RecordData+Record").I32(0).I32(2).U8(11);
  EXPECT_NE(ErrorOf(rootRecord.b).find("class 'RecordData+Record', which is not the root"),
            std::string::npos)
      << ErrorOf(rootRecord.b);
  Bytes int64WithLibrary;  // System.Int64 is known only as a system class
  int64WithLibrary.Header()
      .Library()
      .U8(5)
      .I32(1)
      .Str("System.Int64")
      .I32(1)
      .Str("m_value")
      .U8(0)
      .U8(9)
      .I32(2);
  for (int i = 0; i < 8; ++i) int64WithLibrary.U8(0);
  int64WithLibrary.U8(11);
  EXPECT_NE(ErrorOf(int64WithLibrary.b).find("class 'System.Int64' is not a save-file class"),
            std::string::npos);
}

TEST(NrbfHandMade, ExtraMembersOfEveryPrimitiveTypeAreSkipped) {
  // (type, value bytes) of one extra member each.
  const std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> extras = {
      {nrbf::PT_BYTE, {7}},
      {nrbf::PT_CHAR, {0xC3, 0xA9}},  // é
      {nrbf::PT_CHAR, {0xF0, 0x9F, 0x98, 0x80}},
      {nrbf::PT_DECIMAL, {3, '1', '.', '5'}},
      {nrbf::PT_DOUBLE, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {nrbf::PT_INT16, {1, 2}},
      {nrbf::PT_INT64, {1, 2, 3, 4, 5, 6, 7, 8}},
      {nrbf::PT_SBYTE, {0xFF}},
      {nrbf::PT_SINGLE, {0, 0, 0x80, 0x3F}},
      {nrbf::PT_TIME_SPAN, {1, 0, 0, 0, 0, 0, 0, 0}},
      {nrbf::PT_DATE_TIME, {1, 0, 0, 0, 0, 0, 0, 0}},
      {nrbf::PT_UINT16, {1, 0}},
      {nrbf::PT_UINT32, {1, 0, 0, 0}},
      {nrbf::PT_UINT64, {1, 0, 0, 0, 0, 0, 0, 0}},
  };
  // At most 16 members in a class: the extras in two files.
  const auto fileWith = [](const std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>>&
                               more) {
    Bytes s;
    // The regular eight members and seven extras make 15, inside the limit of 16.
    s.Header().Library().U8(5).I32(1).Str("OptionData+Data").I32(8 + static_cast<int>(more.size()));
    for (const char* n : {"version", "isBGMOff", "isSEOff", "isEffectOff", "isHintOff", "angleNo",
                          "isDecideTerms", "isLanguageJapanese"}) {
      s.Str(n);
    }
    // The extras are called a, b, c and so on, names that no save class has.
    for (std::size_t i = 0; i < more.size(); ++i) s.Str(std::string(1, static_cast<char>('a' + i)));
    s.U8(1);
    for (int i = 0; i < 7 + static_cast<int>(more.size()); ++i) s.U8(0);
    for (int v : {1, 1, 1, 1, 8, 1, 1}) s.U8(static_cast<std::uint8_t>(v));
    // The primitive codes follow the order of the names, so those of the extras come after the
    // regular ones.
    for (const auto& e : more) s.U8(e.first);
    s.I32(2).U8(6).I32(3).Str("2.0.0").OptionValues();
    // The extras' values lie back to back. If the reader took one of them for too short or too
    // long, it would misread those after it and miss the end of the message.
    for (const auto& e : more) s.b.insert(s.b.end(), e.second.begin(), e.second.end());
    s.U8(11);
    return s;
  };
  // There are 14 extras, so each file gets 7.
  const auto half = extras.begin() + static_cast<long>(extras.size() / 2);
  for (const Bytes& file : {fileWith({extras.begin(), half}), fileWith({half, extras.end()})}) {
    const nrbf::Decoded d = Decode(file.b);
    ASSERT_TRUE(d) << d.error;
    EXPECT_EQ(std::get<OptionRecord>(*d.root), OptionRecord{});
    // One note for each extra skipped, 7 in each file.
    EXPECT_EQ(d.notes.size(), extras.size() / 2);
  }
  const Bytes s = fileWith({extras.begin(), half});
  // A broken Char is refused.
  auto bad = s.b;
  // Looks for the two bytes of the first Char in the finished stream, so the test needs no fixed
  // offset.
  const auto at =
      std::search(bad.begin(), bad.end(), extras[1].second.begin(), extras[1].second.end());
  ASSERT_NE(at, bad.end());
  // The second byte of a two-byte character must lie in 0x80 to 0xBF, so 0x41 breaks it without
  // changing the length.
  at[1] = 0x41;
  EXPECT_NE(ErrorOf(bad).find("a Char value is not UTF-8"), std::string::npos) << ErrorOf(bad);
}

TEST(NrbfHandMade, AnExtraMemberOfAnotherKindIsRefused) {
  // records gets a second member: an object reference.
  Bytes s;
  s.Header().Library().U8(5).I32(1).Str("RecordData+Data").I32(2).Str("records").Str("other");
  // Type 4 is a class and brings its name and library id along; type 2 is a plain object and
  // brings nothing. The last number is the library of the class itself.
  s.U8(4).U8(2).Str("RecordData+Record[]").I32(2).I32(2);
  // The extra member's value is only a null. The refusal therefore comes from its declared type,
  // whatever it holds.
  s.U8(9).I32(3).U8(10).Array(3, 12).U8(13).U8(12).U8(11);
  EXPECT_NE(ErrorOf(s.b).find("extra member 'other' of type Object is not accepted"),
            std::string::npos)
      << ErrorOf(s.b);
  // Without member types, an unknown member cannot be read at all.
  Bytes w;
  // Record type 3 gives names without types. Those of win, lose and draw follow from the known
  // class, but for "more" nothing tells how many bytes to skip.
  w.Header()
      .Library()
      .U8(3)
      .I32(1)
      .Str("RecordData+Record")
      .I32(4)
      .Str("win")
      .Str("lose")
      .Str("draw")
      .Str("more");
  EXPECT_NE(ErrorOf(w.b).find("member 'more' of class 'RecordData+Record' has no known type"),
            std::string::npos)
      << ErrorOf(w.b);
}

// --- our own writer and reader ----------------------------------------------

TEST(NrbfRoundTrip, RandomValuesReadBackUnchanged) {
  // The fixed seed gives the same 300 rounds on each run.
  std::mt19937_64 random(7);
  // Among them are an empty version, one with characters of several bytes, one of 200 bytes, which
  // needs a second length byte, and one of exactly 4096, the longest that is allowed.
  const std::vector<std::string> versions = {
      "2.0.0", "", "1.0.0", "2.0.0-ベータ", std::string(200, 'x'), std::string(4096, 'v')};
  for (int round = 0; round < 300; ++round) {
    OptionRecord o;
    // Every seventh round has a null version. It must come back as null and not as an empty
    // string, which is a separate entry in the list above.
    if (round % 7 == 0) {
      o.version.clear();
      o.isVersionNull = true;
    } else {
      o.version = versions[random() % versions.size()];
    }
    o.isBGMOff = random() & 1;
    o.isSEOff = random() & 1;
    o.isEffectOff = random() & 1;
    o.isHintOff = random() & 1;
    // Keeps 32 random bits, so negative and meaningless angles occur too. The codec has to carry
    // them unchanged.
    o.angleNo = static_cast<std::int32_t>(random());
    o.isDecideTerms = random() & 1;
    o.isLanguageJapanese = random() & 1;
    RecordsRecord r;
    // The counts may be negative or far above 9999. Limiting them is not the codec's job, so they
    // must read back as they were.
    for (LevelRecord& c : r.records) {
      c = {static_cast<std::int32_t>(random()), static_cast<std::int32_t>(random()),
           static_cast<std::int32_t>(random())};
    }
    const std::int64_t p = static_cast<std::int64_t>(random());
    for (const SaveRoot& root : {SaveRoot{o}, SaveRoot{r}, SaveRoot{p}}) {
      const nrbf::Encoded e = Encode(root);
      ASSERT_TRUE(e) << e.error;
      EXPECT_EQ(MustDecode(e.bytes, Show(root)), root);
    }
  }
  // Both ends of the 64-bit range, which random numbers would hardly ever hit.
  for (std::int64_t p : {INT64_MIN, INT64_MAX, std::int64_t{0}, MAX_POINT}) {
    EXPECT_EQ(MustDecode(Encode(SaveRoot{p}).bytes, "point"), SaveRoot{p});
  }
}

TEST(NrbfRoundTrip, WriterRefusesWhatTheReaderCouldNotReadBack) {
  OptionRecord o;
  // One byte more than the longest version in the test above.
  o.version = std::string(4097, 'x');
  EXPECT_EQ(Encode(o).error, "the version is 4097 bytes long; at most 4096 can be read back");
  o.version = "\xFF";
  EXPECT_EQ(Encode(o).error, "the version is not valid UTF-8");
  // A library name the reader would find too long is refused in the same way.
  EXPECT_FALSE(Encode(RecordsRecord{}, std::string(5000, 'L')));
}

}  // namespace
}  // namespace reversi::data
