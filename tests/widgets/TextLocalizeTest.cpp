// Text lookup with its fallback chain, upper case, and labels following the language.
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "support/TestSupport.h"
#include "widgets/localization/CurrentLanguage.h"
#include "widgets/localization/TextLocalize.h"
#include "widgets/localization/UpperCaseText.h"

namespace onestroke {
namespace {

// Tests three layers from the inside out: how TextLocalizeData picks a text for a language, how
// UpperCaseText changes UTF-8 text, and how a TextLocalize component passes the result on. Texts
// builds the data; Label builds an entity whose component reports through actionSetText. A label
// test then changes the language or the active state and reads shown, so control runs from
// CurrentLanguage through the component to the callback.
TextLocalizeData Texts(std::vector<TextInLanguage> entries, Language defaultLanguage = Language::English) {
  TextLocalizeData data;
  data.data = std::move(entries);
  data.defaultLanguage = defaultLanguage;
  return data;
}

TEST(TextLocalizeData, FallsBackToTheDefaultLanguageThenTheFirstEntry) {
  const auto full = Texts({{Language::Vietnamese, "Chơi"}, {Language::English, "Play"}, {Language::Japanese, "プレイ"}});
  const auto noJapanese = Texts({{Language::Vietnamese, "Chơi"}, {Language::English, "Play"}});
  const auto noDefault = Texts({{Language::Vietnamese, "Chơi"}, {Language::French, "Jouer"}});
  const auto frenchDefault = Texts({{Language::Vietnamese, "Chơi"}, {Language::French, "Jouer"}}, Language::French);
  // With a language listed twice, the earlier entry wins.
  const auto twice = Texts({{Language::English, "first"}, {Language::English, "second"}});
  const struct {
    const TextLocalizeData& data;
    Language asked;
    const char* expected;
  } cases[] = {
      {full, Language::Japanese, "プレイ"},     {noJapanese, Language::Japanese, "Play"},
      {noDefault, Language::Japanese, "Chơi"}, {frenchDefault, Language::Japanese, "Jouer"},
      {twice, Language::English, "first"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.data.GetText(c.asked), c.expected);
  // No entries at all gives nullopt, which stays distinct from an entry holding an empty text.
  EXPECT_EQ(TextLocalizeData{}.GetText(Language::English), std::nullopt);
}

TEST(UpperCaseText, CapitalisesAccentedLettersAndLeavesCaselessScripts) {
  const std::pair<const char*, const char*> cases[] = {
      {"chơi ngay", "CHƠI NGAY"},
      {"hoàn tác đường ưu tiên ỹ", "HOÀN TÁC ĐƯỜNG ƯU TIÊN Ỹ"},
      {"été über ñandú ÿ", "ÉTÉ ÜBER ÑANDÚ Ÿ"},
      {"łódź şçı", "ŁÓDŹ ŞÇI"},
      {"ǎǐǒǔǜ", "ǍǏǑǓǛ"},
      {"привет ґ", "ПРИВЕТ Ґ"},
      {"λογος", "ΛΟΓΟΣ"},
      {"遊び方 {0}/{1}", "遊び方 {0}/{1}"},
      {"straße", "STRAßE"},
      {"a\xff" "b\xc3", "A\xff" "B\xc3"},  // malformed bytes pass through
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(UpperCaseText(in), out) << in;
}

// A label: an entity with a TextLocalize whose text goes into `shown`.
struct Label {
  Entity entity{"label"};
  TextLocalize* localize = nullptr;
  // Tells a callback that never came from one that brought an empty text.
  std::string shown = "(unset)";

  // With active false the parent is off, so turning the child on at the end does not wake it until
  // the parent is activated. The callback captures this, so a Label must stay where it was built,
  // neither copied nor moved.
  explicit Label(const TextLocalizeData* data, bool upperCase = false, bool active = true) {
    entity.SetActive(active);
    auto* child = entity.CreateChild("text");
    child->SetActive(false);  // wired before it first wakes, as a scene would be
    localize = child->AddComponent<TextLocalize>();
    localize->data = data;
    localize->upperCaseText = upperCase;
    localize->actionSetText.Subscribe([this](const std::string& text) { shown = text; });
    child->SetActive(true);
  }
};

class TextLocalizeLabel : public ::testing::Test {
 protected:
  test::TestRuntime runtime;
  TextLocalizeData play = Texts({{Language::English, "Play now"}, {Language::Vietnamese, "Chơi ngay"},
                                 {Language::Japanese, "今すぐプレイ"}});
  // Holds Vietnamese too, and first: when Japanese is asked for, "Settings" can come only from the
  // default language, not from the first entry.
  TextLocalizeData englishOnly = Texts({{Language::Vietnamese, "Cài đặt"}, {Language::English, "Settings"}});
};

TEST_F(TextLocalizeLabel, ActiveLabelsFollowEveryLanguageChangeAtOnce) {
  Label full(&play), fallback(&englishOnly), upper(&play, true);
  EXPECT_EQ(full.shown, "Play now");  // device language of the stub is English
  CurrentLanguage::SetSelectedLanguage(Language::Japanese);
  EXPECT_EQ(full.shown, "今すぐプレイ");
  EXPECT_EQ(fallback.shown, "Settings");
  CurrentLanguage::SetSelectedLanguage(Language::Vietnamese);
  EXPECT_EQ(upper.shown, "CHƠI NGAY");
  EXPECT_EQ(fallback.shown, "Cài đặt");
}

TEST_F(TextLocalizeLabel, LabelActivatedAfterAChangeShowsTheNewLanguage) {
  Label label(&play, false, /*active=*/false);
  EXPECT_EQ(label.shown, "(unset)");
  CurrentLanguage::SetSelectedLanguage(Language::Vietnamese);
  EXPECT_EQ(label.shown, "(unset)");
  label.entity.SetActive(true);
  EXPECT_EQ(label.shown, "Chơi ngay");

  label.entity.SetActive(false);  // inactive labels stop listening
  CurrentLanguage::SetSelectedLanguage(Language::English);
  EXPECT_EQ(label.shown, "Chơi ngay");
  // Count 0 shows that the subscription itself is gone, not merely that the label ignored the
  // change.
  EXPECT_EQ(CurrentLanguage::OnChangedLanguage().Count(), 0u);
}

TEST_F(TextLocalizeLabel, MissingAssetLogsAndKeepsTheTextEmptyAssetGivesEmptyText) {
  LogCapture log;
  Label missing(nullptr);
  EXPECT_EQ(missing.shown, "(unset)");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "TEXT_NULL: ");
  EXPECT_NE(log.Lines()[0].context.find("text"), std::string::npos);  // names the label

  const TextLocalizeData empty;
  // GetText has no text to give here, yet the callback must still run with an empty string, even
  // with upper case on.
  Label blank(&empty, true);
  EXPECT_EQ(blank.shown, "");
}

}  // namespace
}  // namespace onestroke
