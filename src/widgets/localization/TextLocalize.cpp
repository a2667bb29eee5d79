// The label's reactions to activation and language changes.
#include "widgets/localization/TextLocalize.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "widgets/localization/CurrentLanguage.h"
#include "widgets/localization/UpperCaseText.h"

namespace onestroke {

// Keeps a label's text in step with the selected language. Activation subscribes and fills at
// once, and deactivation drops the subscription, so a change made in between shows only at the
// next activation.
void TextLocalize::OnEnable() {
  _languageChanged = CurrentLanguage::OnChangedLanguage().Connect([this](Language) { UpdateText(); });
  UpdateText();
}

void TextLocalize::OnDisable() { _languageChanged.Reset(); }

void TextLocalize::OnCloned(const CloneMap& map) { label = map.Remap(label); }

void TextLocalize::UpdateText() {
  if (data == nullptr) {
    Log::Error("TEXT_NULL: ", this);
    return;
  }
  // An asset without entries blanks the label instead of leaving its old text.
  std::string text = data->GetText(CurrentLanguage::SelectedLanguage()).value_or("");
  if (upperCaseText) text = UpperCaseText(text);
  if (label) label->text = text;
  actionSetText.Raise(text);
}

}  // namespace onestroke
