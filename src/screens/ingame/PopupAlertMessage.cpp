// The message popup.
#include "screens/ingame/PopupAlertMessage.h"

#include "platform/core/Check.h"
#include "platform/ui/Text.h"
#include "widgets/localization/TextLocalizeData.h"

namespace onestroke {

// Fills the message popup from the run-long store or from a text given for one opening. Open puts
// the default into an empty store before showing it, while OpenWith bypasses the store. A
// localized text without a value is shown as empty.
void AlertMessageStore::setMessage(const TextLocalizeData& textLocalize) {
  message = textLocalize.GetText().value_or("");
}

void PopupAlertMessage::Open() {
  Popup::Open();
  ONESTROKE_CHECK(alertMessageStore);
  // A default that has text stays stored, so later openings repeat it until setMessage replaces
  // it.
  if (alertMessageStore->message.empty() && defaultText) alertMessageStore->setMessage(*defaultText);
  UpdateMessage(alertMessageStore->message);
}

void PopupAlertMessage::OpenWith(const TextLocalizeData& textData) {
  Popup::Open();
  UpdateMessage(textData);
}

void PopupAlertMessage::UpdateMessage(const std::string& text) {
  ONESTROKE_CHECK(contentText);
  contentText->text = text;
}

void PopupAlertMessage::UpdateMessage(const TextLocalizeData& textData) { UpdateMessage(textData.GetText().value_or("")); }

}  // namespace onestroke
