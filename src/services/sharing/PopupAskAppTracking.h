// The tracking-permission prompt: a message before the system's tracking question, naming the hints a
// player gets for allowing tracking when such a gift is set. The system's question exists only on iOS:
// on this platform nothing asks it (AskAppTracking starts nothing), so the prompt only tells.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"
#include "screens/popups/Popup.h"
#include "widgets/localization/TextLocalizeData.h"

namespace onestroke {

class PopupAskAppTracking : public ComponentOf<PopupAskAppTracking, Popup> {
 public:
  const TextLocalizeData* txtHelpAskTracking = nullptr;
  const TextLocalizeData* txtHelpAskTrackingBonusHint = nullptr;
  IValueRef<int>* bonusHintIfUserAllowAppTrackingIOS = nullptr;  // may be unset
  Event<const std::string&> descBonusHintIfAskTrackingEvent;    // the message, in the current language

  // Opens, then raises descBonusHintIfAskTrackingEvent with the bonus text when a gift above 0 is set,
  // else with the plain one.
  void Open() override;
};

}  // namespace onestroke
