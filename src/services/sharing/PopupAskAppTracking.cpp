// The tracking-permission prompt's message.
#include "services/sharing/PopupAskAppTracking.h"

#include "platform/core/Entity.h"

namespace onestroke {

// Raises the prompt's message once the base class has opened it; a bonus that is unset or 0
// selects the plain text, and an unset text gives an empty message.
void PopupAskAppTracking::Open() {
  Popup::Open();
  const bool bonus = bonusHintIfUserAllowAppTrackingIOS && bonusHintIfUserAllowAppTrackingIOS->Value() > 0;
  const TextLocalizeData* text = bonus ? txtHelpAskTrackingBonusHint : txtHelpAskTracking;
  descBonusHintIfAskTrackingEvent.Raise(text ? text->GetText().value_or("") : std::string());
}

}  // namespace onestroke
