// DataDict <-> MS-NRBF.
//
// Design: the encoder mirrors .NET Framework's BinaryFormatter so that a .NET reader accepts the file:
// objects are written in the order they are first met (a queue), each gets the next id from one
// counter (libraries included), inline structs get negative ids, a second object with the same
// layout reuses the first one's metadata (ClassWithId), the shared string comparer is written once.
// Dictionaries serialise themselves as Version, Comparer, HashSize and KeyValuePairs (three members
// while empty), lists as _items, _size and _version. The decoder recognises the collections and
// records by their structure and short names, not by the exact runtime-dependent type names.
#include "progress/storage/DataDictBinary.h"

#include <deque>
#include <functional>
#include <fmt/format.h>
#include <stdexcept>
#include <unordered_map>

#include "progress/nrbf/NrbfReader.h"
#include "progress/nrbf/NrbfWriter.h"

namespace onestroke {
namespace {
namespace names = storage_names;
using nrbf::BinaryType;
using nrbf::ClassLayout;
using nrbf::PrimitiveType;
using nrbf::MemberType;

// Turns a storage's dictionary into bytes and back. On the way out, Encoder writes the root and
// then drains a queue of deferred writes, so a record can refer to a child by an id handed out
// before the child is written. On the way in, nrbf::ReadGraph turns the bytes into a graph, and
// Decoder walks it from the root, checking each object's shape. A mismatch throws DecodeError,
// which DataDictFromGraph turns into an error text. The helpers at the end convert times to and
// from ticks and take type names apart.
constexpr int64_t kTicksPerDay = 864'000'000'000;
// .NET counts days from 1 January of year 1, so this offset is added to a Unix day number when
// writing and subtracted when reading.
constexpr int64_t kDaysFrom0001To1970 = 719162;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // DateTime.MaxValue

std::string Qualified(std::string_view type, std::string_view library) { return fmt::format("{}, {}", type, library); }
std::string SystemType(std::string_view type) { return Qualified(type, names::kMscorlib); }

// Each argument is a type name followed by its library, which itself contains commas, so each one
// needs its own inner brackets. GenericArguments takes this form apart again.
std::string DictionaryType(std::string_view valueType) {
  return fmt::format("System.Collections.Generic.Dictionary`2[[{}],[{}]]", SystemType("System.String"),
                     SystemType(valueType));
}
std::string PairType(std::string_view valueType) {
  return fmt::format("System.Collections.Generic.KeyValuePair`2[[{}],[{}]]", SystemType("System.String"),
                     SystemType(valueType));
}
std::string ComparerType() {
  return fmt::format("System.Collections.Generic.GenericEqualityComparer`1[[{}]]", SystemType("System.String"));
}
std::string SessionListType() {
  return fmt::format("System.Collections.Generic.List`1[[{}]]", Qualified(names::kSessionData, names::kGameLibrary));
}

MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, 0}; }
MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), 0}; }
// The library argument is the id of the library record written at the start of Run; system classes
// have none and carry 0.
MemberType GameClass(std::string name, int32_t library) {
  return {BinaryType::Class, PrimitiveType::Null, std::move(name), library};
}
MemberType Kind(BinaryType type) { return {type, PrimitiveType::Null, {}, 0}; }

ClassLayout Layout(std::string name, int32_t library, std::vector<std::string> members, std::vector<MemberType> types) {
  return {std::move(name), library, std::move(members), std::move(types)};
}

// The smallest prime at least `n` (and at least 3): the bucket count .NET would report.
int32_t HashSizeFor(size_t n) {
  // Trial division can stop at the square root, since a composite number has a factor no larger
  // than that.
  auto isPrime = [](size_t v) {
    for (size_t d = 2; d * d <= v; ++d)
      if (v % d == 0) return false;
    return true;
  };
  // For 8 items the search passes 8, 9 and 10 and stops at 11; for 1 or 2 items it gives 3.
  size_t p = std::max<size_t>(n, 3);
  while (!isPrime(p)) ++p;
  return static_cast<int32_t>(p);
}

// .NET's List<T> capacity after adding `size` items one by one.
int32_t ListCapacity(size_t size) {
  if (size == 0) return 0;
  // The first allocation holds 4 and each growth doubles it, so 5 items give 8 and 9 items give
  // 16.
  size_t capacity = 4;
  while (capacity < size) capacity *= 2;
  return static_cast<int32_t>(capacity);
}

// Good for one file only: the ids, the metadata table and the queue all belong to a single run,
// and EncodeBinary makes a new encoder for each call. Queued writes keep references into the
// dictionary, so it must not change until Run returns.
class Encoder {
 public:
  // The order of the NextId calls decides the numbering: the root gets 1, the library 2 and the
  // outer dictionary 3. The header needs the root's id, so that one is taken before anything is
  // written.
  std::string Run(const DataDict& dict) {
    const int32_t rootId = NextId();
    _writer.Header(rootId);
    _library = NextId();
    _writer.Library(_library, names::kGameLibrary);
    WriteClass(rootId, Layout(std::string(names::kDataDict), _library, {"_dict"},
                         {SystemClass(DictionaryType("System.Object"))}),
               false);
    const int32_t dictId = NextId();
    _writer.MemberReference(dictId);
    // Deferred because the root record must be complete, with its reference to the dictionary,
    // before the dictionary's own record begins.
    _queue.push_back([this, &dict, dictId] { WriteObjectMap(dictId, dict.Items()); });
    while (!_queue.empty()) {
      // The entry is taken off the queue before it runs, since running it may append more entries.
      // The loop ends once the last object has added none.
      auto next = std::move(_queue.front());
      _queue.pop_front();
      next();
    }
    _writer.MessageEnd();
    return _writer.Take();
  }

 private:
  int32_t NextId() { return _nextId++; }

  // Writes a class record head, reusing an earlier record's metadata when the layout is the same.
  void WriteClass(int32_t id, const ClassLayout& layout, bool system) {
    // Member names are part of the signature because an empty dictionary and a filled one share a
    // type name but differ by KeyValuePairs, and so need separate metadata.
    std::string signature = layout.name;
    for (const auto& m : layout.memberNames) signature += "|" + m;
    auto [it, first] = _metadata.emplace(signature, id);
    if (!first) {
      // The second id is that of the first object written with this signature, whose record holds
      // the names and types a reader needs.
      _writer.ClassWithId(id, it->second);
    } else if (system) {
      _writer.SystemClassWithMembersAndTypes(id, layout);
    } else {
      _writer.ClassWithMembersAndTypes(id, layout);
    }
  }

  // The id of a shared object, writing it later when it is met for the first time.
  template <class T, class Fn>
  void Reference(const std::shared_ptr<T>& object, Fn write) {
    // Keyed by address, so an object stored under two keys gets one id and one record with two
    // references to it. The 0 is a placeholder until the id is taken, and a repeat meeting takes
    // no new id.
    auto [it, first] = _objectIds.emplace(object.get(), 0);
    if (first) {
      it->second = NextId();
      // The id is copied because a later insertion may rehash _objectIds and invalidate the
      // iterator. The copied pointer keeps the object alive until its entry runs.
      _queue.push_back([write, object, id = it->second] { write(id, *object); });
    }
    _writer.MemberReference(it->second);
  }

  // A string is written where it stands and takes a new id each time, even when the same text was
  // written earlier.
  void WriteString(std::string_view text) { _writer.ObjectString(NextId(), text); }

  // Dictionary<string, TValue>: the head, then the pairs array, each pair written by `writeValue`.
  template <class Map, class WriteValue>
  void WriteDictionary(int32_t id, const Map& map, std::string_view valueType, MemberType valueMember,
                       WriteValue writeValue) {
    // The values written below carry no names, so they must follow exactly the order of this list.
    std::vector<std::string> members = {"Version", "Comparer", "HashSize"};
    std::vector<MemberType> types = {Primitive(PrimitiveType::Int32), SystemClass(ComparerType()),
                                   Primitive(PrimitiveType::Int32)};
    if (!map.empty()) {
      members.push_back("KeyValuePairs");
      types.push_back(SystemClass(PairType(valueType) + "[]"));
    }
    WriteClass(id, Layout(DictionaryType(valueType), 0, members, types), true);
    // The item count is written as Version; the decoder here does not read it.
    _writer.RawInt32(static_cast<int32_t>(map.size()));
    // Ids start at 1, so 0 means that no dictionary has been written yet. The first one queues the
    // comparer and later ones only refer to it.
    if (_comparerId == 0) {
      _comparerId = NextId();
      _queue.push_back([this, comparerId = _comparerId] {
        WriteClass(comparerId, Layout(ComparerType(), 0, {}, {}), true);
      });
    }
    _writer.MemberReference(_comparerId);
    // An empty map ends after a HashSize of 0, matching the layout chosen above without
    // KeyValuePairs. Writing a fourth value here would shift everything after it.
    if (map.empty()) {
      _writer.RawInt32(0);
      return;
    }
    _writer.RawInt32(HashSizeFor(map.size()));
    const int32_t pairsId = NextId();
    _writer.MemberReference(pairsId);
    // The map is captured by reference, so it has to stay alive until this entry runs; the
    // dictionary being encoded holds it. The other values are locals and are copied.
    _queue.push_back([this, &map, pairsId, pairType = PairType(valueType), valueMember, writeValue] {
      _writer.BinaryArraySingle(pairsId, static_cast<int32_t>(map.size()), SystemClass(pairType));
      const ClassLayout pair = Layout(pairType, 0, {"key", "value"}, {Kind(BinaryType::String), valueMember});
      for (const auto& [key, value] : map) {
        // Pairs sit inside the array, hence the negative id. In an outer dictionary of two
        // integers the array has id 5, the first pair is -6 with key string 7, and the second is
        // -8 with key string 9, reusing the layout of -6.
        WriteClass(-NextId(), pair, true);
        WriteString(key);
        writeValue(value);
      }
    });
  }

  void WriteObjectMap(int32_t id, const DataDict::Map& map) {
    WriteDictionary(id, map, "System.Object", Kind(BinaryType::Object), [this](const DataValue& v) { WriteBoxed(v); });
  }

  // The outer dictionary declares its values as Object, so each value has to bring its own type:
  // primitives in a typed record, strings as string objects, and the rest as references to records
  // queued for later.
  void WriteBoxed(const DataValue& value) {
    std::visit(
        [this](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            _writer.ObjectNull();
          } else if constexpr (std::is_same_v<T, bool>) {
            _writer.MemberPrimitiveTyped(PrimitiveType::Boolean, v ? 1 : 0);
          } else if constexpr (std::is_same_v<T, int32_t>) {
            // Going through uint32_t avoids sign extension when the value is widened: -1 goes out
            // as 0xFFFFFFFF. Boxed undoes this with the same casts in reverse.
            _writer.MemberPrimitiveTyped(PrimitiveType::Int32, static_cast<uint32_t>(v));
          } else if constexpr (std::is_same_v<T, float>) {
            _writer.MemberPrimitiveTyped(PrimitiveType::Single, nrbf::SingleToBits(v));
          } else if constexpr (std::is_same_v<T, double>) {
            _writer.MemberPrimitiveTyped(PrimitiveType::Double, nrbf::DoubleToBits(v));
          } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(v);
          } else if constexpr (std::is_same_v<T, std::shared_ptr<SerializedColor>>) {
            Reference(v, [this](int32_t id, const SerializedColor& c) { WriteColor(id, c); });
          } else if constexpr (std::is_same_v<T, std::shared_ptr<SerializedDate>>) {
            Reference(v, [this](int32_t id, const SerializedDate& d) { WriteDate(id, d); });
          } else if constexpr (std::is_same_v<T, std::shared_ptr<IntMap>>) {
            Reference(v, [this](int32_t id, const IntMap& m) {
              // This map's pairs declare their value as Int32, so the number follows raw, without
              // the type marker WriteBoxed adds.
              WriteDictionary(id, m, "System.Int32", Primitive(PrimitiveType::Int32),
                              [this](int32_t n) { _writer.RawInt32(n); });
            });
          } else if constexpr (std::is_same_v<T, std::shared_ptr<StringMap>>) {
            Reference(v, [this](int32_t id, const StringMap& m) {
              WriteDictionary(id, m, "System.String", Kind(BinaryType::String),
                              [this](const std::string& s) { WriteString(s); });
            });
          } else {
            // Takes whichever kind has no branch above, which is the session list. A new kind in
            // DataValue needs its own branch before this one.
            Reference(v, [this](int32_t id, const SessionList& list) { WriteSessions(id, list); });
          }
        },
        value);
  }

  void WriteColor(int32_t id, const SerializedColor& c) {
    const MemberType single = Primitive(PrimitiveType::Single);
    WriteClass(id, Layout(std::string(names::kSerializedColor), _library, {"r", "g", "b", "a"}, {single, single, single, single}),
               false);
    // The four numbers must follow the order r, g, b, a declared in the layout.
    for (float f : {c.r, c.g, c.b, c.a}) _writer.RawPrimitive(PrimitiveType::Single, nrbf::SingleToBits(f));
  }

  void WriteDate(int32_t id, const SerializedDate& d) {
    const MemberType i32 = Primitive(PrimitiveType::Int32);
    WriteClass(id,
               Layout(std::string(names::kSerializedDate), _library, {"year", "month", "day", "hour", "mins", "seconds"},
                      {i32, i32, i32, i32, i32, i32}),
               false);
    // Same order as the six names in the layout; swapping two would still decode, but into the
    // wrong fields.
    for (int32_t v : {d.year, d.month, d.day, d.hour, d.mins, d.seconds}) _writer.RawInt32(v);
  }

  void WriteSessions(int32_t id, const SessionList& list) {
    const std::string itemType(names::kSessionData);
    WriteClass(id,
               Layout(SessionListType(), 0, {"_items", "_size", "_version"},
                      {GameClass(itemType + "[]", _library), Primitive(PrimitiveType::Int32), Primitive(PrimitiveType::Int32)}),
               true);
    const int32_t itemsId = NextId();
    _writer.MemberReference(itemsId);
    // The count goes out twice, first as _size and then as _version. The decoder reads only _size.
    _writer.RawInt32(static_cast<int32_t>(list.size()));
    _writer.RawInt32(static_cast<int32_t>(list.size()));
    _queue.push_back([this, &list, itemsId, itemType] {
      // The array is as long as the list's capacity, not its size: 5 sessions give 8 slots, filled
      // by 5 references and a run of 3 nulls.
      const int32_t capacity = ListCapacity(list.size());
      _writer.BinaryArraySingle(itemsId, capacity, GameClass(itemType, _library));
      for (const SessionData& session : list) {
        // Sessions are held by value in the list, so they are never shared and each takes a fresh
        // id without going through Reference.
        const int32_t sessionId = NextId();
        _writer.MemberReference(sessionId);
        _queue.push_back([this, &session, sessionId] { WriteSession(sessionId, session); });
      }
      if (capacity > static_cast<int32_t>(list.size())) _writer.NullRun(capacity - static_cast<int32_t>(list.size()));
    });
  }

  void WriteSession(int32_t id, const SessionData& session) {
    WriteClass(id,
               Layout(std::string(names::kSessionData), _library, {"time", "length"},
                      {Primitive(PrimitiveType::DateTime), Primitive(PrimitiveType::TimeSpan)}),
               false);
    // Ticks up to DateTime.MaxValue fit in 62 bits, which leaves the top two for the kind, so the
    // flag can be ORed in. Sessions masks it off again when reading.
    _writer.RawPrimitive(PrimitiveType::DateTime, static_cast<uint64_t>(TicksOf(session.time)) | nrbf::kDateTimeKindLocal);
    // The cast keeps the bit pattern, so a negative length survives the round trip.
    _writer.RawPrimitive(PrimitiveType::TimeSpan, static_cast<uint64_t>(session.lengthTicks));
  }

  nrbf::Writer _writer;
  int32_t _nextId = 1;
  int32_t _library = 0;
  int32_t _comparerId = 0;
  std::deque<std::function<void()>> _queue;
  // Layout signature to the id of the first object written with it.
  std::unordered_map<std::string, int32_t> _metadata;
  // Addresses serve as identity here, which holds because the encoded dictionary keeps its objects
  // alive for the whole run.
  std::unordered_map<const void*, int32_t> _objectIds;
};

// Lets a mismatch at any depth abandon the whole decode; DataDictFromGraph catches it, so it does
// not leave this file.
struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Serves a single graph, since the object ids in _shared have meaning only within that graph. The
// graph is held by reference and must outlive the decoder.
class Decoder {
 public:
  explicit Decoder(const nrbf::Graph& graph) : _graph(graph) {}

  std::unique_ptr<DataDict> Run() {
    const nrbf::ClassObject* root = _graph.FindClass(_graph.rootId);
    if (!root || ShortClassName(root->layout->name) != "DataDict")
      throw DecodeError(fmt::format("the root is {}, not a DataDict",
                                    root ? root->layout->name : std::string("not a class object")));
    auto dict = std::make_unique<DataDict>();
    // A missing _dict member fails the decode, while one that is present but null is accepted
    // below.
    const nrbf::Value& map = Member(*root, "_dict");
    if (map.IsNull()) return dict;  // a DataDict whose map was never created holds nothing
    ForEachPair(Dictionary(map, "System.Object"), [&](std::string key, const nrbf::Value& value) {
      // SetData replaces, so a key met twice in the outer map keeps its last value. The inner maps
      // reject a repeated key instead.
      dict->SetData(key, Boxed(value, key));
    });
    return dict;
  }

 private:
  [[noreturn]] static void Fail(const std::string& what) { throw DecodeError(what); }

  static const nrbf::Value& Member(const nrbf::ClassObject& object, std::string_view name) {
    const nrbf::Value* v = object.Member(name);
    if (!v) Fail(fmt::format("{} has no member {}", object.layout->name, name));
    return *v;
  }

  const nrbf::ClassObject& ClassAt(const nrbf::Value& value, std::string_view what) const {
    // A null or a primitive has no object behind it and ends in the same failure as a reference to
    // something other than a class object.
    const nrbf::ClassObject* object = value.kind == nrbf::Value::Kind::Reference ? _graph.FindClass(value.id) : nullptr;
    if (!object) Fail(fmt::format("{} is not an object", what));
    return *object;
  }

  std::string Text(const nrbf::Value& value, std::string_view what) const {
    auto text = _graph.StringOf(value);
    if (!text) Fail(fmt::format("{} is not a string", what));
    return std::string(*text);
  }

  static int32_t Int32Of(const nrbf::Value& value, std::string_view what) {
    // The type must match exactly; an integer of another width is refused, not converted.
    if (!value.IsPrimitive(PrimitiveType::Int32)) Fail(fmt::format("{} is not an Int32", what));
    return static_cast<int32_t>(static_cast<uint32_t>(value.bits));
  }

  // A Dictionary<string, valueType> object.
  const nrbf::ClassObject& Dictionary(const nrbf::Value& value, std::string_view valueType) const {
    const nrbf::ClassObject& object = ClassAt(value, "a map");
    // GenericArguments drops the library part, so the comparison holds whichever runtime library
    // the file names for String.
    const auto args = GenericArguments(object.layout->name);
    if (ShortClassName(object.layout->name) != "Dictionary`2" || args.size() != 2 || args[0] != "System.String" ||
        args[1] != valueType)
      Fail(fmt::format("{} is not a Dictionary<String, {}>", object.layout->name, valueType));
    return object;
  }

  template <class Fn>
  void ForEachPair(const nrbf::ClassObject& dictionary, Fn fn) const {
    const nrbf::Value* pairs = dictionary.Member("KeyValuePairs");
    // Member gives null when the layout has no such member, as in the three-member form written
    // for an empty map.
    if (!pairs || pairs->IsNull()) return;  // a dictionary that never held an item
    const nrbf::ArrayObject* array = pairs->kind == nrbf::Value::Kind::Reference ? _graph.FindArray(pairs->id) : nullptr;
    if (!array) Fail("KeyValuePairs is not an array");
    for (const nrbf::Value& element : array->elements) {
      const nrbf::ClassObject& pair = ClassAt(element, "a key/value pair");
      fn(Text(Member(pair, "key"), "a key"), Member(pair, "value"));
    }
  }

  template <class T, class Build>
  std::shared_ptr<T> Shared(const nrbf::Value& value, Build build) {
    auto it = _shared.find(value.id);
    if (it != _shared.end()) {
      // The cached value may hold another kind, in which case get_if gives null and the decode
      // fails.
      auto* existing = std::get_if<std::shared_ptr<T>>(&it->second);
      if (!existing) Fail(fmt::format("object {} is used as two different kinds", value.id));
      return *existing;
    }
    // The object is recorded only after it is built. That works because none of the builders
    // passed in calls Shared again, so an object cannot be asked for while it is still being made.
    auto made = build();
    _shared.emplace(value.id, made);
    return made;
  }

  // The key is used only to name the entry in error messages.
  DataValue Boxed(const nrbf::Value& value, const std::string& key) {
    switch (value.kind) {
      case nrbf::Value::Kind::Null: return std::monostate{};
      case nrbf::Value::Kind::Primitive:
        switch (value.type) {
          case PrimitiveType::Boolean: return value.bits != 0;
          case PrimitiveType::Int32: return static_cast<int32_t>(static_cast<uint32_t>(value.bits));
          case PrimitiveType::Single: return nrbf::BitsToSingle(value.bits);
          case PrimitiveType::Double: return nrbf::BitsToDouble(value.bits);
          default: Fail(fmt::format("\"{}\" holds a {}, which a storage cannot hold", key, nrbf::PrimitiveName(value.type)));
        }
      case nrbf::Value::Kind::Reference: break;
    }
    // Strings are tried first, because ClassAt accepts only class objects and would fail on them.
    if (auto text = _graph.StringOf(value)) return std::string(*text);
    const nrbf::ClassObject& object = ClassAt(value, fmt::format("\"{}\"", key));
    const std::string_view name = ShortClassName(object.layout->name);
    if (name == "SerializedColor") return Shared<SerializedColor>(value, [&] { return Color(object); });
    if (name == "SerializedDate") return Shared<SerializedDate>(value, [&] { return Date(object); });
    if (name == "List`1") return Shared<SessionList>(value, [&] { return Sessions(object); });
    if (name == "Dictionary`2") {
      const auto args = GenericArguments(object.layout->name);
      // The second type argument decides which map is built. A dictionary with any other value
      // type, such as Object, falls through to the failure at the end.
      if (args.size() == 2 && args[1] == "System.Int32")
        return Shared<IntMap>(value, [&] {
          auto map = std::make_shared<IntMap>();
          ForEachPair(Dictionary(value, "System.Int32"), [&](std::string k, const nrbf::Value& v) {
            // emplace leaves an existing key alone and reports false, which is how a repeated key
            // is found.
            if (!map->emplace(k, Int32Of(v, "a score")).second) Fail(fmt::format("key \"{}\" twice in a map", k));
          });
          return map;
        });
      if (args.size() == 2 && args[1] == "System.String")
        return Shared<StringMap>(value, [&] {
          auto map = std::make_shared<StringMap>();
          ForEachPair(Dictionary(value, "System.String"), [&](std::string k, const nrbf::Value& v) {
            // A null string in the file becomes an empty one, as the map's values are plain
            // strings with no null.
            std::string text = v.IsNull() ? std::string() : Text(v, "a map value");
            if (!map->emplace(k, std::move(text)).second) Fail(fmt::format("key \"{}\" twice in a map", k));
          });
          return map;
        });
    }
    Fail(fmt::format("\"{}\" holds a {}, which a storage cannot hold", key, object.layout->name));
  }

  static float Single(const nrbf::ClassObject& object, std::string_view member) {
    const nrbf::Value& v = Member(object, member);
    if (!v.IsPrimitive(PrimitiveType::Single)) Fail(fmt::format("{}.{} is not a Single", object.layout->name, member));
    return nrbf::BitsToSingle(v.bits);
  }

  static std::shared_ptr<SerializedColor> Color(const nrbf::ClassObject& object) {
    return std::make_shared<SerializedColor>(
        SerializedColor{Single(object, "r"), Single(object, "g"), Single(object, "b"), Single(object, "a")});
  }

  static std::shared_ptr<SerializedDate> Date(const nrbf::ClassObject& object) {
    auto field = [&](std::string_view member) { return Int32Of(Member(object, member), member); };
    return std::make_shared<SerializedDate>(SerializedDate{field("year"), field("month"), field("day"), field("hour"),
                                                           field("mins"), field("seconds")});
  }

  std::shared_ptr<SessionList> Sessions(const nrbf::ClassObject& list) {
    const auto args = GenericArguments(list.layout->name);
    // The argument still carries its namespace, so it is shortened before the comparison.
    if (args.size() != 1 || ShortClassName(args[0]) != "SessionData")
      Fail(fmt::format("{} is not a list of sessions", list.layout->name));
    const nrbf::Value& items = Member(list, "_items");
    const int32_t size = Int32Of(Member(list, "_size"), "_size");
    const nrbf::ArrayObject* array = items.kind == nrbf::Value::Kind::Reference ? _graph.FindArray(items.id) : nullptr;
    // A null _items is accepted only with a size of 0. Together with the next check this means the
    // array exists and is long enough whenever the loop below runs.
    if (!array && !(items.IsNull() && size == 0)) Fail("_items is not an array");
    if (size < 0 || (array && static_cast<size_t>(size) > array->elements.size()))
      Fail(fmt::format("list size {} does not fit its items", size));
    auto sessions = std::make_shared<SessionList>();
    // Only the first _size slots are read: with 8 slots and a size of 5, the last 3 are spare
    // capacity and are ignored.
    for (int32_t i = 0; i < size; ++i) {
      const nrbf::ClassObject& item = ClassAt(array->elements[static_cast<size_t>(i)], "a session");
      const nrbf::Value& time = Member(item, "time");
      const nrbf::Value& length = Member(item, "length");
      if (!time.IsPrimitive(PrimitiveType::DateTime) || !length.IsPrimitive(PrimitiveType::TimeSpan))
        Fail("a session's time or length has the wrong type");
      // The mask removes the kind bits, which would otherwise make the tick count far too large or
      // negative.
      auto start = DateTimeOfTicks(static_cast<int64_t>(time.bits & nrbf::kDateTimeTicksMask));
      if (!start) Fail("a session's time is out of range");
      sessions->push_back({*start, static_cast<int64_t>(length.bits)});
    }
    return sessions;
  }

  const nrbf::Graph& _graph;
  std::unordered_map<int32_t, DataValue> _shared;  // objects met under several keys stay one object
};

}  // namespace

std::string EncodeBinary(const DataDict& dict) { return Encoder().Run(dict); }

// On success dict is set and error is empty; on a mismatch dict stays null and error tells what
// did not fit.
DataDictResult DataDictFromGraph(const nrbf::Graph& graph) {
  DataDictResult result;
  try {
    result.dict = Decoder(graph).Run();
  } catch (const DecodeError& e) {
    result.error = e.what();
  }
  return result;
}

DataDictResult DecodeBinary(std::string_view bytes) {
  auto read = nrbf::ReadGraph(bytes);
  // Bytes that do not form a graph are reported in the same way as a graph of the wrong shape, so
  // callers need only test dict.
  if (!read.graph) return {nullptr, read.error};
  return DataDictFromGraph(*read.graph);
}

// A tick is 100 nanoseconds, so a millisecond is 10'000 of them. One second past the start of 1970
// gives 719162 days of ticks plus 10'000'000, which is 621'355'968'010'000'000.
int64_t TicksOf(const DateTime& time) {
  const int64_t days = time.DaysSinceEpoch() + kDaysFrom0001To1970;
  const int64_t ms = ((time.Hour() * 60 + time.Minute()) * 60 + time.Second()) * int64_t{1000} + time.Millisecond();
  return days * kTicksPerDay + ms * 10'000;
}

std::optional<DateTime> DateTimeOfTicks(int64_t ticks) {
  // Checked first so that the day arithmetic below stays within years 1 to 9999.
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  const DateTime day = DateTime::FromDaysSinceEpoch(ticks / kTicksPerDay - kDaysFrom0001To1970);
  // Ticks below a whole millisecond are dropped. A remainder of 45'296'789 ms splits into 12 h, 34
  // min, 56 s and 789 ms.
  const int64_t ms = ticks % kTicksPerDay / 10'000;
  return DateTime::Make(day.Year(), day.Month(), day.Day(), static_cast<int>(ms / 3'600'000),
                        static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
}

// Returns the type arguments without their library parts: Dictionary`2[[System.String,
// mscorlib],[System.Int32, mscorlib]] gives System.String and System.Int32. A name without
// arguments gives an empty list.
std::vector<std::string> GenericArguments(std::string_view typeName) {
  std::vector<std::string> args;
  // Looks for a double bracket, so the single pair that ends an array name such as SessionData[]
  // is not taken for arguments.
  const size_t open = typeName.find("[[");
  if (open == std::string_view::npos) return args;
  int depth = 0;
  size_t argStart = 0;
  bool inName = false;
  std::string current;
  for (size_t i = open; i < typeName.size(); ++i) {
    const char c = typeName[i];
    if (c == '[') {
      ++depth;
      // Depth 1 is the whole argument list and depth 2 one argument. Brackets nested deeper belong
      // to an argument that is itself generic and stay part of its name.
      if (depth == 2) {
        argStart = i + 1;
        inName = true;
      }
    } else if (c == ']') {
      // Covers an argument with no library part, which ends at its bracket and not at a comma.
      if (depth == 2 && inName) args.emplace_back(typeName.substr(argStart, i - argStart));
      if (depth == 2) inName = false;
      // Stops where the argument list closes, so a library name or array brackets after it are not
      // scanned.
      if (--depth == 0) break;
    } else if (c == ',' && depth == 2 && inName) {
      // The first comma at depth 2 ends the type name; clearing inName keeps the version and other
      // library fields that follow from being added as arguments.
      args.emplace_back(typeName.substr(argStart, i - argStart));
      inName = false;
    }
  }
  for (auto& a : args) {
    while (!a.empty() && a.front() == ' ') a.erase(a.begin());
  }
  return args;
}

std::string_view ShortClassName(std::string_view typeName) {
  // The generic part goes first because its arguments contain dots that would mislead the search
  // below. Without a bracket, find gives npos and the whole name is kept.
  typeName = typeName.substr(0, typeName.find('['));
  // A plus sign separates a nested class from its outer one, so Outer+SessionData is cut to
  // SessionData just as a namespace would be.
  const size_t cut = typeName.find_last_of(".+");
  return cut == std::string_view::npos ? typeName : typeName.substr(cut + 1);
}

}  // namespace onestroke
