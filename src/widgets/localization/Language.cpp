// Language names, their parsing and the mapping of system locales to languages.
#include "widgets/localization/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace onestroke {
namespace {

// Converts between languages, their stored names and system locales. The name table is indexed by
// the enumeration's value, so both must keep the same order, with "Unknown" last as the fallback.
// Stored text goes through ParseLanguage, which tries the names first and decimal values second.
// Locales go through LanguageFromLocale, which cuts them into a language code and remaining tags,
// and hands Chinese to ChineseVariant while other codes are looked up in a table.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German",
    "Greek", "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean",
    "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Unknown",
};

// Several codes may lead to one language, as "no", "nb" and "nn" do, so the table cannot be read
// backwards to get a single code.
struct LocaleLanguage {
  std::string_view code;  // ISO 639 language part of a locale, lower case
  Language language;
};

// Chinese is resolved apart (script and region decide); old codes "iw" and "in" are still sent by some systems.
constexpr LocaleLanguage kLocaleLanguages[] = {
    {"af", Language::Afrikaans}, {"ar", Language::Arabic},      {"eu", Language::Basque},
    {"be", Language::Belarusian}, {"bg", Language::Bulgarian},  {"ca", Language::Catalan},
    {"cs", Language::Czech},     {"da", Language::Danish},      {"nl", Language::Dutch},
    {"en", Language::English},   {"et", Language::Estonian},    {"fo", Language::Faroese},
    {"fi", Language::Finnish},   {"fr", Language::French},      {"de", Language::German},
    {"el", Language::Greek},     {"he", Language::Hebrew},      {"iw", Language::Hebrew},
    {"hu", Language::Hungarian}, {"is", Language::Icelandic},   {"id", Language::Indonesian},
    {"in", Language::Indonesian}, {"it", Language::Italian},    {"ja", Language::Japanese},
    {"ko", Language::Korean},    {"lv", Language::Latvian},     {"lt", Language::Lithuanian},
    {"no", Language::Norwegian}, {"nb", Language::Norwegian},   {"nn", Language::Norwegian},
    {"pl", Language::Polish},    {"pt", Language::Portuguese},  {"ro", Language::Romanian},
    {"ru", Language::Russian},   {"sh", Language::SerboCroatian}, {"sr", Language::SerboCroatian},
    {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian}, {"sk", Language::Slovak},
    {"sl", Language::Slovenian}, {"es", Language::Spanish},     {"sv", Language::Swedish},
    {"th", Language::Thai},      {"tr", Language::Turkish},     {"uk", Language::Ukrainian},
    {"vi", Language::Vietnamese},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char above 127 can become.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A script subtag decides first, then the region; like the locale data's defaults, Chinese without
// either (or with another region) is written in Simplified characters.
Language ChineseVariant(std::string_view rest) {
  bool simplifiedScript = false, traditional = false;
  const std::string tags = Lower(rest);
  // Walks the tags between underscores. Empty text makes one pass with an empty tag, and the step
  // past the separator ends the loop after the last tag.
  for (size_t start = 0; start <= tags.size();) {
    const size_t end = std::min(tags.find('_', start), tags.size());
    const std::string_view tag = std::string_view(tags).substr(start, end - start);
    simplifiedScript |= tag == "hans";
    traditional |= tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo";
    start = end + 1;
  }
  // The flags are judged only after all tags are read, so their order does not matter: "Hans_HK"
  // sets both and gives Simplified, while "HK" alone gives Traditional.
  return traditional && !simplifiedScript ? Language::ChineseTraditional : Language::ChineseSimplified;
}

}  // namespace

std::string_view LanguageName(Language language) {
  const auto index = static_cast<int>(language);
  // A value outside the enumeration, for example one cast from an integer, gets the name "Unknown"
  // instead of reading past the table.
  return index >= 0 && index < kLanguageCount ? kNames[static_cast<size_t>(index)] : kNames.back();
}

std::optional<Language> LanguageByName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Language>(i);
  return std::nullopt;
}

std::optional<Language> ParseLanguage(std::string_view text) {
  if (const auto byName = LanguageByName(text)) return byName;
  // from_chars would accept a minus sign, so anything but digits is turned away first; this keeps
  // the value from being negative.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "10" gives English and "42" Unknown, while "43" is past the end. A number too large for an int
  // is reported through the error code and gives no language either.
  if (error != std::errc() || end != text.data() + text.size() || value >= kLanguageCount) return std::nullopt;
  return static_cast<Language>(value);
}

Language LanguageFromLocale(std::string_view locale) {
  // POSIX forms carry an encoding and a modifier ("de_DE.UTF-8@euro"); BCP 47 forms use '-'.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string normal(locale);
  // One separator is left for both forms: "pt-BR" becomes "pt_BR", then code "pt" and rest "BR".
  // ChineseVariant relies on this, as it splits at underscores only.
  std::replace(normal.begin(), normal.end(), '-', '_');
  const size_t split = normal.find('_');
  const std::string code = Lower(std::string_view(normal).substr(0, split));
  // Without a separator the rest is empty, so plain "zh" reaches ChineseVariant with no tags and
  // gives Simplified.
  const std::string_view rest = split == std::string::npos ? std::string_view() : std::string_view(normal).substr(split + 1);
  if (code == "zh") return ChineseVariant(rest);
  // Whole codes are compared, so a three-letter code such as "fil" is not taken for "fi". An empty
  // locale leaves an empty code, which matches no entry.
  for (const auto& entry : kLocaleLanguages)
    if (entry.code == code) return entry.language;
  return Language::Unknown;
}

}  // namespace onestroke
