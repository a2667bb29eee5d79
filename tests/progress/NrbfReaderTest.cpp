// The MS-NRBF reader on streams written by .NET, on the format document's example, and on damage.
#include <gtest/gtest.h>

#include "ProgressTestSupport.h"
#include "progress/nrbf/NrbfJson.h"
#include "progress/nrbf/NrbfReader.h"
#include "progress/nrbf/NrbfWriter.h"

namespace onestroke {
namespace {
using nrbf::Graph;
using nrbf::PrimitiveType;
using test::Hex;
using test::Lps;

// Reads serialised .NET object graphs and checks what comes out: exact values from sample files,
// exact bytes for a hand-built example, and an error text for damaged input. The sample tests load
// a fixture, read it through MustRead, take the root object or array and follow object ids onward
// with FindClass and FindArray. Values arrive as raw bits, so Signed and the BitsTo functions turn
// them into numbers before they are compared. Damaged streams go to ReadGraph directly or through
// ExpectRejectedCheaply, which also bounds the heap used.
Graph MustRead(const std::string& bytes, size_t expectedConsumed) {
  auto result = nrbf::ReadGraph(bytes);
  // EXPECT is needed here because gtest's ASSERT macros return without a value and so work only in
  // void functions.
  EXPECT_TRUE(result.graph) << result.error;
  // The byte count is checked apart from the graph, so a reader that stops short or runs past the
  // end record fails even when the objects look right.
  EXPECT_EQ(result.consumed, expectedConsumed);
  // After a failed read the caller gets an empty graph, since dereferencing the empty optional
  // would be undefined.
  return result.graph ? std::move(*result.graph) : Graph{};
}

// The reference points into the graph, so the graph must outlive it. A missing root records a
// failure and yields a function static, which stays valid after the return.
const nrbf::ClassObject& Root(const Graph& g) {
  const auto* root = g.FindClass(g.rootId);
  EXPECT_NE(root, nullptr);
  static const nrbf::ClassObject none;
  return root ? *root : none;
}

// The type gives the width from which the sign is extended: the single byte D9 is 217 unsigned but
// -39 as an sbyte.
int64_t Signed(const nrbf::Value& v) { return nrbf::SignedBits(v.bits, nrbf::PrimitiveSize(v.type)); }

TEST(NrbfSamples, EmptyStringEntityStopsAtMessageEnd) {
  const Graph g = MustRead(test::NrbfFixture("tvarney_empty_string.dat"), 158);
  const auto& root = Root(g);
  EXPECT_EQ(root.layout->name, "TestData.Entity");
  EXPECT_EQ(g.LibraryName(root.layout->libraryId), "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  // StringOf returns an optional, so this passes only for a string that is present and empty; a
  // null would compare unequal.
  EXPECT_EQ(g.StringOf(*root.Member("entityName")), "");
  EXPECT_EQ(Signed(*root.Member("level")), 1);
  // The type is checked too, because the bits of a small positive number are the same for signed
  // and unsigned kinds.
  EXPECT_TRUE(root.Member("xp")->IsPrimitive(PrimitiveType::UInt64));
  EXPECT_EQ(root.Member("xp")->bits, 2u);
}

TEST(NrbfSamples, StringArrayWithNullRunsAndBackReferences) {
  const Graph g = MustRead(test::NrbfFixture("tvarney_string_array.dat"), 90);
  const auto* array = g.FindArray(g.rootId);
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->elements.size(), 9u);
  // Index 2 is a lone null and 4 to 6 are three in a row, while the empty strings at 3 and 8 must
  // not be taken for nulls. A run expanded by the wrong count would move the second "Hello World"
  // away from index 7.
  const std::vector<std::optional<std::string>> expected = {"Hello World", "This is a test string", std::nullopt, "",
                                                            std::nullopt,  std::nullopt, std::nullopt, "Hello World", ""};
  for (size_t i = 0; i < expected.size(); ++i) {
    auto text = g.StringOf(array->elements[i]);
    EXPECT_EQ(text.has_value(), expected[i].has_value()) << i;
    // A mismatch in presence has been reported above; the guard only keeps an empty optional from
    // being dereferenced.
    if (text && expected[i]) {
      EXPECT_EQ(*text, *expected[i]) << i;
    }
  }
}

TEST(NrbfSamples, EveryPrimitiveKind) {
  const Graph g = MustRead(test::NrbfFixture("tvarney_primitives.dat"), 352);
  const auto& root = Root(g);
  EXPECT_EQ(root.Member("bool_v")->bits, 1u);
  EXPECT_EQ(Signed(*root.Member("sbyte_v")), -39);
  EXPECT_EQ(Signed(*root.Member("short_v")), -30754);
  EXPECT_EQ(root.Member("ushort_v")->bits, 61937u);
  EXPECT_EQ(Signed(*root.Member("int_v")), -2019964829);
  EXPECT_EQ(root.Member("uint_v")->bits, 4082738291u);
  EXPECT_EQ(Signed(*root.Member("long_v")), -9122372936854775843);
  EXPECT_EQ(root.Member("ulong_v")->bits, 17446744973709521615u);
  EXPECT_FLOAT_EQ(nrbf::BitsToSingle(root.Member("float_v")->bits), 745.01f);
  EXPECT_DOUBLE_EQ(nrbf::BitsToDouble(root.Member("double_v")->bits), 829.0192);
  // For a decimal the bits are a key into the graph's decimals table, not the number. The table
  // keeps text because these 28 digits are more than a double can hold.
  EXPECT_EQ(g.decimals.at(root.Member("decimal_v")->bits), "4310865659943.575646355933126");
  // DateTime is compared as the raw 64-bit value, so the flag bits at its top must survive the
  // read.
  EXPECT_EQ(root.Member("datetime_v")->bits, 0x800000003C34EB12u);
  EXPECT_EQ(root.Member("timespan_v")->bits, 324161010u);
}

TEST(NrbfSamples, PrimitiveArraysIncludingDecimalStrings) {
  const Graph g = MustRead(test::NrbfFixture("tvarney_primitive_arrays.dat"), 889);
  const auto& root = Root(g);
  const auto* ints = g.FindArray(root.Member("ints")->id);
  const auto* decimals = g.FindArray(root.Member("decimals")->id);
  const auto* floats = g.FindArray(root.Member("floats")->id);
  // The pointers are dereferenced below, so a missing array has to end the test here.
  ASSERT_TRUE(ints && decimals && floats);
  ASSERT_EQ(ints->elements.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Signed(ints->elements[i]), i);
    // The expected values run from 10.827 to 14.827. The addition rounds in float, hence a
    // comparison that allows a few units in the last place.
    EXPECT_FLOAT_EQ(nrbf::BitsToSingle(floats->elements[i].bits), 10.827f + i);
    EXPECT_EQ(g.decimals.at(decimals->elements[i].bits), std::to_string(100 + i) + ".10101010101");
  }
}

TEST(NrbfSamples, RectangularJaggedAndOffsetArrays) {
  const Graph g = MustRead(test::NrbfFixture("tvarney_binary_arrays.dat"), 704);
  const auto& root = Root(g);
  const auto* rect = g.FindArray(root.Member("rect")->id);
  const auto* offset = g.FindArray(root.Member("rectOffset")->id);
  const auto* jagged = g.FindArray(root.Member("jagged")->id);
  const auto* single = g.FindArray(root.Member("singleOffset")->id);
  ASSERT_TRUE(rect && offset && jagged && single);
  EXPECT_EQ(rect->lengths, (std::vector<int32_t>{5, 5}));
  // Elements are stored flat, row by row, and each value tells its place as row * 10 + column. Row
  // 2, column 3 is index 13 and holds 23; column order would put 32 there.
  EXPECT_EQ(Signed(rect->elements[2 * 5 + 3]), 23);
  EXPECT_EQ(offset->lowerBounds, (std::vector<int32_t>{1, 1}));
  // Lower bounds are reported but do not shift the flat index: the last of the 25 elements is
  // still 4 * 5 + 4 = 24, holding 44.
  EXPECT_EQ(Signed(offset->elements[4 * 5 + 4]), 44);
  ASSERT_EQ(jagged->elements.size(), 5u);
  // A jagged array is an array of references, so each row is a separate object looked up by its
  // id.
  const auto* row = g.FindArray(jagged->elements[3].id);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->elements.size(), 5u);
  EXPECT_EQ(single->lowerBounds, (std::vector<int32_t>{1}));
  EXPECT_EQ(Signed(single->elements[4]), 4);
}

TEST(NrbfSamples, GameDataWithInlineStructsListAndSharedReferences) {
  const Graph g = MustRead(test::NrbfFixture("tvarney_game_data.dat"), 2194);
  const auto& root = Root(g);
  const auto* map = g.FindClass(root.Member("map")->id);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Member("width")->bits, 10u);
  const auto* tiles = g.FindArray(map->Member("tiles")->id);
  ASSERT_NE(tiles, nullptr);
  ASSERT_EQ(tiles->elements.size(), 100u);
  // Tiles lie flat in rows of ten, so row 9, column 9 is index 99. The element holds only an id,
  // and the struct's members are found through the graph.
  auto tile = [&](int r, int c) { return g.FindClass(tiles->elements[static_cast<size_t>(r * 10 + c)].id); };
  EXPECT_EQ(tile(0, 0)->Member("tile_id")->bits, 5u);
  EXPECT_EQ(tile(9, 9)->Member("tile_id")->bits, 8u);
  EXPECT_EQ(tile(0, 4)->Member("tile_id")->bits, 1u);
  EXPECT_LT(tiles->elements[0].id, 0);  // .NET Framework's inline structs

  const auto* list = g.FindClass(root.Member("entities")->id);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Member("_size")->bits, 2u);
  const auto* items = g.FindArray(list->Member("_items")->id);
  ASSERT_NE(items, nullptr);
  // The list's backing array has four slots although _size is 2, so the slots past the size are
  // null and must still be counted as elements.
  ASSERT_EQ(items->elements.size(), 4u);
  EXPECT_TRUE(items->elements[2].IsNull() && items->elements[3].IsNull());
  // Equal ids mean that the tile and the list share one object; a reader that copied the entity
  // would give two ids.
  EXPECT_EQ(tile(2, 3)->Member("entity")->id, items->elements[0].id);
  EXPECT_EQ(tile(7, 7)->Member("entity")->id, items->elements[1].id);
}

// The example stream of the [MS-NRBF] document (section 3), an Address argument of a remote call.
// Our writer has no method-call records, so the call record is left out of both sides.
const std::string kLibraryName = "DOJRemotingMetadata, Version=1.0.2622.31326, Culture=neutral, PublicKeyToken=null";
// A text is preceded by its length byte at the end of the hex before it, such as 51 for the 81
// characters of the library name and 1B for the 27 of the class name. Changing a text means
// changing that byte. Root 1 is an array whose single element refers forward to object 2, defined
// later in the stream.
std::string DocumentExample() {
  return Hex("00 01000000 FFFFFFFF 01000000 00000000") + Hex("10 01000000 01000000 09 02000000") +
         Hex("0C 03000000 51") + kLibraryName +
         Hex("05 02000000 1B") + "DOJRemotingMetadata.Address" +
         Hex("04000000 06") + "Street" + Hex("04") + "City" + Hex("05") + "State" + Hex("03") + "Zip" +
         Hex("01 01 01 01 03000000") +
         Hex("06 04000000 11") + "One Microsoft Way" + Hex("06 05000000 07") + "Redmond" +
         Hex("06 06000000 02") + "WA" + Hex("06 07000000 05") + "98054" + Hex("0B");
}

TEST(NrbfDocumentExample, WriterProducesTheDocumentsBytes) {
  nrbf::Writer w;
  w.Header(1);
  w.Library(3, kLibraryName);
  nrbf::ClassLayout address{"DOJRemotingMetadata.Address", 3, {"Street", "City", "State", "Zip"}, {}};
  // Types run parallel to the member names, so four names need four entries.
  address.memberTypes.assign(4, nrbf::MemberType{nrbf::BinaryType::String, PrimitiveType::Null, {}, 0});
  w.ClassWithMembersAndTypes(2, address);
  // Member values follow the class record in the order of its names, so strings 4 to 7 become
  // Street, City, State and Zip. Another order would still write, but would give other bytes.
  w.ObjectString(4, "One Microsoft Way");
  w.ObjectString(5, "Redmond");
  w.ObjectString(6, "WA");
  w.ObjectString(7, "98054");
  w.MessageEnd();
  std::string expected = DocumentExample();
  // The header is 1 + 4 * 4 = 17 bytes. The array record is 1 + 4 + 4 for type, id and length,
  // plus 1 + 4 for the reference, 14 in all. The header still names root 1, which is why the
  // writer was given 1.
  expected.erase(17, 14);  // the ArraySingleObject record around the argument
  EXPECT_EQ(w.Bytes(), expected);
}

TEST(NrbfDocumentExample, ReaderResolvesTheArgumentArray) {
  const std::string bytes = DocumentExample();
  const Graph g = MustRead(bytes, bytes.size());
  // The root is the argument array here, not a class object, so Root() would not find it.
  const auto* args = g.FindArray(g.rootId);
  ASSERT_NE(args, nullptr);
  ASSERT_EQ(args->elements.size(), 1u);
  const auto* address = g.FindClass(args->elements[0].id);
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(g.StringOf(*address->Member("Street")), "One Microsoft Way");
  EXPECT_EQ(g.StringOf(*address->Member("Zip")), "98054");
  EXPECT_EQ(g.LibraryName(address->layout->libraryId), kLibraryName);
}

// Damage of every kind must give an error, never a crash, a hang or a large allocation.
void ExpectRejectedCheaply(const std::string& bytes, const std::string& label) {
  // Counting starts just before the read, after the caller has built the input and the label.
  test::HeapPeak heap;
  auto result = nrbf::ReadGraph(bytes);
  // The peak is taken before the assertions, which may allocate for their messages.
  const size_t peak = heap.PeakBytes();
  // The allowance grows with the input: 2194 bytes may use 64 * 2194 + 65536 = 205952 bytes. A
  // length field alone must therefore not decide how much is reserved.
  EXPECT_LE(peak, 64 * bytes.size() + 65536) << label;
  // A graph is accepted too, since a changed byte inside a text can leave a valid stream; only a
  // failure without an error text is wrong.
  if (!result.graph) {
    EXPECT_FALSE(result.error.empty()) << label;
  }
}

TEST(NrbfMalformed, TruncatedAtEveryOffsetIsAnError) {
  for (const char* name : {"tvarney_game_data.dat", "tvarney_primitives.dat", "tvarney_binary_arrays.dat"}) {
    const std::string bytes = test::NrbfFixture(name);
    // Cuts stop one byte short of the message end, because from there on the message is whole and
    // reads successfully.
    const size_t valid = nrbf::ReadGraph(bytes).consumed;
    for (size_t n = 0; n < valid; ++n) {
      const std::string cut = bytes.substr(0, n);
      // The first read demands a rejection, which the helper does not; the helper then reads again
      // to measure the heap.
      auto result = nrbf::ReadGraph(cut);
      EXPECT_FALSE(result.graph) << name << " cut at " << n;
      ExpectRejectedCheaply(cut, std::string(name) + " cut at " + std::to_string(n));
    }
  }
}

TEST(NrbfMalformed, EverySingleByteFlipIsHandled) {
  const std::string bytes = test::NrbfFixture("tvarney_game_data.dat");
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The masks change the lowest bit, the highest bit or all eight: 05 becomes 04, 85 or FA. In a
    // length prefix the highest bit also says that another byte follows.
    for (uint8_t mask : {0x01, 0x80, 0xFF}) {
      std::string damaged = bytes;
      damaged[i] = static_cast<char>(damaged[i] ^ mask);
      ExpectRejectedCheaply(damaged, "flip " + std::to_string(i) + " mask " + std::to_string(mask));
    }
  }
}

// Root id 1, then -1, then version 1.0, as little-endian 32-bit numbers after the record type.
// Streams built on it must define object 1 to be complete.
const std::string kHeader = Hex("00 01000000 FFFFFFFF 01000000 00000000");

TEST(NrbfMalformed, TableOfBadStreams) {
  // Starts a string array with id 1 and leaves out the length, which each case adds for itself.
  const std::string stringsRoot = Hex("11 01000000");
  // Most rows are broken in one place, so that one check is hit. The null run declares 2 slots and
  // then 3 nulls. The rectangular array claims 65535 * 65535 = 4294836225 elements, past the range
  // of a signed 32-bit product. The string length FFFFFFFF07 decodes to 2147483647 with no text
  // behind it.
  const struct {
    const char* label;
    std::string bytes;
    // A fragment of the expected message, so the rest of the wording may change.
    const char* error;
  } cases[] = {
      {"empty", "", "stream ends early"},
      {"no header", Hex("0B"), "no serialisation header"},
      {"version 2", Hex("00 01000000 FFFFFFFF 02000000 00000000 0B"), "unsupported format version"},
      {"huge string length", kHeader + Hex("06 01000000 FFFFFFFF07"), "stream ends early"},
      {"six-byte length prefix", kHeader + Hex("06 01000000 FFFFFFFFFF01"), "longer than 5 bytes"},
      {"huge array of nulls", kHeader + Hex("10 01000000 FFFFFF7F 0E FFFFFF7F 0B"), "larger than the stream allows"},
      {"huge rectangular array", kHeader + Hex("07 01000000 02 02000000 FFFF0000 FFFF0000 02 0B"), "larger"},
      {"huge member count", kHeader + Hex("04 01000000") + Lps("X") + Hex("FFFFFF7F"), "member count"},
      {"huge primitive array", kHeader + Hex("0F 01000000 FFFFFF0F 08"), "longer than the bytes left"},
      {"null run past the end", kHeader + stringsRoot + Hex("02000000 0D 03 0B"), "overflows the array"},
      {"unknown record type", kHeader + Hex("2A"), "cannot stand at the top level"},
      {"method call record", kHeader + Hex("15 00000000"), "cannot stand at the top level"},
      {"unknown member type", kHeader + Hex("04 01000000") + Lps("X") + Hex("01000000") + Lps("m") + Hex("09"),
       "unknown member type"},
      {"unknown primitive", kHeader + Hex("04 01000000") + Lps("X") + Hex("01000000") + Lps("m") + Hex("00 04"),
       "unknown primitive type"},
      {"class record in a string member",
       kHeader + Hex("04 01000000") + Lps("X") + Hex("01000000") + Lps("m") + Hex("01 04 02000000") + Lps("Y") +
           Hex("00000000 0B"),
       "does not match member type"},
      {"boxed primitive in a string member",
       kHeader + Hex("04 01000000") + Lps("X") + Hex("01000000") + Lps("m") + Hex("01 08 08 05000000 0B"),
       "not of type Object"},
      {"string member refers to a class",
       kHeader + Hex("04 01000000") + Lps("X") + Hex("01000000") + Lps("m") + Hex("01 09 01000000 0B"),
       "not a string"},
      {"dangling reference", kHeader + stringsRoot + Hex("01000000 09 07000000 0B"), "never defines"},
      {"missing root", Hex("00 05000000 FFFFFFFF 01000000 00000000 06 01000000 00 0B"), "root object 5 is missing"},
      {"id defined twice", kHeader + Hex("06 01000000 00 06 01000000 00 0B"), "defined twice"},
      {"library used before declared", kHeader + Hex("05 01000000") + Lps("X") + Hex("00000000 02000000 0B"),
       "used before it is declared"},
      {"library renamed", kHeader + Hex("0C 02000000") + Lps("A") + Hex("0C 02000000") + Lps("B") + Hex("06 01000000 00 0B"),
       "different names"},
      {"unknown layout reused", kHeader + Hex("01 01000000 09000000 0B"), "unknown object 9"},
      {"no message end", kHeader + Hex("06 01000000 00"), "stream ends early"},
  };
  for (const auto& c : cases) {
    auto result = nrbf::ReadGraph(c.bytes);
    EXPECT_FALSE(result.graph) << c.label;
    // Matching the text shows that the stream failed for the intended reason and not at some
    // earlier check.
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.label << ": " << result.error;
    ExpectRejectedCheaply(c.bytes, c.label);
  }
}

TEST(NrbfMalformed, DeepNestingIsCutOff) {
  // Object members holding inline class records, nested far past the limit.
  std::string bytes = kHeader;
  // Each level is a class with one Object member whose value is the next level. The id is copied
  // from the int's own bytes, which gives the format's order on a little-endian host.
  for (int i = 1; i <= 200; ++i)
    bytes += Hex("04") + std::string(reinterpret_cast<const char*>(&i), 4) + Lps("N") + Hex("01000000") + Lps("m") +
             Hex("02");
  // The closing null fills the innermost member and the end record follows, so depth is the only
  // thing wrong with the stream.
  auto result = nrbf::ReadGraph(bytes + Hex("0A 0B"));
  EXPECT_FALSE(result.graph);
  EXPECT_NE(result.error.find("nested deeper"), std::string::npos) << result.error;
}

TEST(NrbfMalformed, ReferenceCyclesAreAGraphNotALoop) {
  // Two objects referring to each other read fine: cycles are legal in the format.
  const std::string bytes = kHeader + Hex("04 01000000") + Lps("Node") + Hex("01000000") + Lps("next") +
                            Hex("02 09 02000000") + Hex("01 02000000 01000000 09 01000000 0B");
  // Object 2 is written with the layout of object 1 and carries no member names of its own. Object
  // 1 refers forward to it, so references can be checked only after both are read.
  const Graph g = MustRead(bytes, bytes.size());
  EXPECT_EQ(g.FindClass(1)->Member("next")->id, 2);
  EXPECT_EQ(g.FindClass(2)->Member("next")->id, 1);
  // The JSON view writes each object once and refers back to it.
  const auto view = nrbf::GraphJson(g);
  EXPECT_EQ(view["root"]["next"]["$class"], "Node");
  EXPECT_EQ(view["root"]["next"]["next"]["$ref"], 1);
}

}  // namespace
}  // namespace onestroke
