// Text lookup with the language fallback chain.
#include "widgets/localization/TextLocalizeData.h"

#include "widgets/localization/CurrentLanguage.h"

namespace onestroke {

// Searches the whole list for the requested language before trying the default one, so list order
// matters only between entries of the same language and for the last resort, the first entry.
std::optional<std::string> TextLocalizeData::GetText(Language language) const {
  for (const Language wanted : {language, defaultLanguage})
    for (const auto& entry : data)
      if (entry.language == wanted) return entry.text;
  if (data.empty()) return std::nullopt;
  return data.front().text;
}

std::optional<std::string> TextLocalizeData::GetText() const { return GetText(CurrentLanguage::SelectedLanguage()); }

}  // namespace onestroke
