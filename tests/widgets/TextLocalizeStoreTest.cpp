// Text set files: lookup by key, bad files and keys, and the shipped texts themselves.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "platform/core/Log.h"
#include "support/TestSupport.h"
#include "widgets/localization/CurrentLanguage.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {
namespace {

class TextSetFiles : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  std::string FileName(const std::string& set) const { return (dir.path() / (set + ".json")).string(); }

  test::TestRuntime runtime;
  test::TempDir dir;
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
  EXPECT_EQ(store.Get("menu.play").data.front().language, Language::Vietnamese);
  EXPECT_EQ(store.Get("menu.quit").GetText(Language::English), "Thoát");  // first entry
  EXPECT_EQ(&store.Get("menu.play"), &store.Get("menu.play"));
  EXPECT_EQ(store.Set("menu").size(), 2u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextSetFiles, BadFilesAndKeysLogOnceNamingTheFileAndFallBackToTheKey) {
  Write("broken.json", R"({"play": {"English": "Play")");
  Write("list.json", R"(["Play"])");
  Write("menu.json", R"({"play": {"English": "Play"}})");
  const struct {
    const char* key;
    std::string expectedLine;
  } cases[] = {
      {"missing.play", "Text file " + FileName("missing") + ": cannot be read"},
      {"broken.play", "Text file " + FileName("broken") + ": not valid JSON ("},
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

// {0}, {1}, ... placeholders of a text.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

TEST(ShippedTexts, EverySetLoadsCleanlyWithTheRequiredLanguagesAndMatchingPlaceholders) {
  test::TestRuntime runtime;
  const auto folder = test::ContentDir() / "texts";
  TextLocalizeStore store(folder);
  LogCapture log;
  int sets = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    ++sets;
    const auto& texts = store.Set(file.path().stem().string());
    EXPECT_FALSE(texts.empty()) << file.path();
    for (const auto& [name, data] : texts) {
      const auto english = data.GetText(Language::English);
      ASSERT_TRUE(english) << name;
      for (const Language language : {Language::English, Language::Vietnamese, Language::Japanese}) {
        const auto it = std::find_if(data.data.begin(), data.data.end(),
                                     [&](const TextInLanguage& t) { return t.language == language; });
        ASSERT_NE(it, data.data.end()) << file.path().filename() << " " << name << " lacks " << LanguageName(language);
        EXPECT_FALSE(it->text.empty()) << name;
        EXPECT_EQ(Placeholders(it->text), Placeholders(*english)) << name << " in " << LanguageName(language);
      }
    }
  }
  EXPECT_GT(sets, 0);
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;

  // Formats other code relies on.
  EXPECT_EQ(store.Get("play.levelCounter").GetText(Language::Vietnamese), "{0}/{1}");
  EXPECT_EQ(store.Get("tutorial.wellDone").GetText(Language::English), "Well done!");
}

}  // namespace
}  // namespace onestroke
