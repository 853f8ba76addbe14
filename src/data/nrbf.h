#pragma once
// The MS-NRBF codec of the three save files (docs/ms-nrbf.md has the record types).
//
// The writer emits exactly what .NET's BinaryFormatter writes for these
// graphs. The reader is bound to their schema: it accepts any valid MS-NRBF
// encoding of them (objects inline or by reference, ClassWithId, BinaryArray
// or ArraySingleObject, null records, any ids and library names, members in
// any order) and nothing else. It never creates a type by name, bounds every
// length and count by fixed limits and by the bytes left before allocating,
// checks every id and reference, and fails with one message naming the byte
// offset and the problem.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/save_records.h"

namespace reversi::data::nrbf {

// The library record of our files names the program's own code library.
inline constexpr const char* DEFAULT_LIBRARY =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Limits of the reader. Real files are 58 to a few hundred bytes.
inline constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;
inline constexpr std::size_t MAX_STRING_BYTES = 4096;  // any one string
inline constexpr std::int32_t MAX_MEMBERS = 16;        // members of one class
inline constexpr std::int32_t MAX_ARRAY_LENGTH = 256;  // items of one array
inline constexpr int MAX_NESTING = 16;                 // records inside records

struct Encoded {
  std::vector<std::uint8_t> bytes;
  std::string error;  // set when the value cannot be encoded (bytes empty)
  explicit operator bool() const { return error.empty(); }
};

// The file for a root: "/option.dat", "/reversi.dat" or "/point.dat" layout.
Encoded Encode(const SaveRoot& root, const std::string& library = DEFAULT_LIBRARY);
Encoded EncodeOption(const OptionRecord& option, const std::string& library = DEFAULT_LIBRARY);
Encoded EncodeRecords(const RecordsRecord& records, const std::string& library = DEFAULT_LIBRARY);
Encoded EncodePoint(std::int64_t point);

struct Decoded {
  std::optional<SaveRoot> root;
  std::string error;               // "offset 0x5b: ..." when root is empty
  std::vector<std::string> notes;  // accepted oddities: a missing member, a null element
  explicit operator bool() const { return root.has_value(); }
};

// Decodes one file. Members are matched by name, in any order. Accepted with
// a note: an extra member of primitive or string type (skipped), a missing
// member (the class default; not for System.Int64), a null records element
// (a zero record). Refused, although .NET's reader takes them: bytes after
// MessageEnd, a Boolean byte other than 0 and 1, an array record written
// inside a member slot (.NET drops it), a records array of another length
// than 12 or of another shape, a root of another class. Everything else that
// is not one of the three graphs is refused too.
Decoded Decode(std::span<const std::uint8_t> bytes);

}  // namespace reversi::data::nrbf
