// The system-language enumeration; the names are what is persisted.
#pragma once

#include <optional>
#include <string_view>

namespace onestroke {

enum class Language : int {
  Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English = 10, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian = 20, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian = 30, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified = 40, ChineseTraditional, Unknown,
};

inline constexpr int kLanguageCount = 43;

std::string_view LanguageName(Language language);
// Exact name as in the enumeration only.
std::optional<Language> LanguageByName(std::string_view name);
// Exact name as in the enumeration, or a value written as decimal digits (in range).
std::optional<Language> ParseLanguage(std::string_view text);
// A system locale such as "fr_FR", "pt-BR", "zh_Hant_TW" or "de_DE.UTF-8" as a language; Unknown when
// the language is not one of the enumeration (or the locale is empty). Chinese locales give
// ChineseSimplified or ChineseTraditional, never the plain Chinese value.
Language LanguageFromLocale(std::string_view locale);

}  // namespace onestroke
