// The colours of the level on the board: random per opening, derived drawn-way and live-line colours.
#include "puzzle/colors/LevelColorStore.h"

#include "platform/core/Log.h"

namespace onestroke {

// Picks a dot colour and an undrawn-way colour from the palette of the current mode, then stores
// them through references whose targets must outlive the store. Dots and Ways choose the list,
// HasColors refuses an empty one, and both the random picks and the refresh end in
// SetLevelColorsTheme, which also derives the drawn-way and live-line colours. Palettes must be
// set before colours are picked, because an empty list leaves the old colours in place.
Color DrawnWayColor(Color dot) { return {0.7f * dot.r, 0.7f * dot.g, 0.7f * dot.b, dot.a + 0.3f * (1 - dot.a)}; }

Color LiveLineColor(Color dot) { return Color::Lerp(dot, Color::White(), 0.4f); }

Color OneWayArrowColor(Color dot) { return Color::Lerp(dot, Color::White(), 0.2f); }

LevelColorStore::LevelColorStore(IValueRef<bool>& isDarkMode_, IValueRef<Color>& currColorDot_,
                                 IValueRef<Color>& colorwayInActive_, RandomIndex random)
    : isDarkMode(isDarkMode_), currColorDot(currColorDot_), colorwayInActive(colorwayInActive_), _random(std::move(random)) {}

// Replaces the lists only; the colours on show stay as they are until the next generate or refresh
// call.
void LevelColorStore::SetPalettes(const LevelPalette& light, const LevelPalette& dark) {
  colorDots = light.dots;
  _colorWayInActive = light.waysInActive;
  colorDotsDark = dark.dots;
  _colorWayInActiveDark = dark.waysInActive;
}

void LevelColorStore::SetColorBlindPalettes(const LevelPalette& light, const LevelPalette& dark) {
  colorBlindLight = light;
  colorBlindDark = dark;
}

// The colour-blind flag is read on each call, so a switch takes effect at the next lookup. The
// result refers to the store's own list, so it must not be kept across a palette change.
const std::vector<Color>& LevelColorStore::Dots(bool dark) const {
  if (ColorBlind()) return dark ? colorBlindDark.dots : colorBlindLight.dots;
  return dark ? colorDotsDark : colorDots;
}

const std::vector<Color>& LevelColorStore::Ways(bool dark) const {
  if (ColorBlind()) return dark ? colorBlindDark.waysInActive : colorBlindLight.waysInActive;
  return dark ? _colorWayInActiveDark : _colorWayInActive;
}

// Callers rely on this before they draw an index, which needs a count of at least 1, or take a
// remainder by the list's size, which must not be 0.
bool LevelColorStore::HasColors(bool dark) const {
  if (!Dots(dark).empty() && !Ways(dark).empty()) return true;
  const char* which = ColorBlind() ? (dark ? "the colour-blind dark palette" : "the colour-blind light palette")
                                   : (dark ? "the dark palette" : "the light palette");
  Log::Warning(std::string("LevelColorStore: ") + which + " is empty");
  return false;
}

void LevelColorStore::GenerateLevelColor() {
  const bool dark = isDarkMode.Value();
  if (!HasColors(dark)) return;
  // Both positions are remembered so that a later mode switch can look up the same places in
  // another palette.
  _indexColorDotGenerate = _random(static_cast<int>(Dots(dark).size()));
  _indexColorWayInActiveGenerate = _random(static_cast<int>(Ways(dark).size()));
  SetLevelColorsTheme(Dots(dark)[static_cast<size_t>(_indexColorDotGenerate)],
                      Ways(dark)[static_cast<size_t>(_indexColorWayInActiveGenerate)]);
}

void LevelColorStore::RefreshLevelColorThemeByChangeModeStyle() {
  const bool dark = isDarkMode.Value();
  if (!HasColors(dark)) return;
  const auto& dots = Dots(dark);
  const auto& ways = Ways(dark);
  // The plain and colour-blind palettes may differ in length, so a remembered position is wrapped:
  // position 7 in a list of 5 gives entry 2.
  SetLevelColorsTheme(dots[static_cast<size_t>(_indexColorDotGenerate) % dots.size()],
                      ways[static_cast<size_t>(_indexColorWayInActiveGenerate) % ways.size()]);
}

void LevelColorStore::GenerateLevelColorByIndex(int index, bool isModeDarkNeedUse) {
  if (!HasColors(isModeDarkNeedUse)) return;
  const auto& dots = Dots(isModeDarkNeedUse);
  const auto& ways = Ways(isModeDarkNeedUse);
  const int count = static_cast<int>(dots.size());
  // With 5 dots, index 7 gives 2, and index -1 gives -1, then 4 after adding the count.
  const int dotIndex = ((index % count) + count) % count;  // a negative index wraps like a positive one
  _indexColorWayInActiveGenerate = _random(static_cast<int>(ways.size()));
  SetLevelColorsTheme(dots[static_cast<size_t>(dotIndex)], ways[static_cast<size_t>(_indexColorWayInActiveGenerate)]);
}

// The derived colours are set before the saved ones, so that listeners of the saved colours'
// change events already read the new drawn-way and live-line colours.
void LevelColorStore::SetLevelColorsTheme(Color _colorDot, Color _wayInActive) {
  // In plain mode a dot channel of 1.0 becomes 0.7, and an alpha of 0.5 becomes 0.65 (0.5 + 0.3 *
  // 0.5).
  _colorWayDrawn = ColorBlind() ? _colorDot : DrawnWayColor(_colorDot);
  _colorDrawLineTouchUpdate = LiveLineColor(_colorDot);
  currColorDot.SetValue(_colorDot);
  colorwayInActive.SetValue(_wayInActive);
}

}  // namespace onestroke
