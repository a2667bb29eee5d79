// The run's stores and saved values.
#include "app/PlayStores.h"

#include <utility>

#include "puzzle/colors/PaletteLoader.h"
#include "puzzle/colors/ThemeLoader.h"

namespace onestroke {

PlayStores::PlayStores(const std::filesystem::path& contentDir, PersistedValues& v)
    : hintCount(v.hintCount),
      winCount(v.winCount),
      IsAlreadyWinCurrentLevel(v.IsAlreadyWinCurrentLevel),
      IsAlreadyWinTodayChallenge(v.IsAlreadyWinTodayChallenge),
      isUserPlayingDailyChallengeMode(v.isUserPlayingDailyChallengeMode),
      dailyChallengeDate(v.dailyChallengeDate),
      currentMonth(v.currentMonth),
      currentDay(v.currentDay),
      lastPackIdPlaying(v.lastPackIdPlaying),
      currentLevelPlaying(v.currentLevelPlaying),
      canPreviousLevel(v.canPreviousLevel),
      canNextLevel(v.canNextLevel),
      IsOpenedGuidleDrawFollowDirection(v.IsOpenedGuidleDrawFollowDirection),
      IsOpenedGuidleDrawRepeat(v.IsOpenedGuidleDrawRepeat),
      isDarkMode(v.isDarkMode),
      currColorDot(v.currColorDot),
      colorwayInActive(v.colorwayInActive),
      currentBgThemeDotIndex(v.currentBgThemeDotIndex),
      scores(v.scores),
      themes(currentBgThemeDotIndex,
             LoadThemes(contentDir / "themes/themes.json").value_or(std::vector<ThemeDotDataObject>{})),
      colorBackground(v.colorBackground),
      colorBackgroundTopbar(v.colorBackgroundTopbar),
      colorBackgDialog(v.colorBackgDialog),
      colorText1(v.colorText1),
      colorText2(v.colorText2),
      colorCircleBkg(v.colorCircleBkg),
      colorCardSquareBtn(v.colorCardSquareBtn),
      colorDivider(v.colorDivider),
      uiMode({}, isDarkMode,
             {colorBackground, colorBackgroundTopbar, colorBackgDialog, colorText1, colorText2, colorCircleBkg,
              colorCardSquareBtn, colorDivider}) {
  if (auto palettes = LoadPalettes(contentDir / "palettes/palettes.json")) {
    colors.SetPalettes(palettes->light, palettes->dark);
    uiMode.colors = palettes->interfaceColors;
    uiMode.RefreshUiColorByMode();
  }
}

PlayValues PlayStores::Values() {
  PlayValues v;
  v.hintCount = &hintCount;
  v.winCount = &winCount;
  v.IsAlreadyWinCurrentLevel = &IsAlreadyWinCurrentLevel;
  v.IsAlreadyWinTodayChallenge = &IsAlreadyWinTodayChallenge;
  v.isUserPlayingDailyChallengeMode = &isUserPlayingDailyChallengeMode;
  v.dailyChallengeDate = &dailyChallengeDate;
  v.currentMonth = &currentMonth;
  v.currentDay = &currentDay;
  v.lastPackIdPlaying = &lastPackIdPlaying;
  v.currentLevelPlaying = &currentLevelPlaying;
  v.canPreviousLevel = &canPreviousLevel;
  v.canNextLevel = &canNextLevel;
  v.IsOpenedGuidleDrawFollowDirection = &IsOpenedGuidleDrawFollowDirection;
  v.IsOpenedGuidleDrawRepeat = &IsOpenedGuidleDrawRepeat;
  v.currentBgThemeDotIndex = &currentBgThemeDotIndex;
  return v;
}

PlayBindings PlayStores::Bindings(GameViewInstance& session, ToastEvent& toasts, PackGroupStore normalPacks,
                                  PackGroupStore dailyPacks) {
  PlayBindings b;
  b.session = &session;
  b.values = Values();
  b.scores = &scores;
  b.colors = &colors;
  b.themes = &themes;
  b.toasts = &toasts;
  b.normalPacks = std::move(normalPacks);
  b.dailyPacks = std::move(dailyPacks);
  return b;
}

}  // namespace onestroke
