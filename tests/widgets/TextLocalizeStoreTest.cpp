// Text set files: lookup by key, bad files and keys, and the shipped texts themselves.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "platform/core/Log.h"
#include "support/TestSupport.h"
#include "widgets/localization/CurrentLanguage.h"
#include "widgets/localization/TextLocalizeStore.h"
#include "widgets/localization/TextSetCheck.h"

namespace onestroke {
namespace {

// Writes small JSON text sets into a temporary folder and reads them back through
// TextLocalizeStore or CheckTextSets, comparing the texts returned and the lines logged or
// reported. The store exists before a test writes its files, so the tests count on a set being
// read when it is first asked for. LogCapture lets a test tell a silent fallback from a reported
// one. Two tests go further: one runs the tool as a child process, the other checks the texts in
// the content folder.
class TextSetFiles : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  std::string FileName(const std::string& set) const { return (dir.path() / (set + ".json")).string(); }

  test::TestRuntime runtime;
  test::TempDir dir;
  // Must stay below dir: members are initialised in declaration order, and the store takes its
  // folder from dir.path().
  TextLocalizeStore store{dir.path()};
  LogCapture log;
};

TEST_F(TextSetFiles, KeysNameTheSetFileAndTheTextInFileOrder) {
  Write("menu.json", R"({
    "_note": "for translators",
    "play": {"_note": "button", "Vietnamese": "Chơi", "English": "Play", "Japanese": "プレイ"},
    "quit": {"Vietnamese": "Thoát"}
  })");
  CurrentLanguage::SetSelectedLanguage(Language::Japanese);
  EXPECT_EQ(store.GetText("menu.play"), "プレイ");
  // Vietnamese comes first because the file lists it first; sorting by name would put English in
  // front. The order matters, since the first entry is the last fallback.
  EXPECT_EQ(store.Get("menu.play").data.front().language, Language::Vietnamese);
  EXPECT_EQ(store.Get("menu.quit").GetText(Language::English), "Thoát");  // first entry
  // Compares addresses, not contents: a repeated lookup must hand back the same stored object, not
  // a fresh copy.
  EXPECT_EQ(&store.Get("menu.play"), &store.Get("menu.play"));
  EXPECT_EQ(store.Set("menu").size(), 2u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextSetFiles, BadFilesAndKeysLogOnceNamingTheFileAndFallBackToTheKey) {
  Write("broken.json", R"({"play": {"English": "Play")");
  Write("list.json", R"(["Play"])");
  Write("menu.json", R"({"play": {"English": "Play"}})");
  Write("huge.json", R"({"x": {"English": 1e400}})");  // a number no double holds
  // The whole document is one number too large for a double, so parsing fails before the rule that
  // the top level must be an object can apply.
  Write("tiny.json", "10E5500");
  // Each key sits with the start of its log line; what follows, such as the parser's details after
  // the bracket, is left open. The last key has a dot like a good one, yet must be refused as a
  // set name rather than turned into a path.
  const struct {
    const char* key;
    std::string expectedLine;
  } cases[] = {
      {"missing.play", "Text file " + FileName("missing") + ": cannot be read"},
      {"broken.play", "Text file " + FileName("broken") + ": not valid JSON ("},
      {"huge.x", "Text file " + FileName("huge") + ": not valid JSON ("},
      {"tiny.x", "Text file " + FileName("tiny") + ": not valid JSON ("},
      {"list.play", "Text file " + FileName("list") + ": the top level must be an object of texts"},
      {"menu.nothere", "Text key \"menu.nothere\" not found in " + FileName("menu")},
      {"nodot", "Text key \"nodot\" names no text set"},
      {"../etc/passwd.x", "Text key \"../etc/passwd.x\" names no text set"},
  };
  for (const auto& c : cases) {
    log.Clear();
    EXPECT_EQ(store.GetText(c.key), c.key);
    ASSERT_EQ(log.Lines().size(), 1u) << c.key;
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text.rfind(c.expectedLine, 0), 0u) << log.Lines()[0].text;
    log.Clear();
    EXPECT_EQ(store.GetText(c.key), c.key);  // asked again: no second line
    EXPECT_TRUE(log.Lines().empty()) << c.key;
  }
}

TEST_F(TextSetFiles, BadEntriesAreSkippedWithALineEachAndTheRestIsKept) {
  // Under "good" just the English entry is usable: "22" checks that a number is not accepted as a
  // language name, and 5 that a known language still needs a string.
  Write("mixed.json", R"({
    "good": {"English": "Good", "Klingon": "Qapla'", "22": "数字", "Japanese": 5},
    "flat": "Play",
    "none": {"_note": "only a note"}
  })");
  const auto& texts = store.Set("mixed");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.at("good").data.size(), 1u);
  const std::string file = "Text file " + FileName("mixed") + ": ";
  std::vector<std::string> lines;
  for (const auto& line : log.Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       file + "text \"good\" has an unknown language \"Klingon\"",
                       file + "text \"good\" has an unknown language \"22\"",
                       file + "text \"good\" in Japanese must be a string",
                       file + "text \"flat\" must be an object of texts by language name",
                       file + "text \"none\" has no text in any language",
                   }));
}

TEST_F(TextSetFiles, CheckReportsMissingLanguagesAndPlaceholdersThatDifferFromEnglish) {
  // Japanese swaps {0} and {1} and must still pass: which placeholders occur counts, not their
  // order.
  Write("good.json", R"({"count": {"English": "{0}/{1}", "Vietnamese": "{0}/{1}", "Japanese": "{1}中{0}"}})");
  // French may be absent, as in the first two texts, but once present its placeholders are
  // compared too. The Japanese {1} differs from the English {0} although both texts have one
  // placeholder.
  Write("gaps.json", R"({
    "noJapanese": {"English": "Play", "Vietnamese": "Chơi"},
    "emptyJapanese": {"English": "Play", "Vietnamese": "Chơi", "Japanese": ""},
    "lostPlaceholder": {"English": "Level {0}", "Vietnamese": "Màn", "Japanese": "レベル {1}", "French": "Niveau"}
  })");
  Write("broken.json", "{");
  Write("notes.txt", "not a text set");
  Write("Menu.json", R"({"play": {"English": "Play", "Vietnamese": "Chơi", "Japanese": "プレイ"}})");
  const std::string gaps = "Text file " + FileName("gaps") + ": text ";
  const auto problems = CheckTextSets(dir.path());
  // One for Menu, one for broken and five for gaps; good.json and notes.txt add none. Menu comes
  // before broken, as capitals sort first, and the gaps texts are ordered by key, not as written.
  ASSERT_EQ(problems.size(), 7u);
  EXPECT_EQ(problems[0].rfind("Text file " + FileName("Menu") + ": no key can reach it", 0), 0u);
  EXPECT_EQ(problems[1].rfind("Text file " + FileName("broken") + ": not valid JSON", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(problems.begin() + 2, problems.end()),
            (std::vector<std::string>{
                gaps + "\"emptyJapanese\" has no Japanese text",
                gaps + "\"lostPlaceholder\" in Vietnamese has other placeholders than in English",
                gaps + "\"lostPlaceholder\" in Japanese has other placeholders than in English",
                gaps + "\"lostPlaceholder\" in French has other placeholders than in English",
                gaps + "\"noJapanese\" has no Japanese text",
            }));
  // A folder that does not exist is itself a problem; an empty result would let a mistyped path
  // pass.
  EXPECT_EQ(CheckTextSets(dir / "nothing").size(), 1u);
}

TEST_F(TextSetFiles, ToolCheckPrintsEachProblemAndExitsOne) {
  const char* tool = std::getenv("ONESTROKE_TOOL");
  if (!tool) GTEST_SKIP() << "run through ctest, which names the tool";
  Write("gaps.json", R"({"play": {"English": "Play"}})");
  const std::string command = std::string(tool) + " texts check --folder '" + dir.path().string() + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  // Reads to the end of the output before pclose, so the tool can finish writing; longer lines
  // arrive in pieces and are joined.
  for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe);) output += buffer;
  const int status = pclose(pipe);
  // pclose returns a wait status, from which WEXITSTATUS takes the exit code; 1 equals kFinding.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output.find(FileName("gaps") + ": text \"play\" has no Vietnamese text"), std::string::npos) << output;
}

TEST(ShippedTexts, EverySetLoadsCleanlyWithTheRequiredLanguagesAndMatchingPlaceholders) {
  test::TestRuntime runtime;
  const auto folder = test::ContentDir() / "texts";
  // Comparing with an empty vector, rather than testing empty(), makes a failure print the
  // problems themselves.
  EXPECT_EQ(CheckTextSets(folder), std::vector<std::string>{});

  // Formats other code relies on.
  TextLocalizeStore store(folder);
  EXPECT_EQ(store.Get("play.levelCounter").GetText(Language::Vietnamese), "{0}/{1}");
  EXPECT_EQ(store.Get("tutorial.wellDone").GetText(Language::English), "Well done!");
}

}  // namespace
}  // namespace onestroke
