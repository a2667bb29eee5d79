// The colours of the level on the board: a random dot and undrawn-way colour per opening, from the
// light or the dark palette (or their high-contrast twins in colour-blind mode), and the drawn-way and
// live-line colours derived from the dot colour.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "progress/saved/ValuePorts.h"
#include "puzzle/colors/RandomIndex.h"

namespace onestroke {

// One mode's palette. The light and dark palettes list their hues in the same order, so a level
// keeps its hue family when the mode switches.
struct LevelPalette {
  std::vector<Color> dots;
  std::vector<Color> waysInActive;
};

class LevelColorStore {
 public:
  LevelColorStore(IValueRef<bool>& isDarkMode, IValueRef<Color>& currColorDot, IValueRef<Color>& colorwayInActive,
                  RandomIndex random = UnseededRandomIndex());

  void SetPalettes(const LevelPalette& light, const LevelPalette& dark);
  // The palettes of colour-blind mode: dots far from the background in lightness, undrawn ways halfway.
  void SetColorBlindPalettes(const LevelPalette& light, const LevelPalette& dark);

  // Picks the current level's colours at random from the current mode's palette.
  void GenerateLevelColor();
  // After a light/dark or colour-blind switch: the same palette positions, taken from the now-current mode.
  void RefreshLevelColorThemeByChangeModeStyle();
  // The capture tool's colours: dot colour by `index`, undrawn-way colour at random, from the lists of
  // the mode `isModeDarkNeedUse` names (not the saved flag).
  void GenerateLevelColorByIndex(int index, bool isModeDarkNeedUse);
  // Stores the two colours and derives the drawn-way and live-line colours (in colour-blind mode a drawn
  // way takes the dot colour itself, the lightness farthest from the undrawn ways).
  void SetLevelColorsTheme(Color _colorDot, Color _wayInActive);

  Color colorDot() const { return currColorDot.Value(); }
  Color colorWayInActive() const { return colorwayInActive.Value(); }
  Color colorWayActive() const { return _colorWayDrawn; }
  Color ColorLineTouchUpdate() const { return _colorDrawLineTouchUpdate; }

  std::vector<Color> colorDots;
  std::vector<Color> _colorWayInActive;
  std::vector<Color> colorDotsDark;
  std::vector<Color> _colorWayInActiveDark;
  IValueRef<bool>& isDarkMode;
  IValueRef<Color>& currColorDot;
  IValueRef<Color>& colorwayInActive;
  LevelPalette colorBlindLight;
  LevelPalette colorBlindDark;
  IValueRef<bool>* isColorBlind = nullptr;  // the colour-blind palettes are used while it is set and on

 private:
  // The dot and way lists of one mode.
  const std::vector<Color>& Dots(bool dark) const;
  const std::vector<Color>& Ways(bool dark) const;
  bool ColorBlind() const { return isColorBlind && isColorBlind->Value(); }
  bool HasColors(bool dark) const;

  Color _colorDrawLineTouchUpdate;
  Color _colorWayDrawn;
  int _indexColorDotGenerate = 0;
  int _indexColorWayInActiveGenerate = 0;
  RandomIndex _random;
};

// 30 % toward black, alpha 30 % toward opaque.
Color DrawnWayColor(Color dot);
// 40 % toward white on all four channels.
Color LiveLineColor(Color dot);
// The one-way arrow's tint: 20 % toward white, bright on an undrawn line in dark mode.
Color OneWayArrowColor(Color dot);

}  // namespace onestroke
