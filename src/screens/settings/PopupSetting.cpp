// The settings popup's language marks and the list of shipped languages.
#include "screens/settings/PopupSetting.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "widgets/common/SwitchView.h"
#include "widgets/localization/CurrentLanguage.h"

namespace onestroke {

// Works out which languages can be picked and keeps the mark on one of them. ShippedLanguages
// takes the choices from the text data, skipping empty texts and repeats. A click on a
// LanguageItemUI only stores its language; PopupSetting moves the marks when the change event
// arrives. Items and popup are connected between OnEnable and OnDisable.
std::vector<LanguageChoice> ShippedLanguages(const TextLocalizeData& names) {
  std::vector<LanguageChoice> shipped;
  for (const TextInLanguage& entry : names.data) {
    const bool known = std::any_of(shipped.begin(), shipped.end(),
                                   [&](const LanguageChoice& c) { return c.language == entry.language; });
    if (!known && !entry.text.empty()) shipped.push_back({entry.language, entry.text});
  }
  return shipped;
}

Language ShownLanguage(Language selected, const std::vector<LanguageChoice>& shipped) {
  const bool isShipped =
      std::any_of(shipped.begin(), shipped.end(), [&](const LanguageChoice& c) { return c.language == selected; });
  return isShipped ? selected : Language::English;
}

void LanguageItemUI::OnEnable() {
  if (button)
    _clicked = button->onClick.Connect([this] { CurrentLanguage::SetSelectedLanguage(language); });
}

void LanguageItemUI::OnDisable() { _clicked.Reset(); }

void LanguageItemUI::OnCloned(const CloneMap& map) {
  button = map.Remap(button);
  viewActive = map.Remap(viewActive);
}

Language PopupSetting::ShownLanguage() const {
  std::vector<LanguageChoice> offered;
  // The buttons themselves are the list to check against, with names left empty because only the
  // language is compared. With buttons for English and German and French selected, English is
  // marked.
  for (const LanguageItemUI* item : languageItems) offered.push_back({item->language, {}});
  return onestroke::ShownLanguage(CurrentLanguage::SelectedLanguage(), offered);
}

void PopupSetting::RefreshLanguageMarks() {
  const Language shown = ShownLanguage();
  for (LanguageItemUI* item : languageItems)
    if (item->viewActive) item->viewActive->SetActive(item->language == shown);
}

void PopupSetting::OnEnable() {
  Popup::OnEnable();
  _languageChanged = CurrentLanguage::OnChangedLanguage().Connect([this](Language) { RefreshLanguageMarks(); });
  // A change made while the popup was disabled was not heard, so the marks are brought up to date
  // here.
  RefreshLanguageMarks();
}

void PopupSetting::OnDisable() {
  Popup::OnDisable();
  _languageChanged.Reset();
}

}  // namespace onestroke
