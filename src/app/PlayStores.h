// The stores and saved values one run of the play field is bound to, made in one place for the game and
// the scenario tool.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/MainSceneBuilder.h"
#include "puzzle/PlayPorts.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/ThemeDotStore.h"
#include "puzzle/colors/UiScreenModeStore.h"

namespace onestroke {

// Level scores, the level being played per pack and the daily records (in the preference store).
class RunLevelScores final : public ILevelScores {
 public:
  void SetLevelScore(const std::string& levelId, const std::string& packId, int score) override;
  int GetLevelScore(const std::string& levelId) const override;
  void SetLevelIsPlaying(const std::string& packId, const std::string& levelId) override;
  std::string LevelIsPlaying(const std::string& packId) const override;
  bool isDailyChallengePassed(const DateTime& day) const override;
  void SetIsDailyChallengePassed(const DateTime& day, bool isPassed) override;
  static std::string keyDate(const DateTime& day);

 private:
  std::map<std::string, int> _scores;
  std::map<std::string, int> _passedPerPack;
  std::map<std::string, std::string> _playing;
};

class PlayStores {
 public:
  static constexpr int kFirstHints = 3;  // hints a new player starts with

  // Palettes and dot themes come from the content folder.
  explicit PlayStores(const std::filesystem::path& contentDir);
  PlayValues Values();

  MemoryValue<int> hintCount{kFirstHints};
  MemoryValue<int> winCount;
  MemoryValue<bool> IsAlreadyWinCurrentLevel;
  MemoryValue<bool> IsAlreadyWinTodayChallenge;
  MemoryValue<bool> isUserPlayingDailyChallengeMode;
  MemoryValue<DateTime> dailyChallengeDate;
  MemoryValue<DateTime> currentMonth;
  MemoryValue<DateTime> currentDay;
  MemoryValue<std::string> lastPackIdPlaying;
  MemoryValue<std::string> currentLevelPlaying;
  MemoryValue<bool> canPreviousLevel;
  MemoryValue<bool> canNextLevel;
  MemoryValue<bool> IsOpenedGuidleDrawFollowDirection;
  MemoryValue<bool> IsOpenedGuidleDrawRepeat;
  MemoryValue<bool> isDarkMode;
  MemoryValue<Color> currColorDot;
  MemoryValue<Color> colorwayInActive;
  MemoryValue<int> currentBgThemeDotIndex;
  RunLevelScores scores;
  LevelColorStore colors{isDarkMode, currColorDot, colorwayInActive};
  ThemeDotStore themes;
  // The eight interface colours, light or dark.
  MemoryValue<Color> colorBackground, colorBackgroundTopbar, colorBackgDialog, colorText1, colorText2,
      colorCircleBkg, colorCardSquareBtn, colorDivider;
  UiScreenModeStore uiMode;
};

}  // namespace onestroke
