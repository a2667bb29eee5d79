// Light and dark interface: each of eight saved interface colours takes its light or dark entry.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

// One colour list per interface role: the light colour at index 0, the dark one at index 1.
struct UiModeColors {
  std::vector<Color> ColorsBackground;
  std::vector<Color> ColorsBackgroundTopbar;
  std::vector<Color> ColorsBackgDialog;
  std::vector<Color> ColorsText1;
  std::vector<Color> ColorsText2;
  std::vector<Color> ColorsCircleBkgBtn;
  std::vector<Color> ColorsCardSquareBtn;
  std::vector<Color> ColorsDividers;
};

// The eight saved colours the interface shows.
struct UiSavedColors {
  IValueRef<Color>& colorBackground;
  IValueRef<Color>& colorBackgroundTopbar;
  IValueRef<Color>& colorBackgDialog;
  IValueRef<Color>& colorText1;
  IValueRef<Color>& colorText2;
  IValueRef<Color>& colorCircleBkg;
  IValueRef<Color>& colorCardSquareBtn;
  IValueRef<Color>& colorDivider;
};

class UiScreenModeStore {
 public:
  UiScreenModeStore(UiModeColors colors, IValueRef<bool>& isDarkMode, UiSavedColors saved);

  // The settings switch: flips the mode, then recolours the interface.
  void SwitchUiScreenMode();
  // Each saved colour takes entry 1 of its list in dark mode, entry 0 in light mode.
  void RefreshUiColorByMode();

  UiModeColors colors;
  IValueRef<bool>& isDarkMode;
  UiSavedColors saved;
};

}  // namespace onestroke
