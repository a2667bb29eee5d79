// Language names and parsing, device locales, the selected language and the language codes.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Log.h"
#include "support/TestSupport.h"
#include "widgets/localization/CurrentLanguage.h"
#include "widgets/localization/LanguagesCode.h"

namespace onestroke {
namespace {

// Checks the Language enumeration and two services built on it: the selected language and the
// table of two-letter codes. Free functions turn names, digit strings and device locales into
// enumeration values. CurrentLanguage joins them: it parses the stored preference and falls back
// to the device's locale when there is none or it doesn't parse. LanguagesCode goes the other way,
// from a value to its code, and answers "en" with a logged error where it has none. Tests that
// need preferences or a device create their own TestRuntime.
TEST(Language, NamesRoundTripAndDigitsParseOnlyInRange) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    EXPECT_EQ(ParseLanguage(LanguageName(language)), language) << LanguageName(language);
  }
  EXPECT_EQ(LanguageName(Language::Japanese), "Japanese");
  // Digits are read as the enumeration's number, so a preference may hold 22 in place of the name.
  EXPECT_EQ(ParseLanguage("22"), Language::Japanese);
  // Leading zeros are accepted. 42 is Unknown and the last number allowed; 43 is refused below.
  EXPECT_EQ(ParseLanguage("042"), Language::Unknown);
  // Names must match exactly, in case and without spaces; signs and trailing letters are refused,
  // and a number too big for an int must fail, not wrap into range.
  for (const char* bad : {"", "japanese", " Japanese", "43", "-1", "2x", "99999999999"})
    EXPECT_EQ(ParseLanguage(bad), std::nullopt) << bad;
  // LanguageByName takes names alone, so digits that ParseLanguage accepts give nothing here.
  EXPECT_EQ(LanguageByName("22"), std::nullopt);
}

TEST(Language, SystemLocalesMapToTheEnumeration) {
  // Case, the choice of '-' or '_', and anything after '.' or '@' make no difference. For Chinese
  // the script outranks the region: zh_HK is Traditional but zh-Hans-HK is Simplified, and a bare
  // zh is Simplified. iw is the older code for Hebrew.
  const std::pair<const char*, Language> cases[] = {
      {"fr_FR", Language::French},          {"fr", Language::French},
      {"pt-BR", Language::Portuguese},      {"de_DE.UTF-8", Language::German},
      {"ca_ES@valencia", Language::Catalan}, {"EN_us", Language::English},
      {"vi_VN", Language::Vietnamese},      {"ja_JP", Language::Japanese},
      {"zh_CN", Language::ChineseSimplified}, {"zh_Hans", Language::ChineseSimplified},
      {"zh-Hans-HK", Language::ChineseSimplified}, {"zh_SG", Language::ChineseSimplified},
      {"zh_TW", Language::ChineseTraditional}, {"zh_Hant", Language::ChineseTraditional},
      {"zh_HK", Language::ChineseTraditional}, {"zh", Language::ChineseSimplified},
      {"nb_NO", Language::Norwegian},       {"iw_IL", Language::Hebrew},
      {"sr_RS", Language::SerboCroatian},   {"sl_SI", Language::Slovenian},
      {"xx_YY", Language::Unknown},         {"C", Language::Unknown},
      {"", Language::Unknown},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

TEST(CurrentLanguage, FirstRunFollowsTheDeviceWithoutStoringAnything) {
  test::TestRuntime runtime;
  runtime.device().locale = "fr_FR";
  EXPECT_EQ(CurrentLanguage::SelectedLanguage(), Language::French);
  // Reading must not write: a stored French would outrank the device and hide the locale change
  // below.
  EXPECT_FALSE(runtime.prefs().HasKey("CurrentLanguage"));
  runtime.device().locale = "ja_JP";  // read on every use, not cached
  EXPECT_EQ(CurrentLanguage::SelectedLanguage(), Language::Japanese);
}

TEST(CurrentLanguage, SettingStoresTheNameAndRaisesEveryTime) {
  test::TestRuntime runtime;
  std::vector<Language> raised;
  // The connection lasts as long as this Subscription, so it is held in a variable until Reset.
  Subscription heard = CurrentLanguage::OnChangedLanguage().Connect([&](Language l) { raised.push_back(l); });
  CurrentLanguageObject handle;
  handle.SetJapanese();
  handle.SetJapanese();
  heard.Reset();

  // The name is stored, not the number 22.
  EXPECT_EQ(runtime.prefs().GetString("CurrentLanguage"), "Japanese");
  EXPECT_EQ(handle.GetSelectedLanguage(), Language::Japanese);
  // The second call changes nothing in the stored value, yet listeners are told again.
  EXPECT_EQ(raised, (std::vector<Language>{Language::Japanese, Language::Japanese}));
  handle.SetVietnamese();
  EXPECT_EQ(runtime.prefs().GetString("CurrentLanguage"), "Vietnamese");
}

TEST(CurrentLanguage, StoredTextThatDoesNotParseFallsBackToTheDeviceSilently) {
  test::TestRuntime runtime;
  runtime.device().locale = "de_AT";
  LogCapture log;
  // Neither a name nor digits, so the device's de_AT decides.
  runtime.prefs().SetString("CurrentLanguage", "Klingon");
  EXPECT_EQ(CurrentLanguage::SelectedLanguage(), Language::German);
  // Digits do parse: 39 is Vietnamese, and the stored choice wins over the German device.
  runtime.prefs().SetString("CurrentLanguage", "39");
  EXPECT_EQ(CurrentLanguage::SelectedLanguage(), Language::Vietnamese);
  // Covers both reads above: neither the fallback nor the digit form leaves a line in the log.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(LanguagesCode, StoreHoldsEveryCodeOnceFromAbToZa) {
  const auto store = LanguagesCode::Store();
  ASSERT_EQ(store.size(), 182u);
  EXPECT_EQ(store.front().code, "ab");
  EXPECT_EQ(store.front().englishName, "Abkhaz");
  EXPECT_EQ(store.back().code, "za");
  EXPECT_EQ(store.back().englishName, "Zhuang, Chuang");
  std::set<std::string_view> codes;
  for (const auto& entry : store) {
    EXPECT_EQ(entry.code.size(), 2u);
    codes.insert(entry.code);
  }
  // The set drops repeats, so equal sizes prove that no code occurs twice.
  EXPECT_EQ(codes.size(), store.size());
}

TEST(LanguagesCode, EveryLanguageResolvesAsTheTableSays) {
  // Chinese itself has a code, while its Simplified and Traditional forms are among the missing
  // ones below. Norwegian resolves to nb, not no.
  const std::pair<Language, const char*> found[] = {
      {Language::Afrikaans, "af"}, {Language::Arabic, "ar"},     {Language::Basque, "eu"},
      {Language::Belarusian, "be"}, {Language::Bulgarian, "bg"}, {Language::Catalan, "ca"},
      {Language::Chinese, "zh"},   {Language::Czech, "cs"},      {Language::Danish, "da"},
      {Language::Dutch, "nl"},     {Language::English, "en"},    {Language::Estonian, "et"},
      {Language::Faroese, "fo"},   {Language::Finnish, "fi"},    {Language::French, "fr"},
      {Language::German, "de"},    {Language::Greek, "el"},      {Language::Hebrew, "he"},
      {Language::Hungarian, "hu"}, {Language::Icelandic, "is"},  {Language::Indonesian, "id"},
      {Language::Italian, "it"},   {Language::Japanese, "ja"},   {Language::Korean, "ko"},
      {Language::Latvian, "lv"},   {Language::Lithuanian, "lt"}, {Language::Norwegian, "nb"},
      {Language::Polish, "pl"},    {Language::Portuguese, "pt"}, {Language::Romanian, "ro"},
      {Language::Russian, "ru"},   {Language::Slovak, "sk"},     {Language::Spanish, "es"},
      {Language::Swedish, "sv"},   {Language::Thai, "th"},       {Language::Turkish, "tr"},
      {Language::Ukrainian, "uk"}, {Language::Vietnamese, "vi"},
  };
  LogCapture log;
  for (const auto& [language, code] : found) EXPECT_EQ(LanguagesCode::GetCode(language), code) << LanguageName(language);
  // English and the fallback both give "en", so only an empty log shows that English was really
  // found in the table.
  EXPECT_TRUE(log.Lines().empty());

  for (const Language missing : {Language::SerboCroatian, Language::Slovenian, Language::ChineseSimplified,
                                 Language::ChineseTraditional, Language::Unknown}) {
    // Cleared for each language, so that the count of one below means one error per lookup.
    log.Clear();
    EXPECT_EQ(LanguagesCode::GetCode(missing), "en");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    // The two spaces after "Of" belong to the expected message.
    EXPECT_EQ(log.Lines()[0].text, "Cannot Find Language Code Of  " + std::string(LanguageName(missing)));
  }
}

}  // namespace
}  // namespace onestroke
