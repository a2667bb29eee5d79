// The object graph of one MS-NRBF stream: records by object id, the values in their slots, the libraries.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace onestroke::nrbf {

// Record type bytes of the format.
enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// Size in bytes of a primitive's raw form; 0 for the variable-length ones (Char, Decimal) and invalid codes.
int PrimitiveSize(PrimitiveType type);
bool IsValidPrimitive(uint8_t code);
const char* PrimitiveName(PrimitiveType type);

// The declared type of a member or of an array's elements.
struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  int32_t libraryId = 0;                          // Class
  bool operator==(const MemberType&) const = default;
};

// A class's name and member layout, shared by the ClassWithId records that reuse it.
struct ClassLayout {
  std::string name;
  int32_t libraryId = 0;  // 0 for system classes
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // all Object when the record carried no type information
  // Index of the member called `name`, or -1.
  int IndexOf(std::string_view member) const;
};

// One slot: null, a primitive, or a reference to an object of the graph (strings are objects too).
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::Null;
  int32_t id = 0;     // Reference: the object id
  uint64_t bits = 0;  // Primitive: raw little-endian bits; Char: the UTF-8 bytes; Decimal: index in Graph::decimals

  static Value Null() { return {}; }
  static Value Ref(int32_t id) { return {Kind::Reference, PrimitiveType::Null, id, 0}; }
  static Value Prim(PrimitiveType type, uint64_t bits) { return {Kind::Primitive, type, 0, bits}; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsPrimitive(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
};

struct ClassObject {
  std::shared_ptr<const ClassLayout> layout;
  bool system = false;  // a system class (no library)
  std::vector<Value> members;
  const Value* Member(std::string_view name) const;
};

struct ArrayObject {
  uint8_t arrayType = 0;  // 0 single, 1 jagged, 2 rectangular, 3-5 the same with lower bounds
  MemberType elementType;
  std::vector<int32_t> lengths;
  std::vector<int32_t> lowerBounds;  // empty unless the array type carries them
  std::vector<Value> elements;
};

struct StringObject {
  std::string text;
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

struct Graph {
  int32_t rootId = 0;
  std::unordered_map<int32_t, Object> objects;
  std::map<int32_t, std::string> libraries;  // library id -> assembly name
  std::vector<std::string> decimals;         // texts of Decimal primitives

  const Object* Find(int32_t id) const;
  const ClassObject* FindClass(int32_t id) const;
  const ArrayObject* FindArray(int32_t id) const;
  // The text behind a string reference; nullopt for null or a non-string.
  std::optional<std::string_view> StringOf(const Value& value) const;
  std::string LibraryName(int32_t id) const;
};

// Raw bits of primitives, as the format stores them.
float BitsToSingle(uint64_t bits);
double BitsToDouble(uint64_t bits);
uint64_t SingleToBits(float value);
uint64_t DoubleToBits(double value);
// Sign-extends the raw bits of a signed primitive of the given byte size.
int64_t SignedBits(uint64_t bits, int size);

// .NET DateTime raw form: ticks (100 ns since 0001-01-01) in the low 62 bits, the kind in the top two.
inline constexpr uint64_t kDateTimeTicksMask = (uint64_t{1} << 62) - 1;
inline constexpr uint64_t kDateTimeKindLocal = uint64_t{2} << 62;
inline constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace onestroke::nrbf
