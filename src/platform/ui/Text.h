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
  // Above 0: a text that does not fit its rectangle (a line wider than it, wrapped lines taller, or a
  // word wider than a line) is drawn smaller, step by step down to this size (canvas units), so a long
  // translation stays inside. Without it, or at it, a word wider than a line is broken inside.
  float minFontSize = 0;
  // When set on an unwrapped label, the shrink is judged on this text instead of the label's own, so
  // labels that share a sample (tiles numbered 1 to 150: "Level 888") share one size.
  std::string fitSample;

  // Labels do not catch pointers unless asked: text over the board must not hide it from touches.
  Text() { raycastTarget = false; }

  // The lines drawn at this pixel size within this width (broken where LineBreakPieces allows, and
  // inside a word only when it alone is too wide), with their widths; kept until the text, size, style
  // or width change.
  struct Layout {
    std::vector<std::string> lines;
    std::vector<float> widths;  // pixels
    float lineHeight = 0;       // pixels
    bool brokeWord = false;     // a word was too wide for a line of its own
  };
  const Layout& LayoutFor(IRenderBackend& backend, float pixelSize, float maxWidthPixels);

  // The pixel size the text is drawn at in a `box` (pixels) for `pixelSize`: the same, or smaller as
  // `minFontSize` allows until it fits; kept until the text, sizes, style or box change.
  float FittedPixelSize(IRenderBackend& backend, float pixelSize, float minPixelSize, Vec2 box);

  void Draw(const DrawContext& context) override;
  // The last drawing did not fit the rectangle: a line wider than it, or lines taller (checks and tools).
  bool Overflowed() const { return _overflowed; }
  // The last drawing broke a word inside, even at the smallest size allowed (checks and tools).
  bool BrokeWord() const { return _brokeWord; }

 private:
  struct LayoutKey {
    std::string text;
    float pixelSize = 0;
    float maxWidth = 0;
    bool bold = false;
    bool wrap = false;
    bool operator==(const LayoutKey&) const = default;
  };
  float FitSize(IRenderBackend& backend, float pixelSize, float minPixelSize, Vec2 box);

  LayoutKey _layoutKey;
  bool _overflowed = false;
  bool _brokeWord = false;
  Layout _layout;
  bool _hasLayout = false;
  struct FitKey {
    LayoutKey layout;
    std::string sample;
    float minPixelSize = 0;
    Vec2 box;
    bool operator==(const FitKey&) const = default;
  };
  FitKey _fitKey;
  float _fittedPixelSize = 0;
  bool _hasFit = false;
};

}  // namespace onestroke::ui
