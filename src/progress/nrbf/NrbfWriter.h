// Emits MS-NRBF records; the caller decides the graph's order and ids, this class the bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress/nrbf/NrbfGraph.h"

namespace onestroke::nrbf {

class Writer {
 public:
  void Header(int32_t rootId);
  void Library(int32_t libraryId, std::string_view name);
  // The record's head (class info, member types, library); the member values follow, written by the
  // caller in member order: Raw* for primitive members, records for the others.
  void ClassWithMembersAndTypes(int32_t objectId, const ClassLayout& layout);
  void SystemClassWithMembersAndTypes(int32_t objectId, const ClassLayout& layout);
  void ClassWithId(int32_t objectId, int32_t metadataId);
  // A one-dimensional, zero-based array of `elementType`; the elements follow.
  void BinaryArraySingle(int32_t objectId, int32_t length, const MemberType& elementType);
  void ObjectString(int32_t objectId, std::string_view text);
  void MemberReference(int32_t idRef);
  void ObjectNull();
  // A run of `count` nulls inside an array (the short form up to 255).
  void NullRun(int32_t count);
  void MemberPrimitiveTyped(PrimitiveType type, uint64_t bits);
  void RawPrimitive(PrimitiveType type, uint64_t bits);
  void RawInt32(int32_t value) { RawPrimitive(PrimitiveType::Int32, static_cast<uint32_t>(value)); }
  void MessageEnd();

  const std::string& Bytes() const { return _out; }
  std::string Take() { return std::move(_out); }

 private:
  void Byte(uint8_t b) { _out.push_back(static_cast<char>(b)); }
  void Int32(int32_t v);
  void String(std::string_view text);
  void ClassHead(int32_t objectId, const ClassLayout& layout);

  std::string _out;
};

}  // namespace onestroke::nrbf
