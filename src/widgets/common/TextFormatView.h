// A text label filled from a format with numbered placeholders "{0}", "{1}", ...
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace onestroke {

namespace ui {
class Text;
}

// Replaces each placeholder "{i}" in turn (on the text produced so far) by input i.
std::string FillPlaceholders(std::string text, const std::vector<std::string>& inputs);

class TextFormatView : public ComponentOf<TextFormatView> {
 public:
  std::string format;
  ui::Text* textView = nullptr;  // may be absent: the text is still formatted

  // Replaces each placeholder i in turn (on the text produced so far) by input i.
  void SetString(const std::vector<std::string>& inputs);
  void SetAString(const std::string& input) { SetString({input}); }
  // A new format, applied again to the last inputs when there were any.
  void SetFormat(const std::string& newFormat);
  const std::string& Shown() const { return _shown; }
  void OnCloned(const CloneMap& map) override { textView = map.Remap(textView); }

 private:
  void Show(const std::string& text);

  std::vector<std::string> _lastInputs;
  bool _hasInputs = false;
  std::string _shown;
};

}  // namespace onestroke
