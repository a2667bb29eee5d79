// The game session: the current pack and level, pack or daily-challenge mode, the registered play field,
// the next and previous level not yet won, the last level played and the daily-challenge level of a date.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "puzzle/level/LevelDataObject.h"
#include "puzzle/level/PackGroupStore.h"

namespace onestroke {

class GameView;

using PackPtr = std::shared_ptr<LevelDataObject>;
using LevelPtr = std::shared_ptr<LevelData>;

class GameViewInstance : public ILogContext {
 public:
  std::string LogName() const override { return "GameViewInstance"; }
  ILevelScores* levelScoreStore = nullptr;
  IValueRef<DateTime>* dailyChallengeDate = nullptr;
  IValueRef<bool>* _isUserPlayingDailyChallengeMode = nullptr;
  IValueRef<std::string>* lastPackIdPlaying = nullptr;
  IValueRef<DateTime>* currentMonth = nullptr;
  IValueRef<DateTime>* currentDay = nullptr;

  Event<> onTriggerNextButPassedAllLevelInPack;
  Event<const LevelPtr&> onTriggerOpenLevel;
  Event<> autoNextLevelByWinEvent;

  GameView* Instance = nullptr;

  // The play field's pack groups; empty without a play field.
  const PackGroupStore& listPacks() const;
  const PackGroupStore& listPacksDailyChallenge() const;

  const PackPtr& CurrentPack() const { return _currentPack; }
  const LevelPtr& CurrentLevelData() const { return _currentLevel; }
  void setCurrentPack(PackPtr _pack) { _currentPack = std::move(_pack); }

  DateTime dayChallenge() const;
  bool isUserPlayingDailyChallengeMode() const;
  bool isUserPlayingPackMode() const { return !isUserPlayingDailyChallengeMode(); }
  // Sets the mode flag (the daily-challenge screens enter that mode; its win leaves it).
  void SetUserPlayingDailyChallengeMode(bool daily);

  // A pack that is not a daily-challenge pack leaves daily-challenge mode before its level opens.
  void OpenLevel(PackPtr _pack, const LevelPtr& levelData);
  void OpenLevel(const LevelPtr& levelData);
  void ReloadLevel();
  void NextLevel();
  void PreviousLevel();
  bool CanNextLevel() const;
  bool CanPreviousLevel() const;
  void NextLevelByGameWin();
  LevelPtr GetNeighbourLevelData(int deltaIndex) const;
  LevelPtr GetNextLevelNotYetWin() const;
  LevelPtr GetPreviousLevelNotYetWin() const;
  void GetLastPackAndLevelUserPlaying(const std::function<void(const PackPtr&, const LevelPtr&)>& callback) const;
  void ReLoadLastLevelOfPackModeUserPlaying();
  void ResetCurrentPackUserPlayingMode();
  void PlayingDailyChallengeNow();
  // A shipped daily level belongs to `day` (its month has a daily pack whose level can be read).
  bool HasDailyChallengeLevel(const DateTime& day) const;
  DateTime findLastDayNotYetWinOfCurrentMonth();
  void FocusToLastDayNotYetWinOfCurrMonth();
  bool isTodayChallengePassed() const;

  // Pass-throughs to the registered play field.
  void CloseLevel();
  void Hint();
  bool isCanUndoStepDrew() const;
  void Undo();
  void UpdateThemeLevelGameByChangeMode();

  // A level counts as won once it has a score.
  bool IsWon(const LevelData& level) const;

 private:
  int CurrentPosition() const;
  LevelPtr DailyChallengeLevel(const DateTime& day, PackPtr* pack = nullptr) const;

  PackPtr _currentPack;
  LevelPtr _currentLevel;
};

}  // namespace onestroke
