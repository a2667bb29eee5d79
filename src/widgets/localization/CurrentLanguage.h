// The player's language: persisted by name, defaulting to the device's language, with a change event.
#pragma once

#include "platform/core/Event.h"
#include "widgets/localization/Language.h"

namespace onestroke {

class CurrentLanguage {
 public:
  static constexpr const char* kPrefKey = "CurrentLanguage";

  // Read from the preference store on every call: the stored name, else the device's language.
  static Language SelectedLanguage();
  // Stores the name and raises OnChangedLanguage, also when the language is the same.
  static void SetSelectedLanguage(Language language);
  static Event<Language>& OnChangedLanguage();

  // The device's system language (Unknown when the platform reports none the game knows).
  static Language DeviceLanguage();
};

// Handle through which scene events (language buttons) read and set the language.
class CurrentLanguageObject {
 public:
  void SetLanguage(Language language) { CurrentLanguage::SetSelectedLanguage(language); }
  Language GetSelectedLanguage() const { return CurrentLanguage::SelectedLanguage(); }
  void SetEnglish() { SetLanguage(Language::English); }
  void SetVietnamese() { SetLanguage(Language::Vietnamese); }
  void SetJapanese() { SetLanguage(Language::Japanese); }
};

}  // namespace onestroke
