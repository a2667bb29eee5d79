// The shared command line: flags, valued options, missing values and unknown options.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Args.h"

namespace onestroke {
namespace {

// Gives Args lists of words and reads them as a command would. Flag, Option and Values take their
// words out of the list, Positional gives what is left, and OptionProblem or ValueProblem tells
// what was wrong. The order of calls matters: an option nobody has asked for yet still counts as a
// leftover word.
TEST(Args, TakesFlagsAndOptionsAndNamesTheFirstProblem) {
  // Every case asks for the flag --quiet and the option --out.
  const struct {
    std::vector<std::string> words;
    bool quiet;
    std::optional<std::string> out;
    std::vector<std::string> left;
    // A missing value goes before an unknown option: "--bogus --out" reports --out, although
    // --bogus stands first.
    std::optional<std::string> problem;
  } cases[] = {
      {{}, false, std::nullopt, {}, std::nullopt},
      {{"a", "--quiet", "b"}, true, std::nullopt, {"a", "b"}, std::nullopt},
      {{"--quiet", "x", "--quiet"}, true, std::nullopt, {"x"}, std::nullopt},
      {{"--out", "f.png", "a"}, false, "f.png", {"a"}, std::nullopt},
      {{"--out=f.png", "a"}, false, "f.png", {"a"}, std::nullopt},
      {{"--out="}, false, "", {}, std::nullopt},
      {{"--out", "-1"}, false, "-1", {}, std::nullopt},
      {{"--out", "a", "--out=b"}, false, "b", {}, std::nullopt},
      {{"--out"}, false, std::nullopt, {}, "--out needs a value"},
      {{"--out", "--quiet"}, true, std::nullopt, {}, "--out needs a value"},
      {{"--output", "x"}, false, std::nullopt, {"--output", "x"}, "unknown option --output"},
      {{"--bogus", "--out"}, false, std::nullopt, {"--bogus"}, "--out needs a value"},
      {{"-q", "--"}, false, std::nullopt, {"-q", "--"}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.words);
    // Built anew for each case, since reading flags and options changes what Positional returns.
    Args args(c.words);
    EXPECT_EQ(args.Flag("quiet"), c.quiet) << shown;
    EXPECT_EQ(args.Option("out"), c.out) << shown;
    EXPECT_EQ(args.Positional(), c.left) << shown;
    EXPECT_EQ(args.OptionProblem(), c.problem) << shown;
  }
}

TEST(Args, ARepeatableOptionGivesEveryValueInOrder) {
  Args args({"--pack", "a", "x", "--pack=b", "--pack", "c", "--pack"});
  // The last --pack has no value: the three before it are still returned, and the problem is
  // reported separately.
  EXPECT_EQ(args.Values("pack"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(args.Positional(), std::vector<std::string>{"x"});
  EXPECT_EQ(args.OptionProblem(), "--pack needs a value");
}

TEST(Args, AMissingValueIsTellableBeforeEveryOptionIsTaken) {
  Args args({"--content", "--later", "x"});
  // Nothing has asked for "content" yet, so its missing value is not known; the Option call below
  // brings it out.
  EXPECT_EQ(args.ValueProblem(), std::nullopt);
  EXPECT_EQ(args.Option("content"), std::nullopt);
  EXPECT_EQ(args.ValueProblem(), "--content needs a value");
  EXPECT_EQ(args.Positional(), (std::vector<std::string>{"--later", "x"})) << "the next option stays for its reader";
}

TEST(Args, HelpIsSeenAnywhereAndArgvSkipsTheProgramName) {
  const char* argv[] = {"onestroke", "--size", "540x960", "-h", nullptr};
  // The count of 4 includes the program name but not the closing null pointer.
  Args args(4, argv);
  EXPECT_TRUE(args.HelpAsked());
  EXPECT_EQ(args.Positional(), (std::vector<std::string>{"--size", "540x960", "-h"}));
  EXPECT_TRUE(Args({"x", "--help"}).HelpAsked());
  // Help is matched as a whole word, so neither a longer option nor a bare "h" sets it off.
  EXPECT_FALSE(Args({"--helpful", "h"}).HelpAsked());
}

}  // namespace
}  // namespace onestroke
