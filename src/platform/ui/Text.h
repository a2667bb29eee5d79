// An interface text label: UTF-8 text laid out in the element's rectangle (wrapped, aligned). Text is
// drawn upright: the element's scale sizes it, its rotation does not turn it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"

namespace onestroke::ui {

class Text : public ComponentOf<Text, Graphic> {
 public:
  std::string text;
  float fontSize = 32;  // canvas units
  bool bold = false;
  Alignment alignment = Alignment::UpperLeft;
  bool wrap = true;     // break lines that are wider than the rectangle (else they overflow)

  // Labels do not catch pointers unless asked: text over the board must not hide it from touches.
  Text() { raycastTarget = false; }

  // The lines drawn at this pixel size within this width (words, then characters when a word alone
  // is too wide), with their widths; kept until the text, size, style or width change.
  struct Layout {
    std::vector<std::string> lines;
    std::vector<float> widths;  // pixels
    float lineHeight = 0;       // pixels
  };
  const Layout& LayoutFor(IRenderBackend& backend, float pixelSize, float maxWidthPixels);

  void Draw(const DrawContext& context) override;

 private:
  struct LayoutKey {
    std::string text;
    float pixelSize = 0;
    float maxWidth = 0;
    bool bold = false;
    bool wrap = false;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey _layoutKey;
  Layout _layout;
  bool _hasLayout = false;
};

}  // namespace onestroke::ui
