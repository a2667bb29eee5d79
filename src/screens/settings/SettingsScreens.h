// The views of the theme picker and the settings popup, built on the standard popup view.
#pragma once

#include <functional>

#include "progress/saved/ValuePorts.h"
#include "screens/popups/PopupLook.h"
#include "screens/settings/PopupSetting.h"
#include "screens/settings/PopupThemeDots.h"

namespace onestroke {

// What the theme picker reads and sets; all of it outlives the popup.
struct ThemePickerBindings {
  const LevelColorStore* colors = nullptr;
  const ThemeDotStore* themes = nullptr;
  IValueRef<int>* currentIndexThemeDot = nullptr;
};

// What the settings rows switch and open. A row that opens something is built only when its action is
// set, so no button does nothing.
struct SettingsBindings {
  IValueRef<bool>* sound = nullptr;
  IValueRef<bool>* music = nullptr;
  IValueRef<bool>* vibration = nullptr;
  IValueRef<bool>* darkMode = nullptr;  // assigning it switches the whole interface
  IValueRef<bool>* reminders = nullptr;
  IValueRef<bool>* reducedMotion = nullptr;
  IValueRef<bool>* colorBlind = nullptr;  // the board's colour-blind mode
  IValueRef<int>* textSize = nullptr;  // 0 normal, 1 large, 2 larger
  std::vector<LanguageChoice> languages;
  std::function<void()> openThemes, openStatistics, openPrivacy, rate, share;
};

// The picker's tiles are named "Theme:<id>".
PopupThemeDots* BuildThemePicker(Entity& layer, const PopupKit& kit, const ThemePickerBindings& b);
// Rows "SoundSwitch", "MusicSwitch", "VibrationSwitch", "DarkModeSwitch", "RemindersSwitch", the
// language buttons "Language:<name>" ("Language:English"), the text sizes "TextSize:Normal",
// "TextSize:Large", "TextSize:Larger", "ReducedMotionSwitch", "ColorBlindSwitch", then "ThemesRow", "StatisticsRow", "PrivacyRow",
// "RateRow", "ShareRow".
PopupSetting* BuildSettings(Entity& layer, const PopupKit& kit, const SettingsBindings& b);

}  // namespace onestroke
