// MS-NRBF record reader.
//
// Design: one forward pass over the records. Every object record (class, array, string), wherever it
// appears (top level or inline in a member slot), is registered in the graph under its object id and
// its slot holds a reference to it, so inline structs and referenced objects look the same to callers.
// References may point forward; they are checked once MessageEnd is reached. Allocation is bounded by
// the input: counts are compared with the bytes left, and array elements (which null runs can make
// cheaper than one byte each) draw from a budget proportional to the stream's size.
#include "progress/nrbf/NrbfReader.h"

#include <fmt/format.h>
#include <stdexcept>
#include <unordered_set>

namespace onestroke::nrbf {
namespace {

// Signals malformed input. ReadGraph catches this type and std::bad_alloc; other exceptions would
// pass through to its caller.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Good for one Run, which moves the graph out. Records nest by recursion: ObjectRecord calls
// ClassRecord or ArrayRecord, these call Slot for each value, and Slot calls ObjectRecord for an
// inline object.
class Parser {
 public:
  // The view must stay valid during Run; strings are copied into the graph. A 100-byte stream may
  // hold 1124 array elements in total.
  explicit Parser(std::string_view bytes) : _data(bytes), _elementBudget(bytes.size() + 1024) {}

  Graph Run() {
    if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) Fail("no serialisation header");
    _graph.rootId = I32();
    I32();  // header id
    const int32_t major = I32();
    const int32_t minor = I32();
    if (major != 1 || minor != 0) Fail(fmt::format("unsupported format version {}.{}", major, minor));
    for (;;) {
      // Kept from before the tag is read, so that an error names the tag's own position.
      const size_t at = _pos;
      const uint8_t tag = U8();
      if (tag == static_cast<uint8_t>(RecordType::MessageEnd)) break;
      if (tag == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        Library();
        continue;
      }
      if (!IsObjectRecord(tag)) FailAt(at, fmt::format("record type {} cannot stand at the top level", tag));
      ObjectRecord(tag, at, 0);
    }
    // Only members declared as String have the kind of their target checked. A reference in a
    // class or array member is checked for existence alone, so users of the graph must test what
    // they find.
    for (const auto& [id, wantsString] : _references) {
      const Object* o = _graph.Find(id);
      if (!o) Fail(fmt::format("reference to object {} that the stream never defines", id));
      if (wantsString && !std::holds_alternative<StringObject>(*o))
        Fail(fmt::format("a string member refers to object {}, which is not a string", id));
    }
    if (!_graph.Find(_graph.rootId)) Fail(fmt::format("root object {} is missing", _graph.rootId));
    return std::move(_graph);
  }

  size_t Position() const { return _pos; }

 private:
  [[noreturn]] void Fail(const std::string& what) const { FailAt(_pos, what); }
  [[noreturn]] static void FailAt(size_t at, const std::string& what) {
    throw FormatError(fmt::format("{} (at byte {})", what, at));
  }

  size_t Left() const { return _data.size() - _pos; }
  // Comparing with the bytes left, instead of adding `n` to the position, cannot overflow. Every
  // advance of `_pos` follows such a check, which keeps Left from wrapping below zero.
  void Need(size_t n) const {
    if (n > Left()) Fail(fmt::format("stream ends early: {} bytes needed, {} left", n, Left()));
  }
  uint8_t U8() {
    Need(1);
    return static_cast<uint8_t>(_data[_pos++]);
  }
  // Builds the value from its lowest byte up, whatever the byte order of the machine: 2C 01 00 00
  // gives 300. The size may be at most 8.
  uint64_t Raw(int size) {
    Need(static_cast<size_t>(size));
    uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= uint64_t{static_cast<uint8_t>(_data[_pos + i])} << (8 * i);
    _pos += static_cast<size_t>(size);
    return v;
  }
  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
  // A count that must not be negative and must fit in the bytes left, `bytesEach` bytes at least each.
  size_t Count(const char* what, size_t bytesEach) {
    const int32_t n = I32();
    if (n < 0) Fail(fmt::format("negative {} {}", what, n));
    // Dividing avoids an overflowing product: with 10 bytes left and 4 bytes each, 2 passes and 3
    // fails. A `bytesEach` of 0 skips the test and leaves the limit to the caller.
    if (bytesEach > 0 && static_cast<size_t>(n) > Left() / bytesEach)
      Fail(fmt::format("{} {} exceeds what the remaining {} bytes can hold", what, n, Left()));
    return static_cast<size_t>(n);
  }

  // The length comes in groups of 7 bits, lowest first, and the high bit of a byte says that
  // another follows: AC 02 is 44 + (2 << 7) = 300.
  std::string String() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("string length prefix longer than 5 bytes");
      const uint8_t b = U8();
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > 0x7FFFFFFF) Fail("string length out of range");
    // Must come before substr, which would quietly return a shorter string at the end of the data
    // while `_pos` moved on by the full length.
    Need(length);
    std::string s(_data.substr(_pos, length));
    _pos += length;
    return s;
  }

  // Only checks the id. The caller has to enter the object under it, before reading anything
  // nested, or an inner record could take the same id.
  int32_t NewId(const char* what) {
    const int32_t id = I32();
    if (id == 0) Fail(fmt::format("{} with object id 0", what));
    if (_graph.objects.count(id)) Fail(fmt::format("object id {} defined twice", id));
    return id;
  }

  void Library() {
    const int32_t id = I32();
    std::string name = String();
    // Repeating a declaration with the same name is accepted; a different name would change the
    // meaning of classes already read.
    auto [it, added] = _graph.libraries.emplace(id, name);
    if (!added && it->second != name) Fail(fmt::format("library {} declared twice with different names", id));
  }
  int32_t KnownLibrary() {
    const int32_t id = I32();
    if (!_graph.libraries.count(id)) Fail(fmt::format("library {} used before it is declared", id));
    return id;
  }

  // Null is refused although IsValidPrimitive accepts it. String is allowed only for boxed values,
  // where Slot passes true.
  PrimitiveType PrimitiveCode(bool allowString) {
    const uint8_t code = U8();
    if (!IsValidPrimitive(code) || code == static_cast<uint8_t>(PrimitiveType::Null) ||
        (!allowString && code == static_cast<uint8_t>(PrimitiveType::String)))
      Fail(fmt::format("unknown primitive type {}", code));
    return static_cast<PrimitiveType>(code);
  }

  Value Primitive(PrimitiveType type) {
    if (type == PrimitiveType::Decimal) {
      _graph.decimals.push_back(String());
      return Value::Prim(type, _graph.decimals.size() - 1);
    }
    if (type == PrimitiveType::Char) {
      // Looks at the lead byte without consuming it, to learn the length: E2 means 3 bytes. At the
      // end of the data the 0 gives size 1, and Raw then reports the early end.
      const uint8_t lead = static_cast<uint8_t>(Left() ? _data[_pos] : 0);
      const int size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      return Value::Prim(type, Raw(size));
    }
    if (type == PrimitiveType::String) return Value::Ref(StringRecordInline());
    const uint64_t bits = Raw(PrimitiveSize(type));
    if (type == PrimitiveType::Boolean && bits > 1) Fail(fmt::format("boolean byte {}", bits));
    return Value::Prim(type, bits);
  }

  // A string value given as a primitive of type String: a length-prefixed string with no record.
  int32_t StringRecordInline() {
    // Such strings carry no id; they get fresh negative ids below any the stream may use.
    const int32_t id = --_syntheticId;
    // The insertion fails if the stream itself has already used this id; a later use is caught by
    // NewId.
    if (!_graph.objects.emplace(id, StringObject{String()}).second) Fail(fmt::format("object id {} defined twice", id));
    return id;
  }

  // Only the four kinds handled here have further bytes in the stream; for the others nothing may
  // be read.
  MemberType AdditionalInfo(BinaryType kind) {
    MemberType type;
    type.binaryType = kind;
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: type.primitive = PrimitiveCode(false); break;
      case BinaryType::SystemClass: type.className = String(); break;
      case BinaryType::Class:
        type.className = String();
        type.libraryId = KnownLibrary();
        break;
      default: break;
    }
    return type;
  }

  BinaryType BinaryTypeCode() {
    const uint8_t code = U8();
    if (code > 7) Fail(fmt::format("unknown member type {}", code));
    return static_cast<BinaryType>(code);
  }

  static bool IsClassRecord(uint8_t tag) { return tag >= 1 && tag <= 5; }
  static bool IsArrayRecord(uint8_t tag) { return tag == 7 || (tag >= 15 && tag <= 17); }
  static bool IsObjectRecord(uint8_t tag) {
    return IsClassRecord(tag) || IsArrayRecord(tag) || tag == static_cast<uint8_t>(RecordType::BinaryObjectString);
  }

  // Reads the record whose tag was just consumed and registers it; returns its object id.
  int32_t ObjectRecord(uint8_t tag, size_t at, int depth) {
    // Limits the recursion, so that deeply nested input ends in an error and does not exhaust the
    // call stack.
    if (depth > kMaxDepth) FailAt(at, fmt::format("records nested deeper than {}", kMaxDepth));
    if (tag == static_cast<uint8_t>(RecordType::BinaryObjectString)) {
      const int32_t id = NewId("string");
      _graph.objects.emplace(id, StringObject{String()});
      return id;
    }
    // Callers let only object records through, so whatever is neither a string nor a class is an
    // array.
    if (IsClassRecord(tag)) return ClassRecord(static_cast<RecordType>(tag), depth);
    return ArrayRecord(static_cast<RecordType>(tag), depth);
  }

  int32_t ClassRecord(RecordType type, int depth) {
    const int32_t id = NewId("class");
    std::shared_ptr<const ClassLayout> layout;
    bool system = false;
    // This record holds just the id of an earlier object, whose layout is shared and not copied.
    // No library id follows.
    if (type == RecordType::ClassWithId) {
      const int32_t metadataId = I32();
      auto it = _layouts.find(metadataId);
      if (it == _layouts.end()) Fail(fmt::format("class record reuses the layout of unknown object {}", metadataId));
      layout = it->second.first;
      system = it->second.second;
    } else {
      system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
      auto made = std::make_shared<ClassLayout>();
      made->name = String();
      // Each name takes at least its length byte, hence 1.
      const size_t count = Count("member count", 1);
      made->memberNames.reserve(count);
      for (size_t i = 0; i < count; ++i) made->memberNames.push_back(String());
      // The default type is Object, so without type information a member accepts any kind of
      // object record.
      made->memberTypes.resize(count);
      if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes) {
        // The stream lists the type codes of all members first and their additional details after,
        // so the two loops cannot be merged.
        std::vector<BinaryType> kinds(count);
        for (auto& k : kinds) k = BinaryTypeCode();
        for (size_t i = 0; i < count; ++i) made->memberTypes[i] = AdditionalInfo(kinds[i]);
      }
      if (!system) made->libraryId = KnownLibrary();
      layout = std::move(made);
    }
    // The reference survives the nested inserts below, because a rehash of an unordered_map does
    // not move its elements. Until the final assignment the entry is an empty ClassObject.
    Object& slot = _graph.objects[id];  // claimed now so inline records cannot reuse the id
    // Registered before the members are read, so an inline member can already reuse this layout.
    // Objects that reuse a layout are entered too and can serve as a source in turn.
    _layouts[id] = {layout, system};
    ClassObject object;
    object.layout = layout;
    object.system = system;
    // A short record can reuse a layout with very many members; capping by the bytes left keeps it
    // from reserving memory that the input cannot fill.
    object.members.reserve(std::min(layout->memberTypes.size(), Left()));
    for (const MemberType& type : layout->memberTypes) object.members.push_back(Slot(type, depth));
    slot = std::move(object);
    return id;
  }

  int32_t ArrayRecord(RecordType type, int depth) {
    const int32_t id = NewId("array");
    ArrayObject array;
    size_t total = 0;
    if (type == RecordType::BinaryArray) {
      array.arrayType = U8();
      if (array.arrayType > 5) Fail(fmt::format("unknown array type {}", array.arrayType));
      const size_t rank = Count("array rank", 4);
      if (rank < 1 || rank > 32) Fail(fmt::format("array rank {}", rank));
      total = 1;
      for (size_t i = 0; i < rank; ++i) {
        const int32_t length = I32();
        if (length < 0) Fail(fmt::format("negative array length {}", length));
        array.lengths.push_back(length);
        // A zero length makes the total 0 for good, but the loop goes on because the other lengths
        // must still be read and checked. With a budget of 2000, lengths 50 and 30 pass (50 <= 66)
        // and give 1500; a further length of 2 fails, as 1500 > 1000.
        total = length == 0 ? 0 : total;
        if (total > _elementBudget / static_cast<size_t>(std::max(length, 1))) Fail("array larger than the stream allows");
        total *= static_cast<size_t>(length);
      }
      if (array.arrayType >= 3)
        for (size_t i = 0; i < rank; ++i) array.lowerBounds.push_back(I32());
      array.elementType = AdditionalInfo(BinaryTypeCode());
    } else {
      // No minimum size per element here, since a null run covers many elements in a few bytes;
      // the budget sets the limit below.
      total = Count("array length", 0);
      if (type == RecordType::ArraySinglePrimitive) {
        array.elementType.binaryType = BinaryType::Primitive;
        array.elementType.primitive = PrimitiveCode(false);
      } else {
        array.elementType.binaryType = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
      }
      array.lengths.push_back(static_cast<int32_t>(total));
    }
    if (array.elementType.binaryType == BinaryType::Primitive) {
      // Char and Decimal report size 0 but take at least one byte each, and the 1 also avoids
      // dividing by zero.
      const int size = std::max(PrimitiveSize(array.elementType.primitive), 1);
      if (total > Left() / static_cast<size_t>(size)) Fail("primitive array longer than the bytes left");
    }
    if (total > _elementBudget) Fail(fmt::format("array of {} elements is larger than the stream allows", total));
    // The budget is shared by all arrays of the stream, so many arrays cannot together exceed what
    // one may hold.
    _elementBudget -= total;
    Object& slot = _graph.objects[id];
    array.elements.reserve(total);
    while (array.elements.size() < total) {
      // Primitive elements are stored without tags, so a byte of 13 or 14 there is data and not a
      // null run.
      if (array.elementType.binaryType != BinaryType::Primitive && Left() > 0) {
        const uint8_t tag = static_cast<uint8_t>(_data[_pos]);
        if (tag == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ||
            tag == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
          ++_pos;
          // The short form keeps the run in one byte, the other in four. A negative run turns into
          // 0, which the next check refuses.
          const size_t run = tag == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)
                                 ? U8()
                                 : static_cast<size_t>(std::max(I32(), 0));
          if (run == 0 || run > total - array.elements.size()) Fail(fmt::format("null run of {} overflows the array", run));
          // The added values are default ones, which means null.
          array.elements.resize(array.elements.size() + run);
          continue;
        }
      }
      array.elements.push_back(Slot(array.elementType, depth));
    }
    slot = std::move(array);
    return id;
  }

  // One member or element value of the declared type.
  Value Slot(const MemberType& declared, int depth) {
    // Primitive members have no tag byte, so this must come before one is read.
    if (declared.binaryType == BinaryType::Primitive) return Primitive(declared.primitive);
    // Library declarations may stand in front of the value; the loop takes them in until the value
    // itself arrives.
    for (;;) {
      const size_t at = _pos;
      const uint8_t tag = U8();
      if (tag == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        Library();
        continue;
      }
      if (tag == static_cast<uint8_t>(RecordType::ObjectNull)) return Value::Null();
      if (tag == static_cast<uint8_t>(RecordType::MemberReference)) {
        const int32_t id = I32();
        // The target may be defined later, so it is only noted here and checked at the end of Run.
        _references.emplace_back(id, declared.binaryType == BinaryType::String);
        return Value::Ref(id);
      }
      if (tag == static_cast<uint8_t>(RecordType::MemberPrimitiveTyped)) {
        if (declared.binaryType != BinaryType::Object)
          FailAt(at, "a boxed primitive in a member that is not of type Object");
        return Primitive(PrimitiveCode(true));
      }
      if (!IsObjectRecord(tag)) {
        if (tag > static_cast<uint8_t>(RecordType::ArraySingleString))
          FailAt(at, fmt::format("unknown record type {}", tag));
        FailAt(at, fmt::format("record type {} cannot stand in a member", tag));
      }
      if (!Fits(declared.binaryType, tag))
        FailAt(at, fmt::format("record type {} does not match member type {}", tag,
                               static_cast<int>(declared.binaryType)));
      // The one place where the depth grows, by one for each object stored inside another.
      return Value::Ref(ObjectRecord(tag, at, depth + 1));
    }
  }

  // Called for inline objects only; nulls and references have been returned before. For array
  // members any array record will do, whatever its element type.
  static bool Fits(BinaryType declared, uint8_t tag) {
    switch (declared) {
      case BinaryType::Object: return true;
      case BinaryType::String: return tag == static_cast<uint8_t>(RecordType::BinaryObjectString);
      case BinaryType::SystemClass:
      case BinaryType::Class: return IsClassRecord(tag) || IsArrayRecord(tag);
      default: return IsArrayRecord(tag);
    }
  }

  std::string_view _data;
  size_t _pos = 0;
  size_t _elementBudget;
  int32_t _syntheticId = INT32_MIN / 2;
  Graph _graph;
  // Keyed by object id; the flag tells whether the class is a system class, which the layout does
  // not hold.
  std::unordered_map<int32_t, std::pair<std::shared_ptr<const ClassLayout>, bool>> _layouts;
  std::vector<std::pair<int32_t, bool>> _references;  // id, must be a string
};

}  // namespace

ReadResult ReadGraph(std::string_view bytes) {
  ReadResult result;
  Parser parser(bytes);
  try {
    // If Run throws, nothing is assigned: the result keeps its default graph and carries the error
    // text. Position stays usable after Run, since only the graph was moved out.
    result.graph = parser.Run();
    result.consumed = parser.Position();
  } catch (const FormatError& e) {
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    result.error = "stream too large";
  }
  return result;
}

bool LooksLikeNrbf(std::string_view bytes) {
  // 17 bytes is the whole header: the tag, two ids that are not looked at, then version 1.0 in
  // bytes 9 to 16. The explicit 8 is needed because the literal contains zero bytes. A match says
  // nothing about the records that follow.
  return bytes.size() >= 17 && bytes[0] == 0 && bytes.substr(9, 8) == std::string_view("\x01\0\0\0\0\0\0\0", 8);
}

}  // namespace onestroke::nrbf
