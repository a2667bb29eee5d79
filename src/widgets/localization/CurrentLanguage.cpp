// The selected language read from and written to the preference store.
#include "widgets/localization/CurrentLanguage.h"

#include <string>

#include "platform/core/Runtime.h"

namespace onestroke {

// Keeps the language choice as a name in the preference store and announces each write to
// subscribers.
Language CurrentLanguage::DeviceLanguage() { return LanguageFromLocale(Runtime::Device().SystemLocale()); }

Language CurrentLanguage::SelectedLanguage() {
  const Language device = DeviceLanguage();
  const std::string stored = Runtime::Prefs().GetString(kPrefKey, std::string(LanguageName(device)));
  // Text that does not parse falls back to the device's language.
  return ParseLanguage(stored).value_or(device);
}

void CurrentLanguage::SetSelectedLanguage(Language language) {
  Runtime::Prefs().SetString(kPrefKey, std::string(LanguageName(language)));
  // Raised after storing, so listeners calling SelectedLanguage get the new value.
  OnChangedLanguage().Raise(language);
}

Event<Language>& CurrentLanguage::OnChangedLanguage() {
  static Event<Language> event;
  return event;
}

}  // namespace onestroke
