// The game's persisted values, declared in one place: the storage files, then the table of values, one
// line each (its port, its storage, its key and its default), the level scores, and the data manager
// that saves them on pause.
//
// Adding a persisted value is one line in this table and one where it is used: bind the field itself
// (an IValueRef<T>), or its Object() for the saved-value views; never make a second object for the
// same key. Several holder fields of the design name one value: hintCount = currentHintCount =
// currentHint, currentMonth = currentChallengeMonth = month (the day grid's), currentDay =
// currentChallengeDay = currentDaySelect (a day cell's), colorBackgroundTopbar = colorChange (the top
// strip's), currentBgThemeDotIndex = currentIndexThemeDot, lastTimeShowInterstitial =
// lastTimeShowInteristialAds. A value nothing binds has no line: a save that holds its key keeps it
// untouched (a storage writes back every key it read).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "progress/saved/SavedValuePort.h"
#include "progress/scores/LevelScoreStore.h"
#include "progress/storage/BinaryDataStorage.h"
#include "progress/storage/DataManager.h"
#include "progress/storage/DataStorageBridge.h"
#include "progress/storage/JsonDataStorage.h"

namespace onestroke {

struct PersistedValues {
  static inline const DateTime kFirstDay = DateTime::Of(2024, 1, 1);

  // Storage files in the persistent data folder.
  // "GameData.dat": progress, scores, dates, session log.
  std::shared_ptr<BinaryDataStorage> progressStorage = std::make_shared<BinaryDataStorage>("GameData.dat");
  // "Settings.json": switches, looks, ad settings.
  std::shared_ptr<JsonDataStorage> settingsStorage = std::make_shared<JsonDataStorage>("Settings.json");
  // Where the score tables and the notification session log ("Sessions") live; points at progressStorage.
  std::shared_ptr<DataStorageBridge> gameData =
      std::make_shared<DataStorageBridge>(InterfaceObject<IDataStorage>(progressStorage));
  LevelScoreStore scores{InterfaceObject<IDataStorage>(gameData)};

  // Progress (progressStorage). The key is the field's name.
  IntPort hintCount{progressStorage, "hintCount", 3};  // hints in stock
  IntPort winCount{progressStorage, "winCount", 0};  // levels won, all time
  BoolPort passedTutorial{progressStorage, "passedTutorial", false};
  BoolPort isAlreadyCallRateAndReview{progressStorage, "isAlreadyCallRateAndReview", false};
  BoolPort IsAlreadyWinTodayChallenge{progressStorage, "IsAlreadyWinTodayChallenge", false};
  BoolPort IsAlreadyWinCurrentLevel{progressStorage, "IsAlreadyWinCurrentLevel", false};
  BoolPort isUserPlayingDailyChallengeMode{progressStorage, "isUserPlayingDailyChallengeMode", false};
  DatePort currentMonth{progressStorage, "currentMonth", kFirstDay};  // month shown by the challenge screens
  DatePort currentDay{progressStorage, "currentDay", kFirstDay};  // day picked in the challenge calendar
  DatePort dailyChallengeDate{progressStorage, "dailyChallengeDate", kFirstDay};  // day of the challenge being played
  StringPort lastPackIdPlaying{progressStorage, "lastPackIdPlaying", ""};
  StringPort currentLevelPlaying{progressStorage, "currentLevelPlaying", ""};
  BoolPort canPreviousLevel{progressStorage, "canPreviousLevel", false};
  BoolPort canNextLevel{progressStorage, "canNextLevel", false};
  BoolPort directionGuideShown{progressStorage, "IsOpenedGuidleDrawFollowDirection", false};  // one-way guide already shown
  BoolPort repeatGuideShown{progressStorage, "IsOpenedGuidleDrawRepeat", false};  // repeat guide already shown
  BoolPort IsNeedShowShareGamePickHint{progressStorage, "IsNeedShowShareGamePickHint", false};
  BoolPort isDoneClickShareGamePickHint{progressStorage, "isDoneClickShareGamePickHint", false};
  IntPort indexStepAskShareGamePickHint{progressStorage, "indexStepAskShareGamePickHint", 0};
  IntPort bonusHintIfUserAllowAppTrackingIOS{progressStorage, "bonusHintIfUserAllowAppTrackingIOS", 1};

  // Statistics (progressStorage); a save from before them reads zeros.
  IntPort dailyStreak{progressStorage, "dailyStreak", 0};  // days in the last run of daily wins, as of its last day
  DatePort dailyStreakLastDay{progressStorage, "dailyStreakLastDay", kFirstDay};  // the run's last day
  IntPort bestDailyStreak{progressStorage, "bestDailyStreak", 0};
  BoolPort bestStreakCelebrated{progressStorage, "bestStreakCelebrated", false};  // the running streak's new best was shown
  IntPort hintsUsed{progressStorage, "hintsUsed", 0};
  IntPort secondsPlayed{progressStorage, "secondsPlayed", 0};  // in the foreground, all time

  // Settings and looks (settingsStorage).
  BoolPort isDarkMode{settingsStorage, "isDarkMode", false};
  BoolPort soundOnSwitch{settingsStorage, "soundOnSwitch", true};
  BoolPort musicOnSwitch{settingsStorage, "musicOnSwitch", true};
  BoolPort vibrateOnSwitch{settingsStorage, "vibrateOnSwitch", true};
  BoolPort enableNotification{settingsStorage, "enableNotification", true};
  BoolPort flagCanRequestPermission{settingsStorage, "flagCanRequestPermission", true};
  IntPort currentBgThemeDotIndex{settingsStorage, "currentBgThemeDotIndex", 0};  // dot theme picked
  ColorPort currColorDot{settingsStorage, "currColorDot", Color::FromHex("#FF5A5F")};
  ColorPort colorwayInActive{settingsStorage, "colorwayInActive", Color::FromHex("#D9D9D9")};
  ColorPort colorBackground{settingsStorage, "colorBackground", Color::FromHex("#FFFFFF")};
  ColorPort colorBackgroundTopbar{settingsStorage, "colorBackgroundTopbar", Color::FromHex("#FFFFFF")};
  ColorPort colorBackgDialog{settingsStorage, "colorBackgDialog", Color::FromHex("#FFFFFF")};
  ColorPort colorText1{settingsStorage, "colorText1", Color::FromHex("#212121")};
  ColorPort colorText2{settingsStorage, "colorText2", Color::FromHex("#757575")};
  ColorPort colorCircleBkg{settingsStorage, "colorCircleBkg", Color::FromHex("#EEEEEE")};
  ColorPort colorCardSquareBtn{settingsStorage, "colorCardSquareBtn", Color::FromHex("#F5F5F5")};
  ColorPort colorDivider{settingsStorage, "colorDivider", Color::FromHex("#E0E0E0")};

  // Accessibility (settingsStorage).
  IntPort reducedMotion{settingsStorage, "reducedMotion", -1};  // 1 on, 0 off; -1 until a first start reads the device's wish
  IntPort textSize{settingsStorage, "textSize", 0};  // 0 normal, 1 large, 2 larger
  BoolPort colorBlind{settingsStorage, "colorBlind", false};  // the board drawn so that nothing depends on hue

  // Ads and remote settings (settingsStorage).
  BoolPort showAdsClick{settingsStorage, "showAdsClick", true};  // interstitials after "next level" and after play time
  BoolPort showAdsNextGame{settingsStorage, "showAdsNextGame", true};  // interstitials before the next game after a win
  FloatPort lastTimeShowInterstitial{settingsStorage, "lastTimeShowInterstitial", 0.f};  // app clock at the last interstitial (reset at each start)
  IntPort deltaTimeShowInterstitialConfig{settingsStorage, "deltaTimeShowInterstitialConfig", 60};  // seconds between interstitials
  IntPort winCountAskForShowInterstitial{settingsStorage, "winCountAskForShowInterstitial", 5};  // interstitials from the win after these
  IntPort deltaTimeShowFullAdsAuto{settingsStorage, "deltaTimeShowFullAdsAuto", 120};  // seconds of play between automatic interstitials
  IntPort allowOpenAppAd{settingsStorage, "allowOpenAppAd", 1};  // app-open ads when above 0
  IntPort NeedShowMrecAdConfig{settingsStorage, "NeedShowMrecAdConfig", 1};  // medium-rectangle ads when above 0
  IntPort allowShowAdWhenReloadLevel{settingsStorage, "allowShowAdWhenReloadLevel", 0};  // a reload asks for an interstitial when above 0
  BoolPort IsApplicationPaused{settingsStorage, "IsApplicationPaused", false};  // in the background (reset at each start)

  // What the data manager saves on every pause, in order.
  std::vector<InterfaceObject<IDataStorage>> Storages() const;
};

// Puts a DataManager for `values` on the engine's persistent root, so the pause notification saves
// every storage whatever scene is loaded. Returns it (for before-save handlers).
DataManager& InstallDataManager(Engine& engine, const PersistedValues& values);

}  // namespace onestroke
