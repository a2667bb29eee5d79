// The toast channel: a shared event through which anything can ask for a short message on screen.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "widgets/localization/TextLocalizeData.h"

namespace onestroke {

class ToastEvent {
 public:
  Event<const std::string&> EventShowToast;

  void InvokeEventShowToast(const std::string& message) { EventShowToast.Raise(message); }
  // The text of `data` in the selected language.
  void InvokeEventShowToast(const TextLocalizeData& data) { InvokeEventShowToast(data.GetText().value_or("")); }
};

}  // namespace onestroke
