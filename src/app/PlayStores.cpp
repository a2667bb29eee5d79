// The run's stores and saved values.
#include "app/PlayStores.h"

#include "app/PlayValuesOf.h"
#include "platform/core/Runtime.h"
#include "puzzle/colors/PaletteLoader.h"
#include "puzzle/colors/ThemeLoader.h"

namespace onestroke {

void RunLevelScores::SetLevelScore(const std::string& levelId, const std::string& packId, int score) {
  if (GetLevelScore(levelId) > 0) return;
  _scores[levelId] = score;
  ++_passedPerPack[packId];
}

int RunLevelScores::GetLevelScore(const std::string& levelId) const {
  auto it = _scores.find(levelId);
  return it == _scores.end() ? 0 : it->second;
}

void RunLevelScores::SetLevelIsPlaying(const std::string& packId, const std::string& levelId) {
  _playing[packId] = levelId;
}

std::string RunLevelScores::LevelIsPlaying(const std::string& packId) const {
  auto it = _playing.find(packId);
  return it == _playing.end() ? std::string() : it->second;
}

std::string RunLevelScores::keyDate(const DateTime& day) { return "daily_challenge_" + day.Format("ddMMyy"); }

bool RunLevelScores::isDailyChallengePassed(const DateTime& day) const {
  return Runtime::Prefs().GetInt(keyDate(day), 0) > 0;
}

void RunLevelScores::SetIsDailyChallengePassed(const DateTime& day, bool isPassed) {
  Runtime::Prefs().SetInt(keyDate(day), isPassed ? 1 : 0);
}

PlayStores::PlayStores(const std::filesystem::path& contentDir)
    : themes(currentBgThemeDotIndex, LoadThemes(contentDir / "themes/themes.json").value_or(std::vector<ThemeDotDataObject>{})) {
  if (auto palettes = LoadPalettes(contentDir / "palettes/palettes.json"))
    colors.SetPalettes(palettes->light, palettes->dark);
  const DateTime today = Runtime::Now().Date();
  dailyChallengeDate.SetValue(today);
  currentMonth.SetValue(today);
  currentDay.SetValue(today);
}

PlayValues PlayStores::Values() { return PlayValuesOf(*this); }

}  // namespace onestroke
