// Light and dark interface: each of eight saved interface colours takes its light or dark entry.
#include "puzzle/colors/UiScreenModeStore.h"

#include <utility>

#include "platform/core/Log.h"

namespace onestroke {

// Copies the light or dark entry of each colour list into the saved colour of the same role. The
// saved values are held by reference, so they must outlive the store.
UiScreenModeStore::UiScreenModeStore(UiModeColors colors_, IValueRef<bool>& isDarkMode_, UiSavedColors saved_)
    : colors(std::move(colors_)), isDarkMode(isDarkMode_), saved(saved_) {}

void UiScreenModeStore::SwitchUiScreenMode() {
  // The flag is written first because the refresh reads it back to choose the entry.
  isDarkMode.SetValue(!isDarkMode.Value());
  RefreshUiColorByMode();
}

void UiScreenModeStore::RefreshUiColorByMode() {
  const size_t mode = isDarkMode.Value() ? 1 : 0;
  const std::pair<const std::vector<Color>*, IValueRef<Color>*> roles[] = {
      {&colors.ColorsBackground, &saved.colorBackground},     {&colors.ColorsBackgroundTopbar, &saved.colorBackgroundTopbar},
      {&colors.ColorsBackgDialog, &saved.colorBackgDialog},   {&colors.ColorsText1, &saved.colorText1},
      {&colors.ColorsText2, &saved.colorText2},               {&colors.ColorsCircleBkgBtn, &saved.colorCircleBkg},
      {&colors.ColorsCardSquareBtn, &saved.colorCardSquareBtn}, {&colors.ColorsDividers, &saved.colorDivider},
  };
  for (const auto& [list, target] : roles) {
    // A list with one entry still serves light mode (1 <= 0 is false) but is skipped in dark mode
    // (1 <= 1), leaving that saved colour unchanged.
    if (list->size() <= mode) {
      Log::Warning("UiScreenModeStore: an interface colour list lacks its light or dark entry");
      continue;
    }
    target->SetValue((*list)[mode]);
  }
}

}  // namespace onestroke
