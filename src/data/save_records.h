#pragma once
// The three object graphs of the save files as plain values: the
// options record "OptionData+Data", the records record "RecordData+Data" with
// its twelve "RecordData+Record" objects, and the boxed points total.
#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace reversi::data {

// The version every options record is brought to (OptionData.VersionString).
inline constexpr const char* OPTION_VERSION = "2.0.0";
// Number of computer levels (RecordData.MAX_LEVEL, PointData.MAX_LEVEL).
inline constexpr int MAX_LEVEL = 12;
// Largest per-level count and largest points total.
inline constexpr std::int32_t MAX_RECORD_COUNT = 9999;
inline constexpr std::int64_t MAX_POINT = 999999999999;

// "OptionData+Data", members in file order.
struct OptionRecord {
  std::string version = OPTION_VERSION;
  // `version` is a .NET string and so may be null in a file (ObjectNull); it
  // then reads as null with an empty text. The writer writes ObjectNull for it.
  bool isVersionNull = false;
  bool isBGMOff = false;
  bool isSEOff = false;
  bool isEffectOff = false;
  bool isHintOff = true;
  std::int32_t angleNo = 1;
  bool isDecideTerms = false;
  bool isLanguageJapanese = true;
  bool operator==(const OptionRecord&) const = default;
};

// "RecordData+Record": one level's counts.
struct LevelRecord {
  std::int32_t win = 0;
  std::int32_t lose = 0;
  std::int32_t draw = 0;
  bool operator==(const LevelRecord&) const = default;
};

// "RecordData+Data": element i holds the counts against level i + 1; no
// element is ever null.
struct RecordsRecord {
  std::array<LevelRecord, MAX_LEVEL> records{};
  bool operator==(const RecordsRecord&) const = default;
};

// The root of one save file: options, records or the points total
// ("System.Int64").
using SaveRoot = std::variant<OptionRecord, RecordsRecord, std::int64_t>;

// "options record", "records record" or "points total", for messages.
const char* RootKindName(const SaveRoot& root);

}  // namespace reversi::data
