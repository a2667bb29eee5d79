// Lookups on a decoded MS-NRBF object graph and the raw forms of its primitives.
#include "progress/nrbf/NrbfGraph.h"

#include <bit>

namespace onestroke::nrbf {

int PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // Null and String land here as well, so a caller that divides by the size must raise it to at
    // least 1 first.
    default: return 0;
  }
}

// Code 4 is a gap in PrimitiveType, so a plain range check would let through a value with no
// enumerator. Null (17) and String (18) pass; a reader that cannot take them has to refuse them
// itself.
bool IsValidPrimitive(uint8_t code) { return code >= 1 && code <= 18 && code != 4; }

const char* PrimitiveName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
  }
  return "?";
}

int ClassLayout::IndexOf(std::string_view member) const {
  for (size_t i = 0; i < memberNames.size(); ++i)
    if (memberNames[i] == member) return static_cast<int>(i);
  return -1;
}

// The index found in the layout is used directly on `members`, so both lists must keep the same
// order and length. An object without a layout has no members to find and gives null.
const Value* ClassObject::Member(std::string_view name) const {
  const int i = layout ? layout->IndexOf(name) : -1;
  return i < 0 ? nullptr : &members[static_cast<size_t>(i)];
}

const Object* Graph::Find(int32_t id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

const ClassObject* Graph::FindClass(int32_t id) const {
  const Object* o = Find(id);
  return o ? std::get_if<ClassObject>(o) : nullptr;
}

const ArrayObject* Graph::FindArray(int32_t id) const {
  const Object* o = Find(id);
  return o ? std::get_if<ArrayObject>(o) : nullptr;
}

// The view points into the graph's own string, so it lasts only as long as that object stays in
// the graph unchanged.
std::optional<std::string_view> Graph::StringOf(const Value& value) const {
  if (value.kind != Value::Kind::Reference) return std::nullopt;
  const Object* o = Find(value.id);
  const auto* s = o ? std::get_if<StringObject>(o) : nullptr;
  if (!s) return std::nullopt;
  return std::string_view(s->text);
}

std::string Graph::LibraryName(int32_t id) const {
  auto it = libraries.find(id);
  return it == libraries.end() ? std::string() : it->second;
}

// Only the low 32 bits count; 0x3F800000 gives 1.0.
float BitsToSingle(uint64_t bits) { return std::bit_cast<float>(static_cast<uint32_t>(bits)); }

double BitsToDouble(uint64_t bits) { return std::bit_cast<double>(bits); }

uint64_t SingleToBits(float value) { return std::bit_cast<uint32_t>(value); }

uint64_t DoubleToBits(double value) { return std::bit_cast<uint64_t>(value); }

// Moves the value's sign bit up to bit 63, then shifts back arithmetically so that it fills the
// upper bits. For size 1 the shift is 56: 0xFF becomes -1 and 0x7F stays 127. The size must be at
// least 1, since 0 would shift by the full 64 bits.
int64_t SignedBits(uint64_t bits, int size) {
  if (size >= 8) return static_cast<int64_t>(bits);
  const int shift = 64 - size * 8;
  return static_cast<int64_t>(bits << shift) >> shift;
}

}  // namespace onestroke::nrbf
