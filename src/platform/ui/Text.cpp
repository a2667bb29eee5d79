// Line breaking, alignment and drawing of interface labels.
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace onestroke::ui {
namespace {

// Byte length of the UTF-8 sequence that starts with `lead` (1 for stray continuation bytes).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

class LineBreaker {
 public:
  LineBreaker(IRenderBackend& backend, const TextStyle& style, float maxWidth)
      : _backend(backend), _style(style), _maxWidth(maxWidth) {}

  bool Fits(const std::string& s) { return _backend.MeasureText(s, _style).width <= _maxWidth; }

  // Greedy breaking of one paragraph: whole words while they fit, characters for a word that does
  // not fit on a line of its own (scripts written without spaces end up here too).
  void Paragraph(std::string_view paragraph, std::vector<std::string>& out) {
    std::string line;
    size_t pos = 0;
    while (pos <= paragraph.size()) {
      size_t end = paragraph.find(' ', pos);
      if (end == std::string_view::npos) end = paragraph.size();
      const std::string word(paragraph.substr(pos, end - pos));
      pos = end + 1;
      const std::string joined = line.empty() ? word : line + " " + word;
      if (Fits(joined)) {
        line = joined;
        continue;
      }
      if (!line.empty()) out.push_back(line);
      line.clear();
      if (Fits(word)) {
        line = word;
        continue;
      }
      line = BreakWord(word, out);
    }
    out.push_back(line);
  }

 private:
  // Emits full lines of `word`, character by character (at least one per line); returns the rest.
  std::string BreakWord(const std::string& word, std::vector<std::string>& out) {
    std::string line;
    for (size_t i = 0; i < word.size();) {
      const size_t n = std::min(SequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
      const std::string next = line + word.substr(i, n);
      if (!line.empty() && !Fits(next)) {
        out.push_back(line);
        line = word.substr(i, n);
      } else {
        line = next;
      }
      i += n;
    }
    return line;
  }

  IRenderBackend& _backend;
  TextStyle _style;
  float _maxWidth;
};

// The width of the widest word at this style (words end at spaces and line ends).
float WidestWord(IRenderBackend& backend, const std::string& text, const TextStyle& style) {
  float widest = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(' ', start), text.find('\n', start));
    const size_t stop = end == std::string::npos ? text.size() : end;
    if (stop > start) widest = std::max(widest, backend.MeasureText(std::string_view(text).substr(start, stop - start), style).width);
    start = stop + 1;
  }
  return widest;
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
  // Wrapped, a text a little too wide for one line stays on it, drawn somewhat smaller, before it takes two.
  constexpr float kOneLineShare = 0.8f;
  if (!wrap && !fitSample.empty()) {
    float size = pixelSize;
    while (size > minPixelSize && backend.MeasureText(fitSample, {size, bold, Color::White()}).width > box.x)
      size = std::max(minPixelSize, size * kStep);
    return size;
  }
  if (wrap && text.find('\n') == std::string::npos)
    for (float size = pixelSize; size >= std::max(minPixelSize, pixelSize * kOneLineShare); size *= kStep)
      if (backend.MeasureText(text, {size, bold, Color::White()}).width <= box.x) return size;
  float size = pixelSize;
  for (;;) {
    const Layout& layout = LayoutFor(backend, size, box.x);
    const float widest = layout.widths.empty() ? 0 : *std::max_element(layout.widths.begin(), layout.widths.end());
    // Wrapped, the lines must fit the height without breaking a word (where the text has spaces).
    const bool fits = wrap ? layout.lineHeight * static_cast<float>(layout.lines.size()) <= box.y &&
                                 WidestWord(backend, text, {size, bold, Color::White()}) <= box.x
                           : widest <= box.x;
    if (fits || size <= minPixelSize) return size;
    size = std::max(minPixelSize, size * kStep);
  }
}

void Text::Draw(const DrawContext& context) {
  RectTransform* rt = RectOf(entity());
  if (!rt || text.empty()) return;
  const Color c = DrawColor(context);
  if (c.a <= 0) return;
  const float scale = std::fabs(rt->transform().WorldScale().y);
  float pixelSize = fontSize * scale;
  if (pixelSize < 1) return;
  const Rect box = rt->WorldRect();  // screen pixels, y up
  if (minFontSize > 0 && minFontSize < fontSize)
    pixelSize = FittedPixelSize(context.backend, pixelSize, minFontSize * scale, {box.width, box.height});
  const Layout& layout = LayoutFor(context.backend, pixelSize, box.width);
  const float blockHeight = layout.lineHeight * static_cast<float>(layout.lines.size());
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
