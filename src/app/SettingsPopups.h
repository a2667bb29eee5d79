// The theme picker and the settings on the main scene's popup layer, what their rows switch and open,
// and the buttons that open them from the play screen and the pack list.
#pragma once

#include "app/PopupLayer.h"
#include "screens/packs/PopupListPacks.h"

namespace onestroke {

void AddThemePicker(PopupContext& c);
void AddSettings(PopupContext& c);
// "ThemesButton" and "SettingsButton" along the bottom of the pack list's card.
void AddMenuShortcuts(PopupListPacks& packs, PopupContext& c);

void OpenThemePicker(PopupManager& popups);
void OpenSettings(PopupManager& popups);

}  // namespace onestroke
