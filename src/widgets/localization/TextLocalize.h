// A label's localisation: puts its text asset's text in the current language into the label.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "widgets/localization/TextLocalizeData.h"

namespace onestroke {

namespace ui {
class Text;
}  // namespace ui

// Re-reads its text at every activation and on every language change while active.
class TextLocalize : public ComponentOf<TextLocalize> {
 public:
  Event<const std::string&> actionSetText;  // puts the text into the label (scene-wired)
  const TextLocalizeData* data = nullptr;   // the label's text asset
  bool upperCaseText = false;
  ui::Text* label = nullptr;                // filled directly too, when set (a copy fills its own label)

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void UpdateText();
  Subscription _languageChanged;
};

}  // namespace onestroke
