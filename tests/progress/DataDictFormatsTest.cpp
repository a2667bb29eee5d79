// Both file formats of a DataDict: every kind round-trips, the binary layout is .NET's, foreign streams read.
#include <gtest/gtest.h>

#include <cmath>

#include "ProgressTestSupport.h"
#include "progress/nrbf/NrbfWriter.h"
#include "progress/storage/DataDictBinary.h"
#include "progress/storage/DataDictJson.h"

namespace onestroke {
namespace {
using test::Hex;
using test::Lps;

// One value of every kind, with awkward edges (negative, NaN, empty texts, non-ASCII keys).
DataDict EveryKind() {
  DataDict d;
  d.SetData("bool", true);
  d.SetData("int", int32_t{5});
  d.SetData("float", 5.0f);
  d.SetData("double", 5.0);
  // The smallest int32 is spelled as a subtraction because 2147483648 does not fit an int literal.
  d.SetData("negative", int32_t{-2147483647 - 1});
  d.SetData("nan", std::nanf(""));
  // Far below the float range, so a detour through float would turn it into zero.
  d.SetData("tiny", 1e-300);
  d.SetData("text", std::string("héllo \"world\""));
  d.SetData("empty", std::string());
  d.SetData("null", std::monostate{});
  // 1.5 and -1 lie outside the usual 0 to 1 of a colour channel; they must come back unclamped.
  d.SetData("colorText1", SerializedColor::From({0.1f, 0.2f, 1.5f, -1}));
  d.SetData("currentDay", std::make_shared<SerializedDate>(SerializedDate{2024, 0, 31, 23, 59, 59}));
  d.SetData("ScoreDictionary", std::make_shared<IntMap>(IntMap{{"pack1_1", 1}, {"pack1_2", 0}, {"ümlaut", -3}}));
  // With no entries to look at, a reader can only tell this map's kind from the type stored with
  // it.
  d.SetData("PackCountPassedDictionary", std::make_shared<IntMap>());
  d.SetData("PackLevelIsPlayingDictionary", std::make_shared<StringMap>(StringMap{{"pack1", "pack1_2"}}));
  // The 250 milliseconds and the length of a single tick (100 ns) would be lost by any rounding to
  // whole seconds.
  d.SetData("Sessions", std::make_shared<SessionList>(SessionList{
                            {DateTime::Make(2024, 3, 5, 9, 55, 0, 250).value(), SessionData::TicksOfSeconds(300)},
                            {DateTime::Of(2026, 12, 23, 12, 30, 0), 1}}));
  return d;
}

// Compares two dictionaries value by value (records, maps and lists by content; NaN equals NaN).
void ExpectSameData(const DataDict& a, const DataDict& b) {
  // Equal sizes plus finding each key of a in b prove that the key sets match. A failed ASSERT
  // leaves only this helper, not the test that called it.
  ASSERT_EQ(a.Items().size(), b.Items().size());
  for (const auto& item : a.Items()) {
    const std::string& key = item.first;  // named, not bound: clang 14 lambdas cannot capture a binding
    const DataValue& value = item.second;
    auto it = b.Items().find(key);
    ASSERT_NE(it, b.Items().end()) << key;
    const DataValue& other = it->second;
    // The kinds must agree before the visit, since std::get on the other value throws when it
    // holds a different alternative.
    ASSERT_EQ(value.index(), other.index()) << key << ": " << KindName(value) << " vs " << KindName(other);
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          const T& w = std::get<T>(other);
          if constexpr (std::is_floating_point_v<T>) {
            EXPECT_TRUE(v == w || (std::isnan(v) && std::isnan(w))) << key;
          } else if constexpr (requires { *v; }) {
            // Values that can be dereferenced are the shared records, maps and lists. Decoding
            // allocates new objects, so comparing the pointers themselves would fail even for
            // equal content.
            EXPECT_EQ(*v, *w) << key;
          } else {
            EXPECT_EQ(v, w) << key;
          }
        },
        value);
  }
}

TEST(DataDictFormats, EveryKindRoundTripsInBothFormats) {
  const DataDict original = EveryKind();
  auto binary = DecodeBinary(EncodeBinary(original));
  ASSERT_TRUE(binary.dict) << binary.error;
  ExpectSameData(original, *binary.dict);
  auto json = DecodeJson(EncodeJson(original));
  ASSERT_TRUE(json.dict) << json.error;
  ExpectSameData(original, *json.dict);
  // Converting back and forth is lossless: the bytes come out the same.
  EXPECT_EQ(EncodeBinary(*json.dict), EncodeBinary(original));
  // Crosses the formats: what came from binary is written as JSON, and above it what came from
  // JSON is written as binary. Each must equal the direct encoding of the original.
  EXPECT_EQ(EncodeJson(*binary.dict), EncodeJson(original));
}

TEST(DataDictFormats, IntegerFiveAndFloatFiveStayDistinct) {
  DataDict d;
  d.SetData("i", int32_t{5});
  d.SetData("f", 5.0f);
  d.SetData("d", 5.0);
  for (bool binary : {false, true}) {
    auto decoded = binary ? DecodeBinary(EncodeBinary(d)) : DecodeJson(EncodeJson(d));
    ASSERT_TRUE(decoded.dict) << decoded.error;
    EXPECT_EQ(decoded.dict->GetData<int32_t>("i", 0), 5);
    EXPECT_EQ(decoded.dict->GetData<float>("f", 0), 5.0f);
    EXPECT_EQ(decoded.dict->GetData<double>("d", 0), 5.0);
    // Reading demands the exact stored kind. The int 5 asked for as a float throws instead of
    // being converted, so a format that blurred 5 and 5.0 would break callers.
    EXPECT_THROW(decoded.dict->GetData<float>("i", 0), InvalidCastError);
    EXPECT_THROW(decoded.dict->GetData<double>("f", 0), InvalidCastError);
  }
  // The raw string spans lines, so its line breaks and indentation are part of the check: two
  // spaces per level, with the kind name nested inside the key. Reindenting this code would change
  // the expected text.
  EXPECT_NE(EncodeJson(d).find(R"("i": {
      "int": 5
    })"), std::string::npos);
}

const std::string kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Builds the assembly-qualified name of a generic type with a string key. The value type is also
// placed in mscorlib, so the name of a list of game sessions has to be put together by hand.
std::string Generic(const std::string& type, const std::string& value) {
  return type + "[[System.String, " + kMscorlib + "],[" + value + ", " + kMscorlib + "]]";
}

// What .NET Framework's BinaryFormatter writes for a DataDict holding {"a": 5}, record by record.
TEST(DataDictFormats, BinaryLayoutIsWhatDotNetWrites) {
  const std::string dict = Generic("System.Collections.Generic.Dictionary`2", "System.Object");
  const std::string pair = Generic("System.Collections.Generic.KeyValuePair`2", "System.Object");
  // The comparer has one type argument, so the two-argument helper above does not fit.
  const std::string comparer =
      "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " + kMscorlib + "]]";
  // Ids are little-endian: _dict holds the reference 09 03000000, and the dictionary with id 3
  // follows. It refers in turn to 4, the comparer, and 5, the pair array, which are written in
  // that order. The pair is a struct stored inline in the array under a negative id, FAFFFFFF or
  // -6, while the key text inside it takes the next positive id, 7.
  const std::string expected =
      Hex("00 01000000 FFFFFFFF 01000000 00000000") +
      Hex("0C 02000000") + Lps("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") +
      Hex("05 01000000") + Lps("Packs.DataManager.BaseDataStorage.DataDict") + Hex("01000000") + Lps("_dict") +
      Hex("03") + Lps(dict) + Hex("02000000") + Hex("09 03000000") +
      Hex("04 03000000") + Lps(dict) + Hex("04000000") + Lps("Version") + Lps("Comparer") + Lps("HashSize") +
      Lps("KeyValuePairs") + Hex("00 03 00 03") + Hex("08") + Lps(comparer) + Hex("08") + Lps(pair + "[]") +
      Hex("01000000 09 04000000 03000000 09 05000000") +
      Hex("04 04000000") + Lps(comparer) + Hex("00000000") +
      Hex("07 05000000 00 01000000 01000000 03") + Lps(pair) +
      Hex("04 FAFFFFFF") + Lps(pair) + Hex("02000000") + Lps("key") + Lps("value") + Hex("01 02") +
      Hex("06 07000000") + Lps("a") + Hex("08 08 05000000") +
      Hex("0B");
  DataDict d;
  d.SetData("a", int32_t{5});
  EXPECT_EQ(EncodeBinary(d), expected);
}

TEST(DataDictFormats, TextThatIsNotUtf8StillWritesAsJson) {
  DataDict d;  // as a damaged or foreign binary file may hold
  // FF can never occur in UTF-8 and 8D is a continuation byte with nothing before it. Each becomes
  // U+FFFD, the bytes EF BF BD, in keys as well as in values, so the entry must be looked up under
  // its changed key.
  d.SetData("bad\xFF", std::string("a\x8D"));
  auto decoded = DecodeJson(EncodeJson(d));
  ASSERT_TRUE(decoded.dict) << decoded.error;
  EXPECT_EQ(decoded.dict->GetData<std::string>("bad\xEF\xBF\xBD", ""), "a\xEF\xBF\xBD");
}

TEST(DataDictFormats, TextThatIsNotUtf8CanBeRefusedInsteadOfReplaced) {
  DataDict d;  // two keys that replacement would make one
  // Replacement would turn both keys into the same text and one of the values 1 and 2 would be
  // lost; refusing prevents that.
  d.SetData("a\xFF", int32_t{1});
  d.SetData("a\xFE", int32_t{2});
  EXPECT_THROW(EncodeJson(d, NonUtf8::Refuse), NonUtf8Error);
  DataDict text;
  // Here the key is fine and only the value is malformed, so values must be checked too.
  text.SetData("k", std::string("a\x8D"));
  EXPECT_THROW(EncodeJson(text, NonUtf8::Refuse), NonUtf8Error);
  // Setting the same key again overwrites the bad text. E2 9C 93 is a well-formed three-byte
  // character: non-ASCII text alone is no ground for refusal.
  text.SetData("k", std::string("ok \xE2\x9C\x93"));
  EXPECT_NO_THROW(EncodeJson(text, NonUtf8::Refuse));
}

TEST(DataDictFormats, ObjectsSharedByTwoKeysStayOneObject) {
  DataDict d;
  auto scores = std::make_shared<IntMap>(IntMap{{"x", 1}});
  d.SetData("first", scores);
  d.SetData("second", scores);
  auto decoded = DecodeBinary(EncodeBinary(d));
  ASSERT_TRUE(decoded.dict) << decoded.error;
  auto a = decoded.dict->GetData<std::shared_ptr<IntMap>>("first", nullptr);
  auto b = decoded.dict->GetData<std::shared_ptr<IntMap>>("second", nullptr);
  // Two null pointers would also compare equal, so one must be shown to exist first. The
  // comparison after it is by pointer: two equal but separate maps would fail.
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
}

// A stream in the style of another runtime: positive struct ids, libraries declared just before use,
// another comparer class with a member, an empty dictionary of three members, a string shared by
// reference, Mono's "0A 0A" nulls in a list's tail and referenced objects in a different order.
TEST(DataDictFormats, ReadsStreamsOfOtherWriters) {
  const std::string obj = Generic("System.Collections.Generic.Dictionary`2", "System.Object");
  const std::string pair = Generic("System.Collections.Generic.KeyValuePair`2", "System.Object");
  const std::string ints = Generic("System.Collections.Generic.Dictionary`2", "System.Int32");
  const std::string comparer = "System.Collections.Generic.InternalStringComparer";
  const std::string game = "Assembly-CSharp";
  const std::string session = "Game.Notices.NotificationDailySchedule+SessionData";
  nrbf::Writer w;
  using nrbf::BinaryType;
  using nrbf::PrimitiveType;
  const nrbf::MemberType i32{BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
  const nrbf::MemberType object{BinaryType::Object, PrimitiveType::Null, {}, 0};
  const nrbf::MemberType text{BinaryType::String, PrimitiveType::Null, {}, 0};
  w.Header(1);
  w.Library(7, game);
  w.ClassWithMembersAndTypes(1, {"Other.Namespace.DataDict", 7, {"_dict"}, {{BinaryType::SystemClass, PrimitiveType::Null, obj, 0}}});
  // Points at an object that has not been written yet. The comparer, id 3, arrives only after the
  // list and the empty dictionary, so a reader must settle references once later records are
  // known.
  w.MemberReference(2);
  w.SystemClassWithMembersAndTypes(2, {obj, 0, {"Version", "Comparer", "HashSize", "KeyValuePairs"},
                                       {i32, {BinaryType::SystemClass, PrimitiveType::Null, comparer, 0}, i32,
                                        {BinaryType::SystemClass, PrimitiveType::Null, pair + "[]", 0}}});
  // Member values carry no names and must follow the order declared above: Version 9, comparer 3,
  // HashSize 7, pairs 4. Swapping two of these calls would shift what the reader takes for each
  // member.
  w.RawInt32(9);
  w.MemberReference(3);
  w.RawInt32(7);
  w.MemberReference(4);
  w.BinaryArraySingle(4, 6, {BinaryType::SystemClass, PrimitiveType::Null, pair, 0});
  // The first pair spells out the class layout; the later ones name only their own id and 5, the
  // object whose layout they reuse.
  w.SystemClassWithMembersAndTypes(5, {pair, 0, {"key", "value"}, {text, object}});
  w.ObjectString(6, "lastPackIdPlaying");
  w.ObjectString(8, "pack2");
  w.ClassWithId(9, 5);
  w.ObjectString(10, "currentLevelPlaying");
  w.MemberReference(8);  // the same string object again
  w.ClassWithId(11, 5);
  w.ObjectString(12, "PackCountPassedDictionary");
  w.MemberReference(20);
  w.ClassWithId(13, 5);
  w.ObjectString(14, "Sessions");
  w.MemberReference(30);
  w.ClassWithId(15, 5);
  w.ObjectString(16, "nothing");
  w.ObjectNull();
  // The array announced six elements. No object has id 99, so its bytes 09 63000000, followed by
  // the null's 0A, mark the spot that the splice searches for.
  w.MemberReference(99);  // stand-in for the sixth pair, spliced in below
  w.ObjectNull();
  // Referenced objects, in an order of this writer's own.
  w.SystemClassWithMembersAndTypes(30, {"System.Collections.Generic.List`1[[" + session + ", " + game + "]]", 0,
                                        {"_items", "_size", "_version"},
                                        {{BinaryType::Class, PrimitiveType::Null, session + "[]", 7}, i32, i32}});
  // The list's _items is an array of four slots while _size is 1. Only the first slot counts, and
  // the three nulls written later must not become sessions.
  w.MemberReference(31);
  w.RawInt32(1);
  w.RawInt32(5);
  w.SystemClassWithMembersAndTypes(20, {ints, 0, {"Version", "Comparer", "HashSize"},
                                        {i32, {BinaryType::SystemClass, PrimitiveType::Null, comparer, 0}, i32}});
  // An empty dictionary has no KeyValuePairs member at all. It must still decode to an empty map
  // of integers, a kind known only from the class name.
  w.RawInt32(0);
  w.MemberReference(3);
  w.RawInt32(0);
  w.SystemClassWithMembersAndTypes(3, {comparer, 0, {"_ignoreCase"}, {{BinaryType::Primitive, PrimitiveType::Boolean, {}, 0}}});
  // The comparer's value has no use in the result, yet its byte must be consumed or the following
  // records would be read out of step.
  w.RawPrimitive(PrimitiveType::Boolean, 0);
  w.BinaryArraySingle(31, 4, {BinaryType::Class, PrimitiveType::Null, session, 7});
  w.MemberReference(32);
  w.ObjectNull();
  w.ObjectNull();
  w.ObjectNull();
  // No class refers to library 40; the reader has to accept it between two objects and carry on.
  w.Library(40, "Another.Library");
  w.ClassWithMembersAndTypes(32, {session, 7, {"time", "length"},
                                  {{BinaryType::Primitive, PrimitiveType::DateTime, {}, 0},
                                   {BinaryType::Primitive, PrimitiveType::TimeSpan, {}, 0}}});
  // A .NET DateTime keeps its kind in the top two bits, above the ticks. The reader must mask them
  // off for the time to equal 9:55 below.
  w.RawPrimitive(PrimitiveType::DateTime, static_cast<uint64_t>(TicksOf(DateTime::Of(2024, 3, 5, 9, 55, 0))) |
                                              nrbf::kDateTimeKindLocal);
  // At 10,000,000 ticks a second this is 300 seconds, the length checked below.
  w.RawPrimitive(PrimitiveType::TimeSpan, 3'000'000'000);
  w.MessageEnd();
  std::string bytes = w.Take();
  // Replace the stand-in with a sixth pair: key "flag", value a boxed boolean.
  const std::string standIn = Hex("09 63000000 0A");
  // A full pair object: id 0x21 (33) with the layout of object 5, a key string with id 0x22 (34),
  // then a typed primitive holding true. Both ids are unused elsewhere in the stream.
  const std::string sixth = Hex("01 21000000 05000000") + Hex("06 22000000") + Lps("flag") + Hex("08 01 01");
  bytes.replace(bytes.find(standIn), standIn.size(), sixth);

  auto decoded = DecodeBinary(bytes);
  ASSERT_TRUE(decoded.dict) << decoded.error;
  DataDict& d = *decoded.dict;
  EXPECT_EQ(d.GetData<std::string>("lastPackIdPlaying", ""), "pack2");
  EXPECT_EQ(d.GetData<std::string>("currentLevelPlaying", ""), "pack2");
  EXPECT_TRUE(d.GetData<std::shared_ptr<IntMap>>("PackCountPassedDictionary", nullptr)->empty());
  auto sessions = d.GetData<std::shared_ptr<SessionList>>("Sessions", nullptr);
  ASSERT_TRUE(sessions);
  ASSERT_EQ(sessions->size(), 1u);
  EXPECT_EQ((*sessions)[0].time, DateTime::Of(2024, 3, 5, 9, 55, 0));
  EXPECT_EQ((*sessions)[0].LengthSeconds(), 300);
  // The fallback is the integer 1, so getting the null kind proves that the key is present and
  // holds null, not that it is missing.
  EXPECT_EQ(d.GetDataValue("nothing", 1).index(), DataValue(std::monostate{}).index());
  EXPECT_EQ(d.GetData<bool>("flag", false), true);
}

TEST(DataDictFormats, RejectsGraphsThatAreNotStorages) {
  // The first two streams end in a root that is no dictionary; the third is a valid encoding cut
  // after 300 bytes. The error is matched by a fragment, so the rest of the message may change.
  const struct {
    const char* label;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"root of another class", test::NrbfFixture("tvarney_empty_string.dat"), "not a DataDict"},
      {"list root", test::NrbfFixture("tvarney_string_array.dat"), "not a DataDict"},
      {"damaged stream", EncodeBinary(EveryKind()).substr(0, 300), "stream ends early"},
  };
  for (const auto& c : cases) {
    auto decoded = DecodeBinary(c.bytes);
    EXPECT_FALSE(decoded.dict) << c.label;
    EXPECT_NE(decoded.error.find(c.error), std::string::npos) << c.label << ": " << decoded.error;
  }
  // A map value that points back at the dictionary that holds it is a kind no storage holds.
  std::string cyclic = EncodeBinary([] {
    DataDict d;
    d.SetData("k", std::string("v"));
    return d;
  }());
  // In a one-entry dictionary the key string takes id 7, as in the layout test, and the value
  // string id 8.
  const std::string stringValue = Hex("06 08000000") + Lps("v");
  // Object 3 is the inner dictionary, so its own entry now refers back to it. The stream stores no
  // total length, so putting five bytes in place of seven leaves the other records readable.
  cyclic.replace(cyclic.find(stringValue), stringValue.size(), Hex("09 03000000"));
  auto decoded = DecodeBinary(cyclic);
  EXPECT_FALSE(decoded.dict);
  EXPECT_NE(decoded.error.find("cannot hold"), std::string::npos) << decoded.error;
}

TEST(DataDictFormats, JsonLayoutErrorsAreReported) {
  // The numeric cases sit just past a limit where a plain cast would give a believable wrong
  // value: 4294967296 is 2^32 and would wrap to 0, and 18446744073709551615 is 2^64 - 1 and would
  // turn into -1. 1e39 exceeds the largest float, about 3.4e38, while 1e400 is too big even for a
  // double.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"{", "parse"},
      {R"({"format": "other", "version": 1, "values": {}})", "not a storage file"},
      {R"({"format": "onestroke-storage", "version": 2, "values": {}})", "unsupported version"},
      {R"({"format": "onestroke-storage", "version": 1, "values": {"a": {"int": 1.5}}})", "not an integer"},
      {R"({"format": "onestroke-storage", "version": 1, "values": {"a": {"int": 4294967296}}})", "32-bit"},
      {R"({"format": "onestroke-storage", "version": 1, "values": {"a": {"blob": 1}}})", "unknown kind"},
      {R"({"format": "onestroke-storage", "version": 1, "values": {"a": {"int": 1, "float": 1}}})", "single kind"},
      {R"({"format": "onestroke-storage", "version": 1, "values": {"a": {"date": {"year": 1}}}})", "missing"},
      // Numbers that do not fit their kind are refused, never wrapped or converted.
      {R"({"format": "onestroke-storage", "version": 1, "values": {"a": {"int": 18446744073709551615}}})", "64-bit"},
      {R"({"format": "onestroke-storage", "version": 1.5, "values": {}})", "unsupported version 1.5"},
      {R"({"format": "onestroke-storage", "version": 1e300, "values": {}})", "unsupported version"},
      {R"({"format": "onestroke-storage", "version": 1, "values": {"a": {"float": 1e39}}})", "32-bit float range"},
      {R"({"format": "onestroke-storage", "version": 1, "values": {"a": {"double": 1e400}}})", "number overflow"},
      {R"({"format": "onestroke-storage", "version": 1, "values": {"a": {"sessions":
         [{"time": "2024-03-05T09:55:00.000", "lengthTicks": 18446744073709551615}]}}})", "64-bit"},
  };
  for (const auto& c : cases) {
    auto decoded = DecodeJson(c.text);
    EXPECT_FALSE(decoded.dict) << c.text;
    EXPECT_NE(decoded.error.find(c.error), std::string::npos) << c.text << ": " << decoded.error;
  }
  // A leading byte order mark is accepted. This also shows that the bare file with no values is
  // valid, so the cases above fail because of what each one changes.
  EXPECT_TRUE(DecodeJson(std::string(kUtf8Bom) + R"({"format": "onestroke-storage", "version": 1, "values": {}})").dict);
}

}  // namespace
}  // namespace onestroke
