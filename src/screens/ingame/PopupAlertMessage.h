// A general message popup and the run-long store of its message.
#pragma once

#include <string>

#include "screens/popups/Popup.h"

namespace onestroke {

class TextLocalizeData;

namespace ui {
class Text;
}

// The message the alert popup shows; empty until set, kept for the run.
class AlertMessageStore {
 public:
  std::string message;
  void setMessage(const std::string& text) { message = text; }
  void setMessage(const TextLocalizeData& textLocalize);
};

class PopupAlertMessage : public ComponentOf<PopupAlertMessage, Popup> {
 public:
  AlertMessageStore* alertMessageStore = nullptr;
  ui::Text* contentText = nullptr;
  const TextLocalizeData* defaultText = nullptr;  // shown (and stored) while the store is empty

  void Open() override;
  // Opens with `textData`'s text; the store keeps its message.
  void OpenWith(const TextLocalizeData& textData);
  void UpdateMessage(const std::string& text);
  void UpdateMessage(const TextLocalizeData& textData);
};

}  // namespace onestroke
