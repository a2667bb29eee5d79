// The game's persisted values, declared in one place: the storage files, one shared object per value
// (with its key, default and storage), the level scores, and the data manager that saves them on pause.
//
// Bind components to these objects; never make a second object for the same value. Several holder
// fields of the design name one value: hintCount = currentHintCount = currentHint, currentMonth =
// currentChallengeMonth, currentDay = currentChallengeDay, currentBgThemeDotIndex = currentIndexThemeDot,
// lastTimeShowInterstitial = lastTimeShowInteristialAds, winCount = winCountAskForShowInterstitial.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "progress/saved/SavedDataObjects.h"
#include "progress/scores/LevelScoreStore.h"
#include "progress/storage/BinaryDataStorage.h"
#include "progress/storage/DataManager.h"
#include "progress/storage/DataStorageBridge.h"
#include "progress/storage/JsonDataStorage.h"

namespace onestroke {

struct PersistedValues {
  PersistedValues();

  using Bool = std::shared_ptr<SavedDataBoolObject>;
  using Int = std::shared_ptr<SavedDataIntObject>;
  using Float = std::shared_ptr<SavedDataFloatObject>;
  using String = std::shared_ptr<SavedDataStringObject>;
  using Colour = std::shared_ptr<SavedDataColorObject>;
  using Date = std::shared_ptr<SavedDataDateObject>;

  // Storage files in the persistent data folder.
  std::shared_ptr<BinaryDataStorage> progressStorage;  // "GameData.dat": progress, scores, dates, session log
  std::shared_ptr<JsonDataStorage> settingsStorage;    // "Settings.json": switches, looks, ad settings
  // Where the score tables and the notification session log ("Sessions") live; points at progressStorage.
  std::shared_ptr<DataStorageBridge> gameData;
  std::shared_ptr<LevelScoreStore> scores;  // on gameData

  // Progress (progressStorage). Key = the field's name; default in brackets.
  Int hintCount;                            // [3] hints in stock
  Int winCount;                             // [0] levels won, all time
  Bool passedTutorial;                      // [false]
  Bool isAlreadyCallRateAndReview;          // [false]
  Bool IsAlreadyWinTodayChallenge;          // [false]
  Bool IsAlreadyWinCurrentLevel;            // [false]
  Bool isUserPlayingDailyChallengeMode;     // [false]
  Date currentMonth;                        // [2024-01-01] month shown by the challenge screens
  Date currentDay;                          // [2024-01-01] day picked in the challenge calendar
  Date dailyChallengeDate;                  // [2024-01-01] day of the challenge being played
  Date currentDaySelect;                    // [2024-01-01] day button selected in the calendar
  Date month;                               // [2024-01-01] month of the calendar grid
  String lastPackIdPlaying;                 // [""]
  String currentLevelPlaying;               // [""]
  Bool canPreviousLevel;                    // [false]
  Bool canNextLevel;                        // [false]
  Bool IsOpenedGuidleDrawFollowDirection;   // [false] one-way guide already shown
  Bool IsOpenedGuidleDrawRepeat;            // [false] repeat guide already shown
  Bool IsNeedShowShareGamePickHint;         // [false]
  Bool isDoneClickShareGamePickHint;        // [false]
  Int indexStepAskShareGamePickHint;        // [0]
  Int bonusHintIfUserAllowAppTrackingIOS;   // [1]

  // Settings and looks (settingsStorage).
  Bool isDarkMode;                          // [false]
  Bool soundOnSwitch;                       // [true]
  Bool musicOnSwitch;                       // [true]
  Bool vibrateOnSwitch;                     // [true]
  Bool enableNotification;                  // [true]
  Bool flagCanRequestPermission;            // [true]
  Int currentBgThemeDotIndex;               // [0] dot theme picked
  Colour currColorDot;                      // [#FF5A5F]
  Colour colorwayInActive;                  // [#D9D9D9]
  Colour colorBackground;                   // [#FFFFFF]
  Colour colorBackgroundTopbar;             // [#FFFFFF]
  Colour colorBackgDialog;                  // [#FFFFFF]
  Colour colorText1;                        // [#212121]
  Colour colorText2;                        // [#757575]
  Colour colorCircleBkg;                    // [#EEEEEE]
  Colour colorCardSquareBtn;                // [#F5F5F5]
  Colour colorDivider;                      // [#E0E0E0]
  Colour colorChange;                       // [#FFFFFF] top safe-area colour

  // Ads and remote settings (settingsStorage).
  Bool showAdsClick;                        // [true] interstitials after "next level" and after play time
  Bool showAdsNextGame;                     // [true] interstitials before the next game after a win
  Float lastTimeShowInterstitial;           // [0] app clock at the last interstitial (reset at each start)
  Int deltaTimeShowInterstitialConfig;      // [60] seconds between interstitials
  Int deltaTimeShowFullAdsAuto;             // [120] seconds of play between automatic interstitials
  Int allowOpenAppAd;                       // [1] app-open ads when above 0
  Int NeedShowMrecAdConfig;                 // [1] medium-rectangle ads when above 0
  Int allowShowAdWhenReloadLevel;           // [0] a reload may bring an interstitial when above 0
  Bool IsApplicationPaused;                 // [false] in the background (reset at each start)
  Bool isLoadingViewNow;                    // [false]

  // What the data manager saves on every pause, in order.
  std::vector<InterfaceObject<IDataStorage>> Storages() const;
};

// Puts a DataManager for `values` on the engine's persistent root, so the pause notification saves
// every storage whatever scene is loaded. Returns it (for before-save handlers).
DataManager& InstallDataManager(Engine& engine, const PersistedValues& values);

}  // namespace onestroke
