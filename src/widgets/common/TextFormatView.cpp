// Formatted labels.
#include "widgets/common/TextFormatView.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Entity.h"
#include "platform/ui/Text.h"

namespace onestroke {

std::string FillPlaceholders(std::string text, const std::vector<std::string>& inputs) {
  for (size_t i = 0; i < inputs.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    // The search resumes after the inserted text, so an input containing its own placeholder
    // cannot loop forever. A later index is still replaced inside it: "{0}" with inputs "{1}" and
    // "x" ends as "x".
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + inputs[i].size()))
      text.replace(at, placeholder.size(), inputs[i]);
  }
  return text;
}

void TextFormatView::SetString(const std::vector<std::string>& inputs) {
  _lastInputs = inputs;
  _hasInputs = true;
  Show(FillPlaceholders(format, inputs));
}

void TextFormatView::SetFormat(const std::string& newFormat) {
  format = newFormat;
  if (_hasInputs) SetString(_lastInputs);
}

void TextFormatView::Show(const std::string& text) {
  _shown = text;
  if (textView) textView->text = text;
}

}  // namespace onestroke
