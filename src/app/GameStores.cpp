// The run's shared objects and the bindings the scenes take from them.
#include "app/GameStores.h"

#include "puzzle/colors/PaletteLoader.h"
#include "puzzle/colors/ThemeLoader.h"

namespace onestroke {

// Loads packs, themes and palettes from the content folder and owns them with the session, scores
// and saved values. Play and Tutorial only collect addresses of these members, so the object must
// outlive the scenes, and both scenes work on the same scores, colours and themes. If the themes
// can't be loaded, the theme list is empty.
GameStores::GameStores(const std::filesystem::path& contentDir)
    : packs(LoadContentPacks(contentDir)),
      themes(currentBgThemeDotIndex,
             LoadThemes(contentDir / "themes/themes.json").value_or(std::vector<ThemeDotDataObject>{})) {
  // If the palettes can't be loaded, SetPalettes is skipped and the colours stay as constructed.
  if (auto palettes = LoadPalettes(contentDir / "palettes/palettes.json"))
    colors.SetPalettes(palettes->light, palettes->dark);
}

// A value added to PlayValues must also be bound here.
PlayBindings GameStores::Play() {
  PlayBindings b;
  b.session = &session;
  PlayValues& v = b.values;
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
  b.scores = &scores;
  b.colors = &colors;
  b.themes = &themes;
  b.toasts = &toasts;
  b.normalPacks = packs.normal;
  b.dailyPacks = packs.daily;
  return b;
}

TutorialBindings GameStores::Tutorial() {
  TutorialBindings b;
  b.colors = &colors;
  b.scores = &scores;
  b.themes = &themes;
  b.passedTutorial = &passedTutorial;
  // The only pack the tutorial gets; the normal and daily ones go to Play.
  b.tutorialPack = packs.tutorial;
  return b;
}

}  // namespace onestroke
