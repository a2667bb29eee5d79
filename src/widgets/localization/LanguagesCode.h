// Two-letter language codes (ISO 639-1) with their English names, and the code of a language.
#pragma once

#include <span>
#include <string_view>

#include "widgets/localization/Language.h"

namespace onestroke {

struct LanguageCodeEntry {
  std::string_view code;
  std::string_view englishName;
};

class LanguagesCode {
 public:
  static constexpr int kEntryCount = 182;

  // Every code in table order (mostly that of the English names).
  static std::span<const LanguageCodeEntry> Store();
  // The code of the first entry whose English name contains the language's name (case-sensitive);
  // "en" with an error line when none does.
  static std::string_view GetCode(Language language);
};

}  // namespace onestroke
