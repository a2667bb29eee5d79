// Level files: plain and scrambled texts, the reader's error messages, the writer, Base64.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Base64.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/LevelValidator.h"
#include "puzzle/level/MyDecodeData.h"

namespace onestroke {
namespace {

// Edge 1 leaves out "lock" and "repeat" to exercise the defaults, while edge 2 states both, with a
// repeat equal to the default.
constexpr const char* kLevel =
    R"({"hinh":{"height":260,"width":260},"canh":[{"id":1,"from":"a","to":"b"},{"id":2,"from":"b","to":"c","lock":true,"repeat":1}],)"
    R"("dinh":[{"id":"a","x":0,"y":0},{"id":"b","x":260,"y":0},{"id":"c","x":260,"y":260}]})";

TEST(Base64, MatchesTheStandardVectors) {
  // The cases cover both padding lengths and none, and the last one uses bytes above 127, which
  // would go wrong if they were treated as signed. An empty text must decode to an empty string,
  // not to a failure.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    EXPECT_EQ(Base64Decode(encoded), std::string(plain));
  }
  // In order: a length that is not a multiple of four, too much padding, a character outside the
  // alphabet, data after padding, and padding at the start.
  for (const char* bad : {"Zg=", "Z===", "Zm9*", "Zg==Zg==", "=Zg="}) EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(LevelFile, ReadsThePlainFormatWithDefaults) {
  const auto result = ReadLevelText(kLevel, "pack_3", "12");
  ASSERT_TRUE(result.level) << result.error;
  const auto& level = *result.level;
  // The text holds no id of its own; it is joined from the pack id and the level name passed in,
  // "pack_3" and "12".
  EXPECT_EQ(level.id, "pack_3_12");
  EXPECT_EQ(level.packIdOfLevel, "pack_3");
  ASSERT_EQ(level.edges.size(), 2u);
  EXPECT_EQ(level.edges[0].repeat, 1);
  EXPECT_FALSE(level.edges[0].isLock);
  EXPECT_TRUE(level.edges[1].isLock);
  EXPECT_EQ(level.edges[1].start, "b");
  EXPECT_EQ(level.vertices[2].y, 260);
  // Half of the width 260, as the leftmost dot is at 0.
  EXPECT_EQ(level.graph.centerX, 130.0f);
}

TEST(LevelFile, ScrambledAndPlainFormsReadAlike) {
  const std::string scrambled = MyDecodeData::Scramble(kLevel, "app.onestroke");
  // decrypt takes no key, so this also pins the key used above as the one it applies. The
  // surrounding white space must be ignored.
  EXPECT_EQ(MyDecodeData::decrypt(" \n" + scrambled + "\n"), kLevel);
  const auto plain = ReadLevelText(kLevel, "p", "1");
  const auto unscrambled = ReadLevelText(scrambled, "p", "1");
  ASSERT_TRUE(unscrambled.level) << unscrambled.error;
  // Comparing the written JSON checks everything the writer puts out in a single step.
  EXPECT_EQ(WriteLevelJson(*unscrambled.level), WriteLevelJson(*plain.level));
  // A wrong key may give no result or a meaningless text; both pass, and only recovering the
  // original fails.
  EXPECT_NE(MyDecodeData::Unscramble(scrambled, "other.key.xyz").value_or(""), kLevel);
}

TEST(LevelFile, PlainOnlyWhenTheTrimmedTextIsBracedAtBothEnds) {
  EXPECT_TRUE(IsPlainLevelText(std::string(" \t\n") + kLevel + "\r\n"));
  EXPECT_TRUE(ReadLevelText(std::string("\n  ") + kLevel + "  \n", "p", "1").level);
  // The text starts with a brace, but its last character is not one, and both ends are required.
  EXPECT_FALSE(IsPlainLevelText(std::string(kLevel) + " x"));
  // Starts with "{" but does not end with "}": read as scrambled, which it is not.
  EXPECT_EQ(ReadLevelText(std::string(kLevel) + " x", "p", "1").error, "neither a JSON object nor a scrambled level");
}

TEST(LevelFile, MalformedFilesSayWhatIsWrong) {
  // Whole messages are compared, so the order of the reader's checks matters too: a text with
  // empty lists and a width out of range must report the width, and one with neither dots nor
  // edges must report the dots. Dots and edges are numbered from 1 in messages.
  const std::pair<std::string, std::string> cases[] = {
      {"{not json}", "not valid JSON"},
      {R"({"canh":[],"dinh":[]})", "missing \"hinh\""},
      {R"({"hinh":{"height":1,"width":1},"dinh":[]})", "missing \"canh\""},
      {R"({"hinh":{"height":1,"width":1},"canh":[]})", "missing \"dinh\""},
      {R"({"hinh":{"height":"1","width":1},"canh":[],"dinh":[]})", "\"hinh\" \"height\" is not an integer"},
      {R"({"hinh":{"height":1,"width":1},"canh":[],"dinh":[{"id":1,"x":0,"y":0}]})", "dot 1 \"id\" is not a string"},
      {R"({"hinh":{"height":1,"width":1},"canh":[{"id":1,"from":"a","to":"z"}],"dinh":[{"id":"a","x":0,"y":0}]})",
       "edge 1 names no dot \"z\""},
      {R"({"hinh":{"height":1,"width":1},"canh":[{"id":1,"from":"a"}],"dinh":[{"id":"a","x":0,"y":0}]})",
       "edge 1 has no \"to\""},
      {R"({"hinh":{"height":1,"width":1},"canh":[{"id":1,"from":"a","to":"a","lock":1}],"dinh":[{"id":"a","x":0,"y":0}]})",
       "edge 1 \"lock\" is not a boolean"},
      {R"({"hinh":{"height":1,"width":1},"canh":{},"dinh":[]})", "\"canh\" is not an array"},
      {R"({"hinh":{"height":1,"width":1},"canh":[],"dinh":[{"id":"a","x":0,"y":0}]})", "the level has no edges"},
      {R"({"hinh":{"height":1,"width":1},"canh":[],"dinh":[]})", "the level has no dots"},
      // Numbers outside 32 bits are refused, not wrapped (1000000000000 would read as -727379968).
      {R"({"hinh":{"height":1,"width":1},"canh":[],"dinh":[{"id":"a","x":1000000000000,"y":0}]})",
       "dot 1 \"x\" is 1000000000000, outside the 32-bit range"},
      {R"({"hinh":{"height":1,"width":1},"canh":[],"dinh":[{"id":"a","x":0,"y":4294967426}]})",
       "dot 1 \"y\" is 4294967426, outside the 32-bit range"},
      {R"({"hinh":{"height":1,"width":-2147483649},"canh":[],"dinh":[]})",
       "\"hinh\" \"width\" is -2147483649, outside the 32-bit range"},
      {R"({"hinh":{"height":1,"width":1},"canh":[{"id":1,"from":"a","to":"a","repeat":18446744073709551615}],)"
       R"("dinh":[{"id":"a","x":0,"y":0}]})",
       "edge 1 \"repeat\" is 18446744073709551615, outside the 32-bit range"},
      {"[1,2]", "neither a JSON object nor a scrambled level"},
  };
  for (const auto& [text, error] : cases) {
    const auto result = ReadLevelText(text, "p", "1");
    EXPECT_FALSE(result.level) << text;
    EXPECT_EQ(result.error, error) << text;
  }
}

TEST(LevelFile, ExtremeCoordinatesStayExact) {
  // The widest figure 32 bits hold: the centre and the validator's geometry must not overflow.
  const std::string text =
      R"({"hinh":{"height":0,"width":-1},"canh":[{"id":1,"from":"a","to":"b"}],)"
      R"("dinh":[{"id":"a","x":2147483647,"y":0},{"id":"b","x":-2147483648,"y":0}]})";
  const auto result = ReadLevelText(text, "p", "1");
  ASSERT_TRUE(result.level) << result.error;
  // This fits the least x plus half the stated width of -1. Floats of this size are at least 128
  // apart, so the half disappears in rounding; the midpoint of the dots would be -0.5.
  EXPECT_EQ(result.level->graph.centerX, -2147483648.0f);
  // The real span is 2147483647 + 2147483648 = 4294967295, which wraps to -1 in 32 bits. The
  // stated width is -1 for that reason: wrapped arithmetic would find a match and report nothing.
  const auto problems = CheckLevel(*result.level);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "\"hinh\" is -1x0 (width x height) but the dots span 4294967295x0");
}

TEST(LevelFile, WriterRoundTripsThroughTheReader) {
  const auto level = ReadLevelText(kLevel, "p", "1").level;
  const std::string written = WriteLevelJson(*level);
  EXPECT_EQ(written.find("\"repeat\""), std::string::npos);  // repeat 1 is left out
  // Searching backwards from position 0 can match only at the very start, so "hinh" must be the
  // first key.
  EXPECT_EQ(written.rfind("{\"hinh\"", 0), 0u);
  const auto again = ReadLevelText(written, "p", "1").level;
  ASSERT_TRUE(again);
  // The second writing must equal the first letter for letter, so reading and writing again loses
  // nothing that the writer puts out.
  EXPECT_EQ(WriteLevelJson(*again), written);
}

}  // namespace
}  // namespace onestroke
