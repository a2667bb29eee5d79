// Game session: opening levels on the registered play field, level navigation, the last level played,
// daily-challenge levels and calendar days.
#include "puzzle/session/GameViewInstance.h"

#include <algorithm>

#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "puzzle/play/GameView.h"

namespace onestroke {

// Most calls here choose a pack and a level and end in OpenLevel, which records them as current,
// hands them to the play field and then announces the level. Navigation searches the current pack
// outward from the current level for one without a score, while daily challenges are looked up by
// month and day. Without a registered play field the pack lists are empty and opening does
// nothing.
const PackGroupStore& GameViewInstance::listPacks() const {
  // Static because the function returns a reference, which has to outlive the call.
  static const PackGroupStore none;
  return Instance ? Instance->listPacks() : none;
}

const PackGroupStore& GameViewInstance::listPacksDailyChallenge() const {
  static const PackGroupStore none;
  return Instance ? Instance->listPacksDailyChallenge() : none;
}

DateTime GameViewInstance::dayChallenge() const {
  // With no date bound, today stands in for the chosen challenge day.
  return ONESTROKE_BOUND(dailyChallengeDate) ? dailyChallengeDate->Value() : Runtime::Now().Date();
}

bool GameViewInstance::isUserPlayingDailyChallengeMode() const {
  return ONESTROKE_BOUND(_isUserPlayingDailyChallengeMode) && _isUserPlayingDailyChallengeMode->Value();
}

void GameViewInstance::SetUserPlayingDailyChallengeMode(bool daily) {
  if (ONESTROKE_BOUND(_isUserPlayingDailyChallengeMode)) _isUserPlayingDailyChallengeMode->SetValue(daily);
}

// The mode is settled before the level opens, so listeners of onTriggerOpenLevel already read the
// right one. The pack is compared with the daily packs first because the move below empties _pack.
// This call only ever clears the mode; entering it is up to the caller.
void GameViewInstance::OpenLevel(PackPtr _pack, const LevelPtr& levelData) {
  const auto& dailyPacks = listPacksDailyChallenge().Packs();
  if (Instance && levelData && isUserPlayingDailyChallengeMode() &&
      std::find(dailyPacks.begin(), dailyPacks.end(), _pack) == dailyPacks.end())
    SetUserPlayingDailyChallengeMode(false);
  _currentPack = std::move(_pack);
  OpenLevel(levelData);
}

void GameViewInstance::OpenLevel(const LevelPtr& levelData) {
  if (!Instance || !levelData) return;
  // Stored before the play field and the event run, so that code they reach sees the new level
  // through CurrentLevelData.
  _currentLevel = levelData;
  Instance->OpenLevel(_currentPack, levelData);
  onTriggerOpenLevel.Raise(levelData);
}

void GameViewInstance::ReloadLevel() {
  // The argument refers to _currentLevel itself, so OpenLevel assigns the pointer to itself, which
  // shared_ptr allows.
  if (Instance && _currentLevel) OpenLevel(_currentLevel);
}

void GameViewInstance::NextLevel() {
  if (LevelPtr next = GetNextLevelNotYetWin())
    OpenLevel(next);
  else
    Log::Warning("Cannot Next Level Because Next Level Data = null!");
}

void GameViewInstance::PreviousLevel() {
  if (LevelPtr previous = GetPreviousLevelNotYetWin())
    OpenLevel(previous);
  else
    Log::Warning("Cannot Previous Level Because Previous Level Data = null!");
}

// Daily levels are chosen by date, so stepping through the pack is off in that mode.
bool GameViewInstance::CanNextLevel() const {
  return !isUserPlayingDailyChallengeMode() && GetNextLevelNotYetWin() != nullptr;
}

bool GameViewInstance::CanPreviousLevel() const {
  return !isUserPlayingDailyChallengeMode() && GetPreviousLevelNotYetWin() != nullptr;
}

// Levels ahead come first, then those behind. In a pack of five with index 2 just won, indexes 3
// and 4 won earlier and index 1 open, it goes back to index 1. The passed-all event is raised only
// when neither direction has an unwon level.
void GameViewInstance::NextLevelByGameWin() {
  LevelPtr next = GetNextLevelNotYetWin();
  if (!next) next = GetPreviousLevelNotYetWin();
  if (next) {
    OpenLevel(next);
    autoNextLevelByWinEvent.Raise();
  } else {
    onTriggerNextButPassedAllLevelInPack.Raise();
  }
}

bool GameViewInstance::IsWon(const LevelData& level) const {
  return ONESTROKE_BOUND(levelScoreStore) && levelScoreStore->GetLevelScore(level.GetId()) > 0;
}

// Dereferences both the pack and the level, so callers must check them first.
int GameViewInstance::CurrentPosition() const { return _currentPack->indexLevel(_currentLevel->GetId()); }

LevelPtr GameViewInstance::GetNeighbourLevelData(int deltaIndex) const {
  if (!Instance || !_currentLevel || !_currentPack) return nullptr;
  const int index = CurrentPosition() + deltaIndex;
  if (index < 0 || index >= _currentPack->CountLevels()) return nullptr;
  return _currentPack->GetLevelData(index);
}

LevelPtr GameViewInstance::GetNextLevelNotYetWin() const {
  if (!Instance || !_currentLevel || !_currentPack) return nullptr;
  const int position = CurrentPosition();
  // The bound stops at the pack's last level: with 10 levels and position 7, d runs over 1 and 2,
  // giving indexes 8 and 9.
  for (int d = 1; d < _currentPack->CountLevels() - position; ++d)
    if (LevelPtr level = GetNeighbourLevelData(d); level && !IsWon(*level)) return level;
  return nullptr;
}

LevelPtr GameViewInstance::GetPreviousLevelNotYetWin() const {
  if (!Instance || !_currentLevel || !_currentPack) return nullptr;
  // Walks back to index 0, nearest level first: from position 2, d takes -1 and -2.
  for (int d = -1; d >= -CurrentPosition(); --d)
    if (LevelPtr level = GetNeighbourLevelData(d); level && !IsWon(*level)) return level;
  return nullptr;
}

// Falls back step by step: the stored pack or else the first one, then the level the score store
// names for that pack or else its first. The callback runs before this returns, and not at all
// when there are no packs.
void GameViewInstance::GetLastPackAndLevelUserPlaying(
    const std::function<void(const PackPtr&, const LevelPtr&)>& callback) const {
  const auto& packs = listPacks().Packs();
  if (packs.empty()) {
    Log::Warning("GameViewInstance has no pack to open");
    return;
  }
  PackPtr pack;
  const std::string lastId = ONESTROKE_BOUND(lastPackIdPlaying) ? lastPackIdPlaying->Value() : std::string();
  if (!lastId.empty()) pack = listPacks().FindPack(lastId);
  if (!pack) pack = packs.front();
  LevelPtr level;
  if (ONESTROKE_BOUND(levelScoreStore)) level = pack->GetLevelById(levelScoreStore->LevelIsPlaying(pack->GetId()));
  if (!level) level = pack->GetLevelData(0);
  callback(pack, level);
}

void GameViewInstance::ReLoadLastLevelOfPackModeUserPlaying() {
  GetLastPackAndLevelUserPlaying([this](const PackPtr& pack, const LevelPtr& level) { OpenLevel(pack, level); });
}

// Points the session back at the ordinary pack and level without opening them; the board and the
// mode flag stay as they are.
void GameViewInstance::ResetCurrentPackUserPlayingMode() {
  if (!isUserPlayingDailyChallengeMode()) return;
  GetLastPackAndLevelUserPlaying([this](const PackPtr& pack, const LevelPtr& level) {
    _currentPack = pack;
    _currentLevel = level;
  });
}

LevelPtr GameViewInstance::DailyChallengeLevel(const DateTime& day, PackPtr* pack) const {
  const auto& packs = listPacksDailyChallenge().Packs();
  const size_t monthIndex = static_cast<size_t>(day.Month() - 1);
  // Also rules out an empty pack, whose count would be a zero divisor in the modulo below.
  if (monthIndex >= packs.size() || packs[monthIndex]->CountLevels() == 0) return nullptr;
  if (pack) *pack = packs[monthIndex];
  // A pack shorter than the month starts over: with 30 levels, day 31 gives 30 % 30 = 0, the first
  // level.
  return packs[monthIndex]->GetLevelData((day.Day() - 1) % packs[monthIndex]->CountLevels());
}

bool GameViewInstance::HasDailyChallengeLevel(const DateTime& day) const { return DailyChallengeLevel(day) != nullptr; }

void GameViewInstance::PlayingDailyChallengeNow() {
  const DateTime day = dayChallenge();
  PackPtr pack;
  LevelPtr level = DailyChallengeLevel(day, &pack);
  if (!level) {
    Log::Warning("GameViewInstance has no daily-challenge level for " + day.Format("yyyy-MM-dd"));
    return;
  }
  OpenLevel(pack, level);
}

// Scans the month backwards, skipping future and passed days. If today is 10 March and the 9th and
// 10th are passed, it selects the 8th unless that is passed too.
DateTime GameViewInstance::findLastDayNotYetWinOfCurrentMonth() {
  const DateTime month = ONESTROKE_BOUND(currentMonth) ? currentMonth->Value() : Runtime::Now();
  const DateTime today = Runtime::Now().Date();
  const int lastDay = DateTime::DaysInMonth(month.Year(), month.Month());
  for (int day = lastDay; day >= 1; --day) {
    const DateTime date = DateTime::Of(month.Year(), month.Month(), day);
    if (date > today) continue;
    if (ONESTROKE_BOUND(levelScoreStore) && levelScoreStore->isDailyChallengePassed(date)) continue;
    if (ONESTROKE_BOUND(currentDay)) currentDay->SetValue(date);
    return date;
  }
  // With no open day left, a past month yields its last day, and the current or a future month
  // yields today.
  return std::min(DateTime::Of(month.Year(), month.Month(), lastDay), today);
}

void GameViewInstance::FocusToLastDayNotYetWinOfCurrMonth() {
  const DateTime day = findLastDayNotYetWinOfCurrentMonth();
  // Needed for the fallback date, which the search returns without storing.
  if (ONESTROKE_BOUND(currentDay)) currentDay->SetValue(day);
}

bool GameViewInstance::isTodayChallengePassed() const {
  return ONESTROKE_BOUND(levelScoreStore) && levelScoreStore->isDailyChallengePassed(Runtime::Now().Date());
}

void GameViewInstance::CloseLevel() {
  if (Instance) Instance->CloseLevel();
}

void GameViewInstance::Hint() {
  if (Instance) Instance->Hint();
}

bool GameViewInstance::isCanUndoStepDrew() const { return Instance && Instance->isCanUndoStepDrew(); }

void GameViewInstance::Undo() {
  if (Instance) Instance->Undo();
}

void GameViewInstance::UpdateThemeLevelGameByChangeMode() {
  if (Instance) Instance->UpdateThemeLevelGameByChangeMode();
}

}  // namespace onestroke
