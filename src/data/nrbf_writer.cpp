// The writer: the byte layout of BinaryFormatter for the three graphs
// (docs/ms-nrbf.md §4). Ids as BinaryFormatter hands them out from one
// counter: root 1, library 2, then the version string or the array 3 and the
// records 4-15; the first record carries the class metadata, the other eleven
// are ClassWithId records pointing at it.
#include <string_view>

#include "data/nrbf.h"
#include "data/nrbf_format.h"
#include "data/utf8.h"

namespace reversi::data::nrbf {
namespace {

constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;
// The options graph gives this id to the version string and the records graph gives it to the
// array; a null version or a points total leaves it unused.
constexpr std::int32_t FIRST_FREE_ID = 3;

// An append-only buffer that checks neither order nor lengths. The Encode functions must emit
// records and member values in exactly the sequence a reader expects, because nothing written is
// revisited.
class Writer {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  // The unsigned cast keeps the two's complement bits, so -1 goes out as FF FF FF FF.
  void I32(std::int32_t v) { Little(static_cast<std::uint32_t>(v), 4); }
  void I64(std::int64_t v) { Little(static_cast<std::uint64_t>(v), 8); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  // LengthPrefixedString: a 7-bit length of the UTF-8 bytes, then the bytes.
  void String(std::string_view text) {
    // The narrowing relies on short text, so strings supplied by callers pass CheckString before
    // they get here.
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    // Low seven bits go first, with the high bit set while more follow: 300 gives AC 02. An empty
    // text skips the loop and leaves a single zero byte.
    while (length >= 0x80) {
      U8(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    U8(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }

  void Header(std::int32_t rootId) {
    U8(SERIALIZED_STREAM_HEADER);
    I32(rootId);
    I32(HEADER_ID);
    I32(MAJOR_VERSION);
    I32(MINOR_VERSION);
  }
  void Library(std::int32_t id, std::string_view name) {
    U8(BINARY_LIBRARY);
    I32(id);
    String(name);
  }
  // ClassWithMembersAndTypes, or its system form without a library id.
  void ClassRecord(std::int32_t id, std::string_view name, std::span<const SchemaMember> members,
                   const std::int32_t* libraryId) {
    // A null libraryId selects the system form, and the trailing library id must then be left out
    // too, or a reader would take it for member values.
    U8(libraryId ? CLASS_WITH_MEMBERS_AND_TYPES : SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
    I32(id);
    String(name);
    I32(static_cast<std::int32_t>(members.size()));
    // The format groups all names, then all type bytes, then the extra type details, so these
    // loops cannot be merged.
    for (const SchemaMember& m : members) String(m.name);
    for (const SchemaMember& m : members) U8(m.type);
    // Only primitive and class members add details; any other type contributes no bytes here. A
    // class member names LIBRARY_ID, so that library must have been written.
    for (const SchemaMember& m : members) {
      if (m.type == BT_PRIMITIVE) U8(m.primitive);
      if (m.type == BT_CLASS) {
        String(m.typeName);
        I32(LIBRARY_ID);
      }
    }
    // The record ends without values: the caller must write them next, in the order of members.
    if (libraryId) I32(*libraryId);
  }
  void MessageEnd() { U8(MESSAGE_END); }

  // Moves the buffer out, so call it last.
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void Little(std::uint64_t v, int count) {
    for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes_;
};

// Returns an empty string when the text is acceptable. The limit counts bytes, not characters, and
// is tested first so that an oversized text is not scanned.
std::string CheckString(std::string_view what, std::string_view text) {
  if (text.size() > MAX_STRING_BYTES) {
    return std::string(what) + " is " + std::to_string(text.size()) + " bytes long; at most " +
           std::to_string(MAX_STRING_BYTES) + " can be read back";
  }
  if (!IsValidUtf8(text)) return std::string(what) + " is not valid UTF-8";
  return {};
}

Encoded Fail(std::string error) { return {{}, std::move(error)}; }

}  // namespace

Encoded EncodeOption(const OptionRecord& option, const std::string& library) {
  if (auto e = CheckString("the library name", library); !e.empty()) return Fail(e);
  // A null version is never written, so its text is not checked.
  if (!option.isVersionNull) {
    if (auto e = CheckString("the version", option.version); !e.empty()) return Fail(e);
  }
  Writer w;
  w.Header(ROOT_ID);
  w.Library(LIBRARY_ID, library);
  w.ClassRecord(ROOT_ID, OPTION_CLASS, OPTION_MEMBERS, &LIBRARY_ID);
  // A string member is a record of its own, with an id, or a null record in its place. An empty
  // version that is not null still takes the first form.
  if (!option.isVersionNull) {
    w.U8(BINARY_OBJECT_STRING);
    w.I32(FIRST_FREE_ID);
    w.String(option.version);
  } else {
    w.U8(OBJECT_NULL);
  }
  // These values carry no tags, only one byte per flag and four for angleNo. Their order must
  // match OPTION_MEMBERS, since position alone tells a reader which is which.
  w.Bool(option.isBGMOff);
  w.Bool(option.isSEOff);
  w.Bool(option.isEffectOff);
  w.Bool(option.isHintOff);
  w.I32(option.angleNo);
  w.Bool(option.isDecideTerms);
  w.Bool(option.isLanguageJapanese);
  w.MessageEnd();
  return {w.Take(), {}};
}

Encoded EncodeRecords(const RecordsRecord& records, const std::string& library) {
  if (auto e = CheckString("the library name", library); !e.empty()) return Fail(e);
  constexpr std::int32_t ARRAY_ID = FIRST_FREE_ID;
  constexpr std::int32_t FIRST_RECORD_ID = ARRAY_ID + 1;
  Writer w;
  w.Header(ROOT_ID);
  w.Library(LIBRARY_ID, library);
  w.ClassRecord(ROOT_ID, RECORDS_CLASS, RECORDS_MEMBERS, &LIBRARY_ID);
  // The root's member holds just the array's id; the array itself follows as a separate record.
  w.U8(MEMBER_REFERENCE);
  w.I32(ARRAY_ID);
  // BinaryArray: Single, rank 1, length 12, items of class RecordData+Record.
  w.U8(BINARY_ARRAY);
  w.I32(ARRAY_ID);
  w.U8(ARRAY_SINGLE);
  w.I32(1);
  w.I32(MAX_LEVEL);
  w.U8(BT_CLASS);
  w.String(RECORD_CLASS);
  w.I32(LIBRARY_ID);
  // The array's items are references to ids 4 to 15, written before the records they name, so both
  // loops must derive ids the same way.
  for (int i = 0; i < MAX_LEVEL; ++i) {
    w.U8(MEMBER_REFERENCE);
    w.I32(FIRST_RECORD_ID + i);
  }
  for (int i = 0; i < MAX_LEVEL; ++i) {
    const std::int32_t id = FIRST_RECORD_ID + i;
    // The record with the metadata has to come first, as the later ones depend on it. At i = 3 the
    // id is 7, followed by 4 as the metadata id.
    if (i == 0) {
      w.ClassRecord(id, RECORD_CLASS, RECORD_MEMBERS, &LIBRARY_ID);
    } else {
      w.U8(CLASS_WITH_ID);
      w.I32(id);
      w.I32(FIRST_RECORD_ID);
    }
    const LevelRecord& r = records.records[static_cast<std::size_t>(i)];
    w.I32(r.win);
    w.I32(r.lose);
    w.I32(r.draw);
  }
  w.MessageEnd();
  return {w.Take(), {}};
}

Encoded EncodePoint(std::int64_t point) {
  Writer w;
  w.Header(ROOT_ID);
  // A system class needs no library, so no library record is written, and with no outside text
  // this encoding has no error to report.
  w.ClassRecord(ROOT_ID, INT64_CLASS, INT64_MEMBERS, nullptr);
  w.I64(point);
  w.MessageEnd();
  return {w.Take(), {}};
}

Encoded Encode(const SaveRoot& root, const std::string& library) {
  struct Visitor {
    const std::string& library;
    Encoded operator()(const OptionRecord& o) const { return EncodeOption(o, library); }
    Encoded operator()(const RecordsRecord& r) const { return EncodeRecords(r, library); }
    Encoded operator()(std::int64_t p) const { return EncodePoint(p); }
  };
  return std::visit(Visitor{library}, root);
}

}  // namespace reversi::data::nrbf

namespace reversi::data {

// Goes by position in SaveRoot, whereas Encode picks by type: reordering the alternatives would
// leave Encode correct but make these names wrong.
const char* RootKindName(const SaveRoot& root) {
  switch (root.index()) {
    case 0:
      return "options record";
    case 1:
      return "records record";
    default:
      return "points total";
  }
}

}  // namespace reversi::data
