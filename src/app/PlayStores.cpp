// The run's stores and saved values.
#include "app/PlayStores.h"

#include <array>

#include "platform/core/Runtime.h"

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

namespace {
// Dot colour and undrawn-way colour pairs.
constexpr std::array<std::array<Color, 2>, 4> kPairs = {{
    {Color(0.98f, 0.42f, 0.35f), Color(0.93f, 0.90f, 0.88f)},
    {Color(0.25f, 0.62f, 0.96f), Color(0.88f, 0.91f, 0.95f)},
    {Color(0.36f, 0.78f, 0.50f), Color(0.88f, 0.94f, 0.89f)},
    {Color(0.67f, 0.45f, 0.93f), Color(0.92f, 0.89f, 0.96f)},
}};
}  // namespace

void RunLevelColors::GenerateLevelColor() {
  const auto& pair = kPairs[_next++ % kPairs.size()];
  _dot = pair[0];
  _way = pair[1];
}

Color RunLevelColors::colorWayActive() const {
  return {0.7f * _dot.r, 0.7f * _dot.g, 0.7f * _dot.b, _dot.a + 0.3f * (1 - _dot.a)};
}

Color RunLevelColors::ColorLineTouchUpdate() const { return Color::Lerp(_dot, Color::White(), 0.4f); }

PlayStores::PlayStores() {
  const DateTime today = Runtime::Now().Date();
  dailyChallengeDate.SetValue(today);
  currentMonth.SetValue(today);
  currentDay.SetValue(today);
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
  return v;
}

}  // namespace onestroke
