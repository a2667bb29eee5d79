// One localisable text: a text per language with a fallback language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "widgets/localization/Language.h"

namespace onestroke {

struct TextInLanguage {
  Language language = Language::English;
  std::string text;
};

class TextLocalizeData {
 public:
  std::vector<TextInLanguage> data;
  Language defaultLanguage = Language::English;

  // The requested language's text, else the default language's, else the first entry's, else none.
  std::optional<std::string> GetText(Language language) const;
  // In the player's current language.
  std::optional<std::string> GetText() const;
};

}  // namespace onestroke
