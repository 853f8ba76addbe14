// The reader, in two passes (docs/ms-nrbf.md §6):
//  1. Parse: read every record of the stream into tables (objects by id,
//     libraries by id), with every length and count bounded before anything
//     is allocated, and only the records that can belong to these graphs.
//     Objects written inline in a member or item slot go into the same table
//     and the slot holds a reference, so inline and referenced objects are one
//     case afterwards.
//  2. Decode: walk from the root along the fixed schema (root -> array ->
//     records -> primitives), checking the kind and class of every object a
//     reference reaches. The walk has a fixed depth, so a reference cycle is a
//     wrong kind of object, never a loop.
// No type is created by name: only the four class names of the schema are
// accepted, mapped to fixed structs.
#include <cinttypes>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "data/nrbf.h"
#include "data/nrbf_format.h"
#include "data/utf8.h"

namespace reversi::data::nrbf {
namespace {

std::string Hex(std::size_t offset) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%zx", offset);
  return text;
}

// A decoding failure at a byte offset; caught by Decode.
struct Failure {
  std::size_t offset;
  std::string message;
};

// Since this is marked noreturn, a function with a result, such as DecodeRoot, may end in a call
// to it, and code after a failed check may rely on the checked condition.
[[noreturn]] void Fail(std::size_t offset, std::string message) {
  throw Failure{offset, std::move(message)};
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Returns null for a number outside the enumeration, which RecordText turns into its "unknown"
// wording.
const char* RecordName(std::uint8_t type) {
  switch (type) {
    case SERIALIZED_STREAM_HEADER:
      return "SerializationHeader";
    case CLASS_WITH_ID:
      return "ClassWithId";
    case SYSTEM_CLASS_WITH_MEMBERS:
      return "SystemClassWithMembers";
    case CLASS_WITH_MEMBERS:
      return "ClassWithMembers";
    case SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
      return "SystemClassWithMembersAndTypes";
    case CLASS_WITH_MEMBERS_AND_TYPES:
      return "ClassWithMembersAndTypes";
    case BINARY_OBJECT_STRING:
      return "BinaryObjectString";
    case BINARY_ARRAY:
      return "BinaryArray";
    case MEMBER_PRIMITIVE_TYPED:
      return "MemberPrimitiveTyped";
    case MEMBER_REFERENCE:
      return "MemberReference";
    case OBJECT_NULL:
      return "ObjectNull";
    case MESSAGE_END:
      return "MessageEnd";
    case BINARY_LIBRARY:
      return "BinaryLibrary";
    case OBJECT_NULL_MULTIPLE_256:
      return "ObjectNullMultiple256";
    case OBJECT_NULL_MULTIPLE:
      return "ObjectNullMultiple";
    case ARRAY_SINGLE_PRIMITIVE:
      return "ArraySinglePrimitive";
    case ARRAY_SINGLE_OBJECT:
      return "ArraySingleObject";
    case ARRAY_SINGLE_STRING:
      return "ArraySingleString";
    case METHOD_CALL:
      return "BinaryMethodCall";
    case METHOD_RETURN:
      return "BinaryMethodReturn";
    default:
      return nullptr;
  }
}

// Type 15 gives "ArraySinglePrimitive (0x0f)"; type 20, which has no name, gives "unknown record
// type 0x14".
std::string RecordText(std::uint8_t type) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02x", type);
  const char* name = RecordName(type);
  return name ? std::string(name) + " (" + text + ")" : std::string("unknown record type ") + text;
}

// The table is indexed by the BinaryType number, so its order must follow that enumeration. The
// bound matters because ParseArray passes an item type byte straight from the file.
const char* BinaryTypeName(std::uint8_t type) {
  static const char* const names[] = {"Primitive", "String",      "Object",      "SystemClass",
                                      "Class",     "ObjectArray", "StringArray", "PrimitiveArray"};
  return type < 8 ? names[type] : "?";
}

// Indexed by the Primitive number. The "?" entries hold the places of 0 and 4, which have no
// enumerator; without them the later names would shift.
const char* PrimitiveName(std::uint8_t type) {
  static const char* const names[] = {"?",       "Boolean", "Byte",     "Char",     "?",
                                      "Decimal", "Double",  "Int16",    "Int32",    "Int64",
                                      "SByte",   "Single",  "TimeSpan", "DateTime", "UInt16",
                                      "UInt32",  "UInt64",  "Null",     "String"};
  return type < 19 ? names[type] : "?";
}

// Bounded little-endian reads from the file.
class Reader {
 public:
  // Keeps a view and copies nothing, so the file's bytes must outlive the reader.
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Pos() const { return pos_; }
  // Cannot wrap below zero: pos_ moves forward only after a check that enough bytes are left.
  std::size_t Left() const { return bytes_.size() - pos_; }

  // Compares with what is left instead of adding count to pos_, so a large count cannot overflow
  // the sum.
  void Need(std::size_t count, std::string_view what) const {
    if (Left() < count) Fail(pos_, "the file ends inside " + std::string(what));
  }
  std::uint8_t U8(std::string_view what) {
    Need(1, what);
    return bytes_[pos_++];
  }
  // The first byte is the lowest: 2A 01 read with count 2 gives 0x2A | 0x01 << 8 = 0x012A = 298.
  // The count must be at most 8 to fit the result; callers pass 1, 2, 4 or 8.
  std::uint64_t Little(std::size_t count, std::string_view what) {
    Need(count, what);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < count; ++i) v |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += count;
    return v;
  }
  // Going through the unsigned 32-bit type keeps the bit pattern, so FF FF FF FF becomes -1.
  std::int32_t I32(std::string_view what) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Little(4, what)));
  }

  // LengthPrefixedString (§2.1.1.6): a 7-bit length of at most 5 bytes and
  // at most 2^31-1, then that many bytes of valid UTF-8.
  std::string String(std::string_view what) {
    // Remembered so that errors about the length or the size point at the first length byte, not
    // at where reading stopped.
    const std::size_t at = pos_;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      const std::uint8_t b = U8(what);
      // The loop has no bound of its own; this check ends it, since a fifth byte that asks for a
      // sixth fails. The four bytes before it carry 28 bits, so 3 more make 31.
      if (i == 4) {
        // The fifth byte ends the length and carries the top 3 bits of 31.
        if (b & 0x80) Fail(at, "the length of " + std::string(what) + " has more than 5 bytes");
        if (b > 0x07) Fail(at, "the length of " + std::string(what) + " is above 2^31-1");
      }
      // Each byte adds 7 bits, lowest group first. For AC 02 the first byte gives 0x2C = 44 and
      // the second 2 << 7 = 256, so the length is 300.
      length |= std::uint32_t{b & 0x7Fu} << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    // Both limits are tested before the string is built, so a false length in a short file causes
    // no large allocation.
    if (length > MAX_STRING_BYTES) {
      Fail(at, std::string(what) + " is " + std::to_string(length) + " bytes long, above the " +
                   std::to_string(MAX_STRING_BYTES) + "-byte limit");
    }
    if (length > Left()) {
      Fail(at, "the file ends inside " + std::string(what) + " (" + std::to_string(length) +
                   " bytes long, " + std::to_string(Left()) + " left)");
    }
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    // pos_ has not moved yet, so this failure names the first byte of the text.
    if (!IsValidUtf8(text)) Fail(pos_, std::string(what) + " is not valid UTF-8");
    pos_ += length;
    return text;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// The type decides which of the other fields has a meaning; the rest keep their defaults and must
// not be compared.
struct MemberType {
  std::uint8_t type = BT_PRIMITIVE;
  std::uint8_t primitive = 0;  // Primitive, PrimitiveArray
  std::string typeName;        // SystemClass, Class
};

std::string TypeText(const MemberType& t) {
  if (t.type == BT_PRIMITIVE || t.type == BT_PRIMITIVE_ARRAY) {
    return std::string(BinaryTypeName(t.type)) + " " + PrimitiveName(t.primitive);
  }
  if (t.type == BT_CLASS || t.type == BT_SYSTEM_CLASS) {
    return std::string(BinaryTypeName(t.type)) + " " + Quoted(t.typeName);
  }
  return BinaryTypeName(t.type);
}

// The layout of a class as one record declared it. names and types run in parallel, and the values
// of each object with this layout follow the same order. Objects made by ClassWithId share the
// layout of the earlier record.
struct ClassMeta {
  std::string name;
  bool isSystem = false;
  std::size_t offset = 0;
  std::vector<std::string> names;
  std::vector<MemberType> types;
};

// A member value or an array item.
struct Value {
  // A default Value is a null, which ParseArray uses to fill a run of nulls.
  enum Kind : std::uint8_t { NUL, PRIMITIVE, REFERENCE } kind = NUL;
  std::uint8_t primitive = 0;
  // The raw bits as read, zero-extended from the width of the type. The sign is restored only when
  // the decoder narrows them, so Int32 -1 is kept here as 0xFFFFFFFF.
  std::uint64_t bits = 0;
  std::int32_t ref = 0;
  std::size_t offset = 0;
};

struct DecodedObject {
  enum Kind : std::uint8_t { CLASS, STRING, ARRAY } kind = CLASS;
  std::size_t offset = 0;
  // Points to a layout owned by the parser's metas_ and stays null for strings and arrays, so the
  // kind must be tested before it is used.
  const ClassMeta* meta = nullptr;  // CLASS
  std::vector<Value> values;        // CLASS members, ARRAY items
  std::string text;                 // STRING
  bool isSingleObject = false;      // ARRAY: ArraySingleObject rather than BinaryArray
  MemberType itemType;              // ARRAY
};

const char* KindName(const DecodedObject& o) {
  switch (o.kind) {
    case DecodedObject::CLASS:
      return "a class object";
    case DecodedObject::STRING:
      return "a string";
    default:
      return "an array";
  }
}

std::string Describe(const DecodedObject& o) {
  if (o.kind == DecodedObject::CLASS) return "an object of class " + Quoted(o.meta->name);
  return KindName(o);
}

// An item read inside an array: one value or a run of nulls.
struct Item {
  Value value;
  // Above zero only for the two records that stand for several nulls. A single ObjectNull leaves
  // this at 0 and returns its null in value.
  std::int64_t nullRun = 0;
};

// The first pass. Parse() must run to its end before RootId() and Find() are used; it throws
// Failure at the first problem, and the tables are then incomplete. ParseObject, ParseClassValues
// and ParseValueRecord call each other for inline objects, and all of them add to the same object
// table.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  void Parse() {
    ParseHeader();
    for (;;) {
      const std::size_t at = in_.Pos();
      // Running out of bytes between records means that MessageEnd never came, which is why the
      // text passed here speaks of it.
      const std::uint8_t type = in_.U8("a record type (no MessageEnd)");
      switch (type) {
        case BINARY_LIBRARY:
          ParseLibrary(at);
          break;
        case CLASS_WITH_ID:
        case SYSTEM_CLASS_WITH_MEMBERS:
        case CLASS_WITH_MEMBERS:
        case SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
        case CLASS_WITH_MEMBERS_AND_TYPES:
        case BINARY_OBJECT_STRING:
        case BINARY_ARRAY:
        case ARRAY_SINGLE_OBJECT:
          // The returned id is not needed here, as the object is already in the table. Depth
          // counts from 1 for a record that stands on its own.
          ParseObject(type, at, 1);
          break;
        case MESSAGE_END:
          if (in_.Left() > 0) {
            Fail(in_.Pos(), std::to_string(in_.Left()) + " bytes follow the MessageEnd record");
          }
          CheckReferences();
          return;
        default:
          Fail(at, RecordText(type) + " is not accepted in a save file");
      }
    }
  }

  std::int32_t RootId() const { return rootId_; }
  // Gives null for an unknown id. The pointer stays valid as long as the parser, because a map
  // does not move its elements.
  const DecodedObject* Find(std::int32_t id) const {
    const auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : &it->second;
  }

 private:
  void ParseHeader() {
    const std::uint8_t type = in_.U8("the header");
    if (type != SERIALIZED_STREAM_HEADER) {
      Fail(0, "the file does not start with a SerializationHeader record");
    }
    rootId_ = in_.I32("the header");
    in_.I32("the header");  // HeaderId: BinaryFormatter writes -1; not checked
    const std::size_t versionAt = in_.Pos();
    const std::int32_t major = in_.I32("the header");
    const std::int32_t minor = in_.I32("the header");
    if (major != MAJOR_VERSION || minor != MINOR_VERSION) {
      Fail(versionAt,
           "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }
  }

  void ParseLibrary(std::size_t at) {
    const std::int32_t id = in_.I32("a BinaryLibrary record");
    in_.String("a library name");  // names are not checked
    // Library ids have a set of their own, so a library and an object may carry the same number.
    if (!libraries_.insert(id).second) {
      Fail(at, "library id " + std::to_string(id) + " is defined twice");
    }
  }

  void RequireLibrary(std::int32_t id, std::size_t at) const {
    if (!libraries_.count(id)) {
      Fail(at, "library id " + std::to_string(id) + " is not defined by an earlier BinaryLibrary");
    }
  }

  // Called as soon as an id is read, before the contents. An inline object that reuses the id of
  // the object around it is therefore refused, although the outer one is not yet in objects_, and
  // the later emplace cannot meet an existing key.
  void ReserveId(std::int32_t id, std::size_t at) {
    if (!ids_.insert(id).second) Fail(at, "object id " + std::to_string(id) + " is used twice");
  }

  // Bounds the recursion through inline objects, and with it the use of the stack: depth 16 passes
  // and 17 fails.
  void CheckDepth(int depth, std::size_t at) const {
    if (depth > MAX_NESTING) {
      Fail(at, "records are nested more than " + std::to_string(MAX_NESTING) + " deep");
    }
  }

  // A class, string or array record, after its type byte; returns its id.
  std::int32_t ParseObject(std::uint8_t type, std::size_t at, int depth) {
    CheckDepth(depth, at);
    switch (type) {
      case BINARY_OBJECT_STRING: {
        const std::int32_t id = in_.I32("a BinaryObjectString record");
        ReserveId(id, at);
        DecodedObject o;
        o.kind = DecodedObject::STRING;
        o.offset = at;
        o.text = in_.String("a string");
        objects_.emplace(id, std::move(o));
        return id;
      }
      case BINARY_ARRAY:
      case ARRAY_SINGLE_OBJECT:
        return ParseArray(type, at, depth);
      case CLASS_WITH_ID:
        return ParseClassWithId(at, depth);
      default:
        return ParseClass(type, at, depth);
    }
  }

  // ClassWithMembersAndTypes, SystemClassWithMembersAndTypes, ClassWithMembers
  // and SystemClassWithMembers.
  std::int32_t ParseClass(std::uint8_t type, std::size_t at, int depth) {
    // The order of the reads is the layout of the record: id, class name, member count, member
    // names, types if the record has them, library id unless it is a system class, then the
    // values. A step moved or left out would make all later reads start at the wrong byte.
    const bool isSystem =
        type == SYSTEM_CLASS_WITH_MEMBERS || type == SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES;
    const bool hasTypes =
        type == CLASS_WITH_MEMBERS_AND_TYPES || type == SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES;
    auto meta = std::make_unique<ClassMeta>();
    meta->isSystem = isSystem;
    meta->offset = at;
    const std::int32_t id = in_.I32("a class record");
    ReserveId(id, at);
    const std::size_t nameAt = in_.Pos();
    meta->name = in_.String("a class name");
    const std::span<const SchemaMember> schema = SchemaOf(meta->name, isSystem);
    // An unknown name stops here, before its members are read. The same name fails too when it
    // comes in the wrong sort of record, such as System.Int64 in a class record with a library.
    if (schema.empty()) {
      Fail(nameAt, std::string(isSystem ? "system class " : "class ") + Quoted(meta->name) +
                       " is not a save-file class");
    }
    const std::size_t countAt = in_.Pos();
    const std::int32_t count = in_.I32("a member count");
    if (count < 0 || count > MAX_MEMBERS) {
      Fail(countAt, "member count " + std::to_string(count) + " is outside 0-" +
                        std::to_string(MAX_MEMBERS));
    }
    for (std::int32_t i = 0; i < count; ++i) {
      const std::size_t memberAt = in_.Pos();
      std::string name = in_.String("a member name");
      // Unique names let the decoder match a schema member to at most one value. The list holds at
      // most MAX_MEMBERS names, so comparing each pair is cheap.
      for (const std::string& earlier : meta->names) {
        if (earlier == name) Fail(memberAt, "member " + Quoted(name) + " is listed twice");
      }
      meta->names.push_back(std::move(name));
    }
    // Sized before the types are read, because ParseMemberTypes takes the number of types from
    // this vector.
    meta->types.resize(meta->names.size());
    if (hasTypes) {
      ParseMemberTypes(*meta);
    } else {
      // ClassWithMembers: the types of our own classes are known out of band.
      for (std::size_t i = 0; i < meta->names.size(); ++i) {
        const SchemaMember* s = nullptr;
        for (const SchemaMember& m : schema) {
          if (m.name == meta->names[i]) s = &m;
        }
        if (!s) {
          Fail(countAt, "member " + Quoted(meta->names[i]) + " of class " + Quoted(meta->name) +
                            " has no known type (a record without member types)");
        }
        meta->types[i] = {s->type, s->primitive, std::string(s->typeName)};
      }
    }
    if (!isSystem) {
      const std::size_t libraryAt = in_.Pos();
      RequireLibrary(in_.I32("a library id"), libraryAt);
    }
    // The layout lives on the heap, so this pointer stays good when metas_ grows and moves its
    // unique_ptrs.
    const ClassMeta* m = meta.get();
    metas_.push_back(std::move(meta));
    // Registered before the values are read, so that a ClassWithId inside this object's own
    // members can already name it.
    metaOf_[id] = m;
    return ParseClassValues(id, at, m, depth);
  }

  // MemberTypeInfo (§2.3.1.2): the type bytes, then the additional infos.
  void ParseMemberTypes(ClassMeta& meta) {
    for (MemberType& t : meta.types) {
      const std::size_t at = in_.Pos();
      t.type = in_.U8("the member types");
      // Checked before the second loop, whose default case would otherwise take an unknown type
      // for one without additional info.
      if (t.type > BT_PRIMITIVE_ARRAY) {
        Fail(at, "member type " + std::to_string(t.type) + " is not a BinaryTypeEnumeration");
      }
    }
    for (MemberType& t : meta.types) {
      const std::size_t at = in_.Pos();
      switch (t.type) {
        case BT_PRIMITIVE:
        case BT_PRIMITIVE_ARRAY:
          t.primitive = in_.U8("the member types");
          if (!IsValuePrimitive(t.primitive)) {
            Fail(at, "primitive type " + std::to_string(t.primitive) + " is not valid here");
          }
          break;
        case BT_SYSTEM_CLASS:
          t.typeName = in_.String("a type name");
          break;
        case BT_CLASS: {
          t.typeName = in_.String("a type name");
          const std::size_t libraryAt = in_.Pos();
          RequireLibrary(in_.I32("a library id"), libraryAt);
          break;
        }
        // String, Object, ObjectArray and StringArray have no additional info in the stream, so
        // nothing may be read for them.
        default:
          break;
      }
    }
  }

  std::int32_t ParseClassWithId(std::size_t at, int depth) {
    const std::int32_t id = in_.I32("a ClassWithId record");
    const std::int32_t metadataId = in_.I32("a ClassWithId record");
    ReserveId(id, at);
    const auto it = metaOf_.find(metadataId);
    if (it == metaOf_.end()) {
      Fail(at, "ClassWithId names metadata id " + std::to_string(metadataId) +
                   ", which is no earlier class record");
    }
    // The new id is entered as well, so a later ClassWithId may name this object instead of the
    // record that first declared the layout.
    metaOf_[id] = it->second;
    return ParseClassValues(id, at, it->second, depth);
  }

  std::int32_t ParseClassValues(std::int32_t id, std::size_t at, const ClassMeta* meta, int depth) {
    DecodedObject o;
    o.kind = DecodedObject::CLASS;
    o.offset = at;
    o.meta = meta;
    o.values.reserve(meta->types.size());
    for (const MemberType& t : meta->types) {
      // A primitive member is stored as bare bytes of its declared type; any other member starts
      // with a record type byte, which ParseValueRecord reads.
      if (t.type == BT_PRIMITIVE) {
        o.values.push_back(ReadPrimitive(t.primitive));
      } else {
        // Outside an array a run of nulls is refused, so the item holds exactly one value and
        // nullRun can be ignored.
        const Item item = ParseValueRecord(depth, false);
        o.values.push_back(item.value);
      }
    }
    // Added only once complete, so inline objects enter the table before the object that holds
    // them.
    objects_.emplace(id, std::move(o));
    return id;
  }

  std::int32_t ParseArray(std::uint8_t type, std::size_t at, int depth) {
    DecodedObject o;
    o.kind = DecodedObject::ARRAY;
    o.offset = at;
    const std::int32_t id = in_.I32("an array record");
    ReserveId(id, at);
    std::size_t lengthAt = in_.Pos();
    std::int32_t length = 0;
    // ArraySingleObject holds just the id and the length before its items, while BinaryArray also
    // gives the array kind, the rank and the item type. The item type is set to Object here so
    // that both forms look alike afterwards.
    if (type == ARRAY_SINGLE_OBJECT) {
      o.isSingleObject = true;
      o.itemType.type = BT_OBJECT;
      length = in_.I32("an array length");
    } else {
      const std::size_t kindAt = in_.Pos();
      const std::uint8_t kind = in_.U8("a BinaryArray record");
      if (kind != ARRAY_SINGLE) {
        Fail(kindAt, "array kind " + std::to_string(kind) +
                         " is not accepted; the records are a single-dimension array");
      }
      const std::size_t rankAt = in_.Pos();
      const std::int32_t rank = in_.I32("an array rank");
      if (rank != 1) Fail(rankAt, "array rank " + std::to_string(rank) + " is not 1");
      lengthAt = in_.Pos();
      length = in_.I32("an array length");
      const std::size_t typeAt = in_.Pos();
      o.itemType.type = in_.U8("an array item type");
      // Only Class items bring a type name and a library id. An Object array is let through
      // without them, because DecodeRecords checks the class of each item it reaches.
      if (o.itemType.type == BT_CLASS) {
        o.itemType.typeName = in_.String("a type name");
        const std::size_t libraryAt = in_.Pos();
        RequireLibrary(in_.I32("a library id"), libraryAt);
        if (o.itemType.typeName != RECORD_CLASS) {
          Fail(typeAt, "array items of class " + Quoted(o.itemType.typeName) +
                           " are not accepted; only " + Quoted(RECORD_CLASS));
        }
      } else if (o.itemType.type != BT_OBJECT) {
        Fail(typeAt, "array item type " + std::string(BinaryTypeName(o.itemType.type)) +
                         " is not accepted; only Class " + Quoted(RECORD_CLASS) + " or Object");
      }
    }
    // Tested before the reserve below, so the length from the file cannot ask for more than
    // MAX_ARRAY_LENGTH items.
    if (length < 0 || length > MAX_ARRAY_LENGTH) {
      Fail(lengthAt, "array length " + std::to_string(length) + " is outside 0-" +
                         std::to_string(MAX_ARRAY_LENGTH));
    }
    o.values.reserve(static_cast<std::size_t>(length));
    // Counts items rather than records, since one record may fill several places. With length 12
    // and 4 items read, a run of 8 nulls completes the array, while a run of 9 fails with 8 items
    // left.
    while (o.values.size() < static_cast<std::size_t>(length)) {
      const std::size_t itemAt = in_.Pos();
      const Item item = ParseValueRecord(depth, true);
      const std::int64_t left = length - static_cast<std::int64_t>(o.values.size());
      if (item.nullRun > 0) {
        if (item.nullRun > left) {
          Fail(itemAt, "a run of " + std::to_string(item.nullRun) + " nulls overruns the array (" +
                           std::to_string(left) + " items left)");
        }
        o.values.resize(o.values.size() + static_cast<std::size_t>(item.nullRun), Value{});
      } else {
        o.values.push_back(item.value);
      }
    }
    objects_.emplace(id, std::move(o));
    return id;
  }

  // The record that stands for a non-primitive member or an array item:
  // libraries may come first (BinaryFormatter writes one just before the
  // first record that names it).
  Item ParseValueRecord(int depth, bool inArray) {
    // Repeats only after a library record; every other case returns or fails. Each round consumes
    // bytes, so the loop ends at the end of the file at the latest.
    for (;;) {
      const std::size_t at = in_.Pos();
      const std::uint8_t type = in_.U8(inArray ? "an array item" : "a member value");
      Item item;
      item.value.offset = at;
      switch (type) {
        case BINARY_LIBRARY:
          ParseLibrary(at);
          continue;
        case MEMBER_REFERENCE:
          item.value.kind = Value::REFERENCE;
          item.value.ref = in_.I32("a MemberReference record");
          // The target may not have been read yet, so the id is noted with its offset for
          // CheckReferences.
          references_.push_back({item.value.ref, at});
          return item;
        case OBJECT_NULL:
          return item;
        case OBJECT_NULL_MULTIPLE_256:
        case OBJECT_NULL_MULTIPLE: {
          if (!inArray) Fail(at, RecordText(type) + " stands for array items, not a member");
          item.nullRun =
              type == OBJECT_NULL_MULTIPLE_256 ? in_.U8("a null run") : in_.I32("a null run");
          // The four-byte form can hold zero or a negative count. A zero let through would look to
          // ParseArray like a single value and add one null.
          if (item.nullRun <= 0) {
            Fail(at, "a run of " + std::to_string(item.nullRun) + " nulls is not a run");
          }
          return item;
        }
        case MEMBER_PRIMITIVE_TYPED: {
          const std::size_t typeAt = in_.Pos();
          const std::uint8_t primitive = in_.U8("a MemberPrimitiveTyped record");
          if (!IsValuePrimitive(primitive)) {
            Fail(typeAt, "primitive type " + std::to_string(primitive) + " is not valid here");
          }
          item.value = ReadPrimitive(primitive);
          // ReadPrimitive set the offset of the bare value; errors should name the start of the
          // whole record instead.
          item.value.offset = at;
          return item;
        }
        case BINARY_OBJECT_STRING:
        case CLASS_WITH_ID:
        case SYSTEM_CLASS_WITH_MEMBERS:
        case CLASS_WITH_MEMBERS:
        case SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
        case CLASS_WITH_MEMBERS_AND_TYPES:
          item.value.kind = Value::REFERENCE;
          // The inline object goes into the table, and the slot keeps only its id. No entry in
          // references_ is needed, because the object is complete when this returns.
          item.value.ref = ParseObject(type, at, depth + 1);
          return item;
        case BINARY_ARRAY:
        case ARRAY_SINGLE_OBJECT:
        case ARRAY_SINGLE_PRIMITIVE:
        case ARRAY_SINGLE_STRING:
          Fail(at, "an array record written inside " +
                       std::string(inArray ? "an array" : "a member slot") +
                       " is not accepted; it must stand on its own and be referenced");
        default:
          Fail(at, RecordText(type) + " is not accepted as " +
                       (inArray ? "an array item" : "a member value"));
      }
    }
  }

  // Accepts 1 to 16 except 4, which has no enumerator. Null (17) and String (18) are refused, as
  // they have no bare value to read here.
  static bool IsValuePrimitive(std::uint8_t p) {
    return p >= PT_BOOLEAN && p <= PT_UINT64 && p != 4;
  }

  // An untyped primitive value (MemberPrimitiveUnTyped, §2.5.2).
  Value ReadPrimitive(std::uint8_t primitive) {
    // Consumes exactly the bytes of the type, so that the next read starts in the right place even
    // for a member that is skipped later. Char and Decimal are checked but leave bits at 0, which
    // is enough because no schema member has these types.
    Value v;
    v.kind = Value::PRIMITIVE;
    v.primitive = primitive;
    v.offset = in_.Pos();
    const char* what = PrimitiveName(primitive);
    switch (primitive) {
      case PT_BOOLEAN:
        v.bits = in_.U8("a Boolean value");
        if (v.bits > 1) {
          char text[8];
          std::snprintf(text, sizeof text, "0x%02x", static_cast<unsigned>(v.bits));
          Fail(v.offset, std::string("a Boolean value is ") + text + ", not 0 or 1");
        }
        break;
      case PT_BYTE:
      case PT_SBYTE:
        v.bits = in_.Little(1, what);
        break;
      case PT_INT16:
      case PT_UINT16:
        v.bits = in_.Little(2, what);
        break;
      case PT_INT32:
      case PT_UINT32:
      case PT_SINGLE:
        v.bits = in_.Little(4, what);
        break;
      case PT_INT64:
      case PT_UINT64:
      case PT_DOUBLE:
      case PT_TIME_SPAN:
      case PT_DATE_TIME:
        v.bits = in_.Little(8, what);
        break;
      case PT_CHAR: {
        // One UTF-8 character of 1 to 4 bytes.
        in_.Need(1, "a Char value");
        std::string bytes;
        bytes.push_back(static_cast<char>(in_.U8("a Char value")));
        const unsigned char lead = static_cast<unsigned char>(bytes[0]);
        // The lead byte tells how many bytes to take, for example 3 for 0xE3. Utf8CharLength must
        // then agree with that number.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        for (std::size_t i = 1; i < length; ++i) {
          bytes.push_back(static_cast<char>(in_.U8("a Char value")));
        }
        if (Utf8CharLength(bytes, 0) != length) Fail(v.offset, "a Char value is not UTF-8");
        break;
      }
      case PT_DECIMAL:
        // A Decimal is stored as text with a length prefix, not in a fixed width.
        in_.String("a Decimal value");
        break;
      default:
        Fail(v.offset, "primitive type " + std::to_string(primitive) + " is not valid here");
    }
    return v;
  }

  // References may point forward, so they are checked once all is read.
  void CheckReferences() const {
    // After this pass each collected reference and the root id are known to name an object, and
    // the decoder dereferences the result of Find() relying on it.
    for (const auto& [id, at] : references_) {
      if (!objects_.count(id)) {
        Fail(at, "a reference names object " + std::to_string(id) + ", which is never defined");
      }
    }
    if (!objects_.count(rootId_)) {
      // The root id is stored right after the header's type byte, hence offset 1.
      Fail(1, "the header's root id " + std::to_string(rootId_) + " names no object");
    }
  }

  Reader in_;
  std::int32_t rootId_ = 0;
  // Holds the ids of objects still being read too, whereas objects_ has only the complete ones.
  std::set<std::int32_t> ids_;
  std::set<std::int32_t> libraries_;
  std::map<std::int32_t, DecodedObject> objects_;
  std::map<std::int32_t, const ClassMeta*> metaOf_;
  // Owns the layouts that metaOf_ and the objects point to; none is removed while the parser
  // lives.
  std::vector<std::unique_ptr<ClassMeta>> metas_;
  std::vector<std::pair<std::int32_t, std::size_t>> references_;
};

// The second pass: the graph read against the schema.
class Decoder {
 public:
  // The parser must have finished Parse() and must outlive the decoder, which reads its tables in
  // place.
  explicit Decoder(const Parser& parser) : parser_(parser) {}

  SaveRoot DecodeRoot() {
    const DecodedObject& root = *parser_.Find(parser_.RootId());
    if (root.kind != DecodedObject::CLASS) {
      Fail(root.offset, "the root object is " + Describe(root) + ", not a save-file class");
    }
    const ClassMeta& meta = *root.meta;
    // The schema has a single system class, System.Int64, and ParseClass refuses others, so the
    // flag alone identifies the point file.
    if (meta.isSystem) return DecodePoint(root);
    if (meta.name == OPTION_CLASS) return DecodeOption(root);
    if (meta.name == RECORDS_CLASS) return DecodeRecords(root);
    Fail(root.offset, "the root object is of class " + Quoted(meta.name) +
                          ", which is not the root of a save file");
  }

  // Moves the notes out, so it is to be called once, after DecodeRoot().
  std::vector<std::string> TakeNotes() { return std::move(notes_); }

 private:
  // For each schema member, the value of the member of that name, or none
  // when it is missing. Declared types must match; extra members of
  // primitive or string type are skipped.
  std::vector<const Value*> Members(const DecodedObject& o, std::span<const SchemaMember> schema,
                                    std::string_view where, bool allowExtraAndMissing) {
    // The result follows the order of the schema, not of the file. If a record lists draw, win,
    // lose, entry 0 (win) points to value 1, entry 1 (lose) to value 2 and entry 2 (draw) to value
    // 0, so callers can use fixed indexes.
    const ClassMeta& meta = *o.meta;
    std::vector<const Value*> found(schema.size(), nullptr);
    for (std::size_t i = 0; i < meta.names.size(); ++i) {
      const MemberType& t = meta.types[i];
      std::size_t k = 0;
      while (k < schema.size() && schema[k].name != meta.names[i]) ++k;
      if (k == schema.size()) {
        if (!allowExtraAndMissing || (t.type != BT_PRIMITIVE && t.type != BT_STRING)) {
          Fail(meta.offset, std::string(where) + ": extra member " + Quoted(meta.names[i]) +
                                " of type " + TypeText(t) + " is not accepted");
        }
        Note(std::string(where) + ": extra member " + Quoted(meta.names[i]) + " skipped");
        continue;
      }
      const SchemaMember& s = schema[k];
      // The primitive type and the type name are compared only where the schema's type gives them
      // a meaning. Bool() and Int32() rely on this check, as they read bits without looking at the
      // kind.
      const bool same = t.type == s.type &&
                        (s.type != BT_PRIMITIVE || t.primitive == s.primitive) &&
                        (s.type != BT_CLASS || t.typeName == s.typeName);
      if (!same) {
        MemberType expected{s.type, s.primitive, std::string(s.typeName)};
        Fail(meta.offset, std::string(where) + ": member " + Quoted(s.name) + " is declared " +
                              TypeText(t) + ", not " + TypeText(expected));
      }
      // Points into the parser's table, so the result must not be used after the parser is gone.
      found[k] = &o.values[i];
    }
    for (std::size_t k = 0; k < schema.size(); ++k) {
      if (found[k]) continue;
      if (!allowExtraAndMissing) {
        Fail(meta.offset,
             std::string(where) + ": member " + Quoted(schema[k].name) + " is missing");
      }
      Note(std::string(where) + ": member " + Quoted(schema[k].name) +
           " is missing; its default is used");
    }
    return found;
  }

  static bool Bool(const Value* v, bool fallback) { return v ? v->bits != 0 : fallback; }
  static std::int32_t Int32(const Value* v, std::int32_t fallback) {
    // Narrowing to 32 unsigned bits first brings back the sign: bits 0xFFFFFFFF become -1.
    return v ? static_cast<std::int32_t>(static_cast<std::uint32_t>(v->bits)) : fallback;
  }

  // The object a reference names, which must be of the given kind.
  const DecodedObject& Referenced(const Value& v, DecodedObject::Kind kind,
                                  const std::string& what) {
    // The declared type of a member does not settle what its slot holds: a null or a typed
    // primitive parses there as well, so the value itself is checked.
    if (v.kind != Value::REFERENCE) {
      Fail(v.offset, what + (v.kind == Value::NUL ? " is null" : " is a primitive value"));
    }
    const DecodedObject& o = *parser_.Find(v.ref);
    if (o.kind != kind) Fail(v.offset, what + " refers to " + Describe(o));
    return o;
  }

  OptionRecord DecodeOption(const DecodedObject& root) {
    const auto m = Members(root, OPTION_MEMBERS, "OptionData+Data", true);
    OptionRecord r;
    // Three cases are kept apart: a missing member leaves the default, a null gives an empty
    // version with its flag set, and a reference must lead to a string. The indexes below follow
    // the order of OPTION_MEMBERS.
    if (m[0]) {
      if (m[0]->kind == Value::NUL) {
        r.version.clear();
        r.isVersionNull = true;
      } else {
        r.version = Referenced(*m[0], DecodedObject::STRING, "member 'version'").text;
      }
    }
    r.isBGMOff = Bool(m[1], r.isBGMOff);
    r.isSEOff = Bool(m[2], r.isSEOff);
    r.isEffectOff = Bool(m[3], r.isEffectOff);
    r.isHintOff = Bool(m[4], r.isHintOff);
    r.angleNo = Int32(m[5], r.angleNo);
    r.isDecideTerms = Bool(m[6], r.isDecideTerms);
    r.isLanguageJapanese = Bool(m[7], r.isLanguageJapanese);
    return r;
  }

  RecordsRecord DecodeRecords(const DecodedObject& root) {
    const auto m = Members(root, RECORDS_MEMBERS, "RecordData+Data", true);
    RecordsRecord r;
    if (!m[0]) return r;
    const DecodedObject& array = Referenced(*m[0], DecodedObject::ARRAY, "member 'records'");
    // Besides refusing other lengths, this keeps the index into r.records below MAX_LEVEL in the
    // loop.
    if (array.values.size() != static_cast<std::size_t>(MAX_LEVEL)) {
      Fail(array.offset, "the records array has " + std::to_string(array.values.size()) +
                             " elements, not " + std::to_string(MAX_LEVEL));
    }
    for (std::size_t i = 0; i < array.values.size(); ++i) {
      const Value& item = array.values[i];
      const std::string where = "records[" + std::to_string(i) + "]";
      if (item.kind == Value::NUL) {
        Note(where + " is null; read as 0,0,0");
        continue;
      }
      // Several items may name the same object; each one then gets a copy of its counts.
      const DecodedObject& record = Referenced(item, DecodedObject::CLASS, where);
      // The item type declared by the array is not enough, since an Object array may refer to any
      // class of the schema.
      if (record.meta->isSystem || record.meta->name != RECORD_CLASS) {
        Fail(item.offset,
             where + " refers to " + Describe(record) + ", not a " + Quoted(RECORD_CLASS));
      }
      const auto counts = Members(record, RECORD_MEMBERS, where, true);
      r.records[i] = {Int32(counts[0], 0), Int32(counts[1], 0), Int32(counts[2], 0)};
    }
    return r;
  }

  std::int64_t DecodePoint(const DecodedObject& root) {
    // System.Int64 has exactly the one field m_value.
    const auto m = Members(root, INT64_MEMBERS, "System.Int64", false);
    // Members() was told to accept no missing member, so the entry is set. The cast turns the 64
    // raw bits back into a signed number.
    return static_cast<std::int64_t>(m[0]->bits);
  }

  void Note(std::string note) { notes_.push_back(std::move(note)); }

  const Parser& parser_;
  std::vector<std::string> notes_;
};

}  // namespace

// Both passes report problems by throwing Failure, which is caught here and becomes the error
// text. On return either root is set and error is empty, or error is set and both root and notes
// are empty.
Decoded Decode(std::span<const std::uint8_t> bytes) {
  Decoded result;
  try {
    if (bytes.empty()) Fail(0, "the file is empty");
    if (bytes.size() > MAX_FILE_BYTES) {
      Fail(0, "the file has " + std::to_string(bytes.size()) + " bytes, above the " +
                  std::to_string(MAX_FILE_BYTES) + "-byte limit");
    }
    // Declared before the decoder, which refers to it. The decoded root holds its own copies, so
    // both may go at the end of the block.
    Parser parser(bytes);
    parser.Parse();
    Decoder decoder(parser);
    result.root = decoder.DecodeRoot();
    result.notes = decoder.TakeNotes();
  } catch (const Failure& failure) {
    result.root.reset();
    // Notes tell of oddities in an accepted file, so a refused one reports only its error.
    result.notes.clear();
    result.error = "offset " + Hex(failure.offset) + ": " + failure.message;
  }
  return result;
}

}  // namespace reversi::data::nrbf
