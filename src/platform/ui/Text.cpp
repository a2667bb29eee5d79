// Line filling, fitting, alignment and drawing of interface labels.
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/Accessibility.h"
#include "platform/ui/LineBreak.h"

namespace onestroke::ui {
namespace {

class LineBreaker {
 public:
  LineBreaker(IRenderBackend& backend, const TextStyle& style, float maxWidth)
      : _backend(backend), _style(style), _maxWidth(maxWidth) {}

  // Greedy breaking of one paragraph at its break places (LineBreakPieces); a piece too wide for a
  // line of its own is broken between characters, the last resort.
  void Paragraph(std::string_view paragraph, std::vector<std::string>& out) {
    std::string line;  // may end in spaces, dropped where the line ends
    for (const std::string_view piece : LineBreakPieces(paragraph)) {
      std::string joined = line;
      joined += piece;
      if (Fits(joined)) {
        line = std::move(joined);
        continue;
      }
      if (!line.empty()) out.emplace_back(TrimTrailingSpaces(line));
      line = piece;
      if (!Fits(line)) line = BreakInside(piece, out);
    }
    out.emplace_back(TrimTrailingSpaces(line));
  }

  // A piece was broken inside (or a single character is wider than a line).
  bool BrokeInsidePiece() const { return _brokeInside; }

 private:
  bool Fits(std::string_view line) { return _backend.MeasureText(TrimTrailingSpaces(line), _style).width <= _maxWidth; }

  // Emits full lines of `piece`, character by character (at least one per line); returns the rest.
  std::string BreakInside(std::string_view piece, std::vector<std::string>& out) {
    _brokeInside = true;
    std::string line;
    for (const std::string_view character : CharacterPieces(TrimTrailingSpaces(piece))) {
      std::string next = line;
      next += character;
      if (!line.empty() && !Fits(next)) {
        out.push_back(std::move(line));
        line = character;
      } else {
        line = std::move(next);
      }
    }
    return line;
  }

  IRenderBackend& _backend;
  TextStyle _style;
  float _maxWidth;
  bool _brokeInside = false;
};

// The largest size from `from` down to `floor` at which `text` takes at most `width` on one line, if
// any. Widths grow almost in proportion to the size (hinting aside), so the first guess is close and a
// few small steps settle it.
std::optional<float> LargestOneLineSize(IRenderBackend& backend, const std::string& text, bool bold, float from,
                                        float floor, float width) {
  const auto widthAt = [&](float size) { return backend.MeasureText(text, {size, bold, Color::White()}).width; };
  const float full = widthAt(from);
  if (full <= width) return from;
  for (float size = std::min(from, from * width / full); size >= floor; size *= 0.98f)
    if (widthAt(size) <= width) return size;
  if (widthAt(floor) <= width) return floor;
  return std::nullopt;
}

}  // namespace

const Text::Layout& Text::LayoutFor(IRenderBackend& backend, float pixelSize, float maxWidthPixels) {
  LayoutKey key{text, pixelSize, maxWidthPixels, bold, wrap};
  if (_hasLayout && key == _layoutKey) return _layout;
  const TextStyle style{pixelSize, bold, Color::White()};
  _layout = {};
  LineBreaker breaker(backend, style, wrap ? maxWidthPixels : std::numeric_limits<float>::infinity());
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    const std::string_view paragraph = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
    breaker.Paragraph(paragraph, _layout.lines);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  _layout.brokeWord = breaker.BrokeInsidePiece();
  for (const std::string& line : _layout.lines) {
    const TextMetrics m = backend.MeasureText(line.empty() ? " " : line, style);
    _layout.widths.push_back(line.empty() ? 0 : m.width);
    _layout.lineHeight = std::max(_layout.lineHeight, m.height);
  }
  _layoutKey = std::move(key);
  _hasLayout = true;
  return _layout;
}

float Text::FittedPixelSize(IRenderBackend& backend, float pixelSize, float minPixelSize, Vec2 box) {
  FitKey key{{text, pixelSize, box.x, bold, wrap}, fitSample, minPixelSize, box};
  if (_hasFit && key == _fitKey) return _fittedPixelSize;
  _fitKey = std::move(key);
  _fittedPixelSize = FitSize(backend, pixelSize, minPixelSize, box);
  _hasFit = true;
  return _fittedPixelSize;
}

float Text::FitSize(IRenderBackend& backend, float pixelSize, float minPixelSize, Vec2 box) {
  constexpr float kStep = 0.92f;  // each try a little smaller, so the text stays as large as it can
  // Wrapped, a text a little too wide for one line stays on it, drawn a little smaller; one that would
  // need less than this share of its size takes more lines instead, where they fit.
  constexpr float kOneLineShare = 0.85f;
  if (!wrap && !fitSample.empty()) {
    float size = pixelSize;
    while (size > minPixelSize && backend.MeasureText(fitSample, {size, bold, Color::White()}).width > box.x)
      size = std::max(minPixelSize, size * kStep);
    return size;
  }
  if (wrap && text.find('\n') == std::string::npos) {
    const auto oneLine =
        LargestOneLineSize(backend, text, bold, pixelSize, std::max(minPixelSize, pixelSize * kOneLineShare), box.x);
    if (oneLine && backend.MeasureText(text, {*oneLine, bold, Color::White()}).height <= box.y) return *oneLine;
  }
  float size = pixelSize;
  for (;;) {
    const Layout& layout = LayoutFor(backend, size, box.x);
    const float widest = layout.widths.empty() ? 0 : *std::max_element(layout.widths.begin(), layout.widths.end());
    // Wrapped, the lines must fit the height without breaking a word: a word too wide shrinks the text.
    const bool fits = wrap ? layout.lineHeight * static_cast<float>(layout.lines.size()) <= box.y && !layout.brokeWord
                           : widest <= box.x;
    if (fits || size <= minPixelSize) return size;
    size = std::max(minPixelSize, size * kStep);
  }
}

void Text::Draw(const DrawContext& context) {
  _overflowed = _brokeWord = false;
  RectTransform* rt = RectOf(entity());
  if (!rt || text.empty()) return;
  const Color c = DrawColor(context);
  if (c.a <= 0) return;
  const float scale = std::fabs(rt->transform().WorldScale().y);
  // The player's text size: a label grows where its box has room, and never gets smaller than its own
  // size for it (nor than its smallest, where it has one).
  const float readerScale = std::max(1.f, CurrentAccessibility().textScale);
  float pixelSize = fontSize * scale * readerScale;
  if (pixelSize < 1) return;
  const Rect box = rt->WorldRect();  // screen pixels, y up
  const float smallest = minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize;
  if (smallest * scale < pixelSize)
    pixelSize = FittedPixelSize(context.backend, pixelSize, smallest * scale, {box.width, box.height});
  if (readerScale > 1) {  // one line grown no taller than its box
    const Layout& grown = LayoutFor(context.backend, pixelSize, box.width);
    if (grown.lines.size() <= 1 && grown.lineHeight > box.height && grown.lineHeight > 0)
      pixelSize = std::max(fontSize * scale, pixelSize * box.height / grown.lineHeight);
  }
  const Layout& layout = LayoutFor(context.backend, pixelSize, box.width);
  const float blockHeight = layout.lineHeight * static_cast<float>(layout.lines.size());
  const float widest = layout.widths.empty() ? 0 : *std::max_element(layout.widths.begin(), layout.widths.end());
  constexpr float kSlackPixels = 1;
  _overflowed = widest > box.width + kSlackPixels || blockHeight > box.height + kSlackPixels;
  _brokeWord = layout.brokeWord;
  // Top of the block, in the backend's y-down pixels.
  float top = context.ToPixels({0, box.y + box.height}).y + (box.height - blockHeight) * VerticalShare(alignment);
  const TextStyle style{pixelSize, bold, c};
  for (size_t i = 0; i < layout.lines.size(); ++i, top += layout.lineHeight) {
    if (layout.lines[i].empty()) continue;
    const float left = box.x + (box.width - layout.widths[i]) * HorizontalShare(alignment);
    context.backend.DrawText(layout.lines[i], style, {std::round(left), std::round(top)});
  }
}

}  // namespace onestroke::ui
