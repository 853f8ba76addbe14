#pragma once
// Record, type and primitive numbers of MS-NRBF (§2.1.2) and the schema of
// the save-file classes, shared by the writer and the reader.
#include <cstdint>
#include <span>
#include <string_view>

namespace reversi::data::nrbf {

// RecordTypeEnumeration (§2.1.2.1).
enum RecordType : std::uint8_t {
  SERIALIZED_STREAM_HEADER = 0,
  CLASS_WITH_ID = 1,
  SYSTEM_CLASS_WITH_MEMBERS = 2,
  CLASS_WITH_MEMBERS = 3,
  SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
  CLASS_WITH_MEMBERS_AND_TYPES = 5,
  BINARY_OBJECT_STRING = 6,
  BINARY_ARRAY = 7,
  MEMBER_PRIMITIVE_TYPED = 8,
  MEMBER_REFERENCE = 9,
  OBJECT_NULL = 10,
  MESSAGE_END = 11,
  BINARY_LIBRARY = 12,
  OBJECT_NULL_MULTIPLE_256 = 13,
  OBJECT_NULL_MULTIPLE = 14,
  ARRAY_SINGLE_PRIMITIVE = 15,
  ARRAY_SINGLE_OBJECT = 16,
  ARRAY_SINGLE_STRING = 17,
  METHOD_CALL = 21,
  METHOD_RETURN = 22,
};

// BinaryTypeEnumeration (§2.1.2.2).
enum BinaryType : std::uint8_t {
  BT_PRIMITIVE = 0,
  BT_STRING = 1,
  BT_OBJECT = 2,
  BT_SYSTEM_CLASS = 3,
  BT_CLASS = 4,
  BT_OBJECT_ARRAY = 5,
  BT_STRING_ARRAY = 6,
  BT_PRIMITIVE_ARRAY = 7,
};

// PrimitiveTypeEnumeration (§2.1.2.3).
enum Primitive : std::uint8_t {
  PT_BOOLEAN = 1,
  PT_BYTE = 2,
  PT_CHAR = 3,
  PT_DECIMAL = 5,
  PT_DOUBLE = 6,
  PT_INT16 = 7,
  PT_INT32 = 8,
  PT_INT64 = 9,
  PT_SBYTE = 10,
  PT_SINGLE = 11,
  PT_TIME_SPAN = 12,
  PT_DATE_TIME = 13,
  PT_UINT16 = 14,
  PT_UINT32 = 15,
  PT_UINT64 = 16,
  PT_NULL = 17,
  PT_STRING = 18,
};

// BinaryArrayTypeEnumeration (§2.4.1.1): only Single belongs to these graphs.
inline constexpr std::uint8_t ARRAY_SINGLE = 0;

inline constexpr std::int32_t HEADER_ID = -1;
inline constexpr std::int32_t MAJOR_VERSION = 1;
inline constexpr std::int32_t MINOR_VERSION = 0;

// Class and type names as BinaryFormatter writes them.
inline constexpr std::string_view OPTION_CLASS = "OptionData+Data";
inline constexpr std::string_view RECORDS_CLASS = "RecordData+Data";
inline constexpr std::string_view RECORD_CLASS = "RecordData+Record";
inline constexpr std::string_view RECORD_ARRAY_TYPE = "RecordData+Record[]";
inline constexpr std::string_view INT64_CLASS = "System.Int64";
inline constexpr std::string_view INT64_MEMBER = "m_value";

// One member of a save-file class: its name and declared type.
struct SchemaMember {
  std::string_view name;
  BinaryType type;
  Primitive primitive;        // for BT_PRIMITIVE
  std::string_view typeName;  // for BT_CLASS
};

inline constexpr SchemaMember OPTION_MEMBERS[] = {
    {"version", BT_STRING, PT_NULL, {}},
    {"isBGMOff", BT_PRIMITIVE, PT_BOOLEAN, {}},
    {"isSEOff", BT_PRIMITIVE, PT_BOOLEAN, {}},
    {"isEffectOff", BT_PRIMITIVE, PT_BOOLEAN, {}},
    {"isHintOff", BT_PRIMITIVE, PT_BOOLEAN, {}},
    {"angleNo", BT_PRIMITIVE, PT_INT32, {}},
    {"isDecideTerms", BT_PRIMITIVE, PT_BOOLEAN, {}},
    {"isLanguageJapanese", BT_PRIMITIVE, PT_BOOLEAN, {}},
};
inline constexpr SchemaMember RECORDS_MEMBERS[] = {
    {"records", BT_CLASS, PT_NULL, RECORD_ARRAY_TYPE},
};
inline constexpr SchemaMember RECORD_MEMBERS[] = {
    {"win", BT_PRIMITIVE, PT_INT32, {}},
    {"lose", BT_PRIMITIVE, PT_INT32, {}},
    {"draw", BT_PRIMITIVE, PT_INT32, {}},
};
inline constexpr SchemaMember INT64_MEMBERS[] = {
    {INT64_MEMBER, BT_PRIMITIVE, PT_INT64, {}},
};

// The members of a save-file class; empty for any other name. System.Int64
// is known only as a system class, the others only as classes of a library.
inline std::span<const SchemaMember> SchemaOf(std::string_view className, bool isSystemClass) {
  if (isSystemClass) {
    if (className == INT64_CLASS) return INT64_MEMBERS;
    return {};
  }
  if (className == OPTION_CLASS) return OPTION_MEMBERS;
  if (className == RECORDS_CLASS) return RECORDS_MEMBERS;
  if (className == RECORD_CLASS) return RECORD_MEMBERS;
  return {};
}

}  // namespace reversi::data::nrbf
