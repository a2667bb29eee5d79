// A label's localisation: puts its text asset's text in the current language into the label.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "widgets/localization/TextLocalizeData.h"

namespace onestroke {

// Re-reads its text at every activation and on every language change while active.
class TextLocalize : public ILogContext {
 public:
  Event<const std::string&> actionSetText;  // puts the text into the label (scene-wired)
  const TextLocalizeData* data = nullptr;   // the label's text asset
  bool upperCaseText = false;

  void OnEnable();
  void OnDisable();
  std::string LogName() const override { return "TextLocalize"; }

 private:
  void UpdateText();
};

}  // namespace onestroke
