// The persisted values of the game: keys, defaults and storages, as one table.
#include "app/PersistedValues.h"

namespace onestroke {
namespace {

template <class Object, class T>
std::shared_ptr<Object> Value(const std::shared_ptr<AbstractDataStorage>& storage, const char* key, T defaultValue) {
  return std::make_shared<Object>(InterfaceObject<IDataStorage>(storage), key, std::move(defaultValue));
}

std::shared_ptr<SerializedColor> Hex(const char* hex) { return SerializedColor::From(Color::FromHex(hex)); }
std::shared_ptr<SerializedDate> FirstDay() { return SerializedDate::From(DateTime::Of(2024, 1, 1)); }

}  // namespace

PersistedValues::PersistedValues()
    : progressStorage(std::make_shared<BinaryDataStorage>("GameData.dat")),
      settingsStorage(std::make_shared<JsonDataStorage>("Settings.json")),
      gameData(std::make_shared<DataStorageBridge>(InterfaceObject<IDataStorage>(progressStorage))),
      scores(std::make_shared<LevelScoreStore>(InterfaceObject<IDataStorage>(gameData))) {
  const std::shared_ptr<AbstractDataStorage> p = progressStorage;
  const std::shared_ptr<AbstractDataStorage> s = settingsStorage;

  hintCount = Value<SavedDataIntObject>(p, "hintCount", 3);
  winCount = Value<SavedDataIntObject>(p, "winCount", 0);
  passedTutorial = Value<SavedDataBoolObject>(p, "passedTutorial", false);
  isAlreadyCallRateAndReview = Value<SavedDataBoolObject>(p, "isAlreadyCallRateAndReview", false);
  IsAlreadyWinTodayChallenge = Value<SavedDataBoolObject>(p, "IsAlreadyWinTodayChallenge", false);
  IsAlreadyWinCurrentLevel = Value<SavedDataBoolObject>(p, "IsAlreadyWinCurrentLevel", false);
  isUserPlayingDailyChallengeMode = Value<SavedDataBoolObject>(p, "isUserPlayingDailyChallengeMode", false);
  currentMonth = Value<SavedDataDateObject>(p, "currentMonth", FirstDay());
  currentDay = Value<SavedDataDateObject>(p, "currentDay", FirstDay());
  dailyChallengeDate = Value<SavedDataDateObject>(p, "dailyChallengeDate", FirstDay());
  currentDaySelect = Value<SavedDataDateObject>(p, "currentDaySelect", FirstDay());
  month = Value<SavedDataDateObject>(p, "month", FirstDay());
  lastPackIdPlaying = Value<SavedDataStringObject>(p, "lastPackIdPlaying", std::string());
  currentLevelPlaying = Value<SavedDataStringObject>(p, "currentLevelPlaying", std::string());
  canPreviousLevel = Value<SavedDataBoolObject>(p, "canPreviousLevel", false);
  canNextLevel = Value<SavedDataBoolObject>(p, "canNextLevel", false);
  IsOpenedGuidleDrawFollowDirection = Value<SavedDataBoolObject>(p, "IsOpenedGuidleDrawFollowDirection", false);
  IsOpenedGuidleDrawRepeat = Value<SavedDataBoolObject>(p, "IsOpenedGuidleDrawRepeat", false);
  IsNeedShowShareGamePickHint = Value<SavedDataBoolObject>(p, "IsNeedShowShareGamePickHint", false);
  isDoneClickShareGamePickHint = Value<SavedDataBoolObject>(p, "isDoneClickShareGamePickHint", false);
  indexStepAskShareGamePickHint = Value<SavedDataIntObject>(p, "indexStepAskShareGamePickHint", 0);
  bonusHintIfUserAllowAppTrackingIOS = Value<SavedDataIntObject>(p, "bonusHintIfUserAllowAppTrackingIOS", 1);

  isDarkMode = Value<SavedDataBoolObject>(s, "isDarkMode", false);
  soundOnSwitch = Value<SavedDataBoolObject>(s, "soundOnSwitch", true);
  musicOnSwitch = Value<SavedDataBoolObject>(s, "musicOnSwitch", true);
  vibrateOnSwitch = Value<SavedDataBoolObject>(s, "vibrateOnSwitch", true);
  enableNotification = Value<SavedDataBoolObject>(s, "enableNotification", true);
  flagCanRequestPermission = Value<SavedDataBoolObject>(s, "flagCanRequestPermission", true);
  currentBgThemeDotIndex = Value<SavedDataIntObject>(s, "currentBgThemeDotIndex", 0);
  currColorDot = Value<SavedDataColorObject>(s, "currColorDot", Hex("#FF5A5F"));
  colorwayInActive = Value<SavedDataColorObject>(s, "colorwayInActive", Hex("#D9D9D9"));
  colorBackground = Value<SavedDataColorObject>(s, "colorBackground", Hex("#FFFFFF"));
  colorBackgroundTopbar = Value<SavedDataColorObject>(s, "colorBackgroundTopbar", Hex("#FFFFFF"));
  colorBackgDialog = Value<SavedDataColorObject>(s, "colorBackgDialog", Hex("#FFFFFF"));
  colorText1 = Value<SavedDataColorObject>(s, "colorText1", Hex("#212121"));
  colorText2 = Value<SavedDataColorObject>(s, "colorText2", Hex("#757575"));
  colorCircleBkg = Value<SavedDataColorObject>(s, "colorCircleBkg", Hex("#EEEEEE"));
  colorCardSquareBtn = Value<SavedDataColorObject>(s, "colorCardSquareBtn", Hex("#F5F5F5"));
  colorDivider = Value<SavedDataColorObject>(s, "colorDivider", Hex("#E0E0E0"));
  colorChange = Value<SavedDataColorObject>(s, "colorChange", Hex("#FFFFFF"));

  showAdsClick = Value<SavedDataBoolObject>(s, "showAdsClick", true);
  showAdsNextGame = Value<SavedDataBoolObject>(s, "showAdsNextGame", true);
  lastTimeShowInterstitial = Value<SavedDataFloatObject>(s, "lastTimeShowInterstitial", 0.f);
  deltaTimeShowInterstitialConfig = Value<SavedDataIntObject>(s, "deltaTimeShowInterstitialConfig", 60);
  deltaTimeShowFullAdsAuto = Value<SavedDataIntObject>(s, "deltaTimeShowFullAdsAuto", 120);
  allowOpenAppAd = Value<SavedDataIntObject>(s, "allowOpenAppAd", 1);
  NeedShowMrecAdConfig = Value<SavedDataIntObject>(s, "NeedShowMrecAdConfig", 1);
  allowShowAdWhenReloadLevel = Value<SavedDataIntObject>(s, "allowShowAdWhenReloadLevel", 0);
  IsApplicationPaused = Value<SavedDataBoolObject>(s, "IsApplicationPaused", false);
  isLoadingViewNow = Value<SavedDataBoolObject>(s, "isLoadingViewNow", false);
}

std::vector<InterfaceObject<IDataStorage>> PersistedValues::Storages() const {
  return {InterfaceObject<IDataStorage>(progressStorage), InterfaceObject<IDataStorage>(settingsStorage)};
}

DataManager& InstallDataManager(Engine& engine, const PersistedValues& values) {
  auto* manager = engine.PersistentRoot().CreateChild("DataManager")->AddComponent<DataManager>();
  manager->dataSources = values.Storages();
  return *manager;
}

}  // namespace onestroke
