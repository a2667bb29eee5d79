// MS-NRBF record encoder.
#include "progress/nrbf/NrbfWriter.h"

namespace onestroke::nrbf {

// Builds the stream by appending to one string, so the order of calls is the order of the records
// and nothing already written is patched. A record method writes its type byte, then its fields
// through the helpers for low-byte-first integers and length-prefixed text. Class and array
// methods write only a head, after which the caller must supply exactly the values that head
// announced. Ids and counts go out as given.
void Writer::Int32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
}

void Writer::String(std::string_view text) {
  auto length = static_cast<uint32_t>(text.size());
  // Seven bits of the length go out per byte, lowest first, with the high bit set while more
  // follow: 300 becomes AC 02. Testing at the end of the loop gives an empty text its single 00
  // byte.
  do {
    uint8_t b = length & 0x7F;
    length >>= 7;
    if (length) b |= 0x80;
    Byte(b);
  } while (length);
  _out.append(text);
}

void Writer::Header(int32_t rootId) {
  Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
  Int32(rootId);
  Int32(-1);
  Int32(1);
  Int32(0);
}

void Writer::Library(int32_t libraryId, std::string_view name) {
  Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
  Int32(libraryId);
  String(name);
}

void Writer::ClassHead(int32_t objectId, const ClassLayout& layout) {
  Int32(objectId);
  String(layout.name);
  Int32(static_cast<int32_t>(layout.memberNames.size()));
  for (const auto& name : layout.memberNames) String(name);
  for (const auto& type : layout.memberTypes) Byte(static_cast<uint8_t>(type.binaryType));
  // Needs its own pass: the type bytes of all members come before the extra details of any of
  // them. Kinds that reach the default add nothing.
  for (const auto& type : layout.memberTypes) {
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: Byte(static_cast<uint8_t>(type.primitive)); break;
      case BinaryType::SystemClass: String(type.className); break;
      case BinaryType::Class:
        String(type.className);
        Int32(type.libraryId);
        break;
      default: break;
    }
  }
}

void Writer::ClassWithMembersAndTypes(int32_t objectId, const ClassLayout& layout) {
  Byte(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
  ClassHead(objectId, layout);
  Int32(layout.libraryId);
}

void Writer::SystemClassWithMembersAndTypes(int32_t objectId, const ClassLayout& layout) {
  Byte(static_cast<uint8_t>(RecordType::SystemClassWithMembersAndTypes));
  ClassHead(objectId, layout);
}

// Names and types are not repeated; metadataId must be the object id of an earlier class record
// whose layout this object shares.
void Writer::ClassWithId(int32_t objectId, int32_t metadataId) {
  Byte(static_cast<uint8_t>(RecordType::ClassWithId));
  Int32(objectId);
  Int32(metadataId);
}

void Writer::BinaryArraySingle(int32_t objectId, int32_t length, const MemberType& elementType) {
  Byte(static_cast<uint8_t>(RecordType::BinaryArray));
  Int32(objectId);
  Byte(0);  // single
  // The rank, followed by one length per dimension, here a single one.
  Int32(1);
  Int32(length);
  Byte(static_cast<uint8_t>(elementType.binaryType));
  switch (elementType.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: Byte(static_cast<uint8_t>(elementType.primitive)); break;
    case BinaryType::SystemClass: String(elementType.className); break;
    case BinaryType::Class:
      String(elementType.className);
      Int32(elementType.libraryId);
      break;
    default: break;
  }
}

void Writer::ObjectString(int32_t objectId, std::string_view text) {
  Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
  Int32(objectId);
  String(text);
}

void Writer::MemberReference(int32_t idRef) {
  Byte(static_cast<uint8_t>(RecordType::MemberReference));
  Int32(idRef);
}

void Writer::ObjectNull() { Byte(static_cast<uint8_t>(RecordType::ObjectNull)); }

void Writer::NullRun(int32_t count) {
  // Picks the shortest form: 1 null takes one byte, 200 take two, and 300 take five because the
  // count no longer fits a byte.
  if (count == 1) {
    ObjectNull();
  } else if (count <= 255) {
    Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
    Byte(static_cast<uint8_t>(count));
  } else {
    Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
    Int32(count);
  }
}

void Writer::MemberPrimitiveTyped(PrimitiveType type, uint64_t bits) {
  Byte(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
  Byte(static_cast<uint8_t>(type));
  RawPrimitive(type, bits);
}

void Writer::RawPrimitive(PrimitiveType type, uint64_t bits) {
  const int size = PrimitiveSize(type);
  // Only the low bytes that the type occupies are written, so -1 from RawInt32 gives four FF
  // bytes.
  for (int i = 0; i < size; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
}

void Writer::MessageEnd() { Byte(static_cast<uint8_t>(RecordType::MessageEnd)); }

}  // namespace onestroke::nrbf
