// The popup layer and the wiring of its popups.
#include "app/PopupLayer.h"

#include "app/AdPlacements.h"
#include "app/DailyChallengeScreens.h"
#include "app/GameAds.h"
#include "app/HintReward.h"
#include "app/InGamePopups.h"
#include "platform/ui/Button.h"
#include "services/ads/PopupPlayAdForTakeHintFree.h"

#include "BuildSettings.h"
#include "app/ButtonAssets.h"
#include "devtools/panel/DevTest.h"
#include "services/sharing/PopupAskAppTracking.h"
#include "app/GameRun.h"
#include "app/ServicePopups.h"
#include "app/SettingsPopups.h"
#include "platform/sdl/SdlSnapshotCamera.h"
#include "platform/ui/Image.h"
#include "screens/levels/LevelScreens.h"
#include "screens/levels/LevelThumbnailMaker.h"
#include "screens/packs/PackScreens.h"
#include "screens/ingame/PopupGuides.h"
#include "screens/popups/PopupEvent.h"
#include "widgets/common/InterfaceParts.h"

namespace onestroke {

ScreenStores::ScreenStores() : packColors(ShippedPackColors()), developerPanel(build::kDevelopmentBuild) {}

namespace {

// Pack list: an open pack shows its levels, a locked one the locked-pack message.
void AddPackList(PopupContext& c) {
  PackListBindings b;
  b.session = &c.run.session;
  b.scores = &c.run.stores.values.scores;
  b.colors = &c.stores.packColors;
  b.currentChallengeMonth = &c.run.stores.values.currentMonth;
  b.currentChallengeDay = &c.run.stores.values.currentDay;
  PopupListPacks* packs = BuildPackList(c.layer, c.kit, b);
  PopupManager* manager = &c.manager;
  ScreenStores* stores = &c.stores;
  packs->actionOpenPack.Subscribe([manager, stores](const PackPtr& pack) {
    manager->OpenPopup<PopupSelectLevel>();
    stores->selectLevel.OpenPack(pack);
  });
  packs->actionLockedPack.Subscribe([manager, stores](const LockedPackInfo& info) {
    stores->lockedPack.saveInfoPacksLocked(info);
    manager->OpenPopup<PopupPackLocked>();
  });
  packs->dailyChallengeTapEvent.Subscribe([manager, packs] {
    packs->Close();  // the calendar's way back reopens it
    ShowDailyChallenge(*manager, FromScreen::ListPack);
  });
  AddMenuShortcuts(*packs, c);
}

void AddPackLocked(PopupContext& c) {
  PopupPackLocked* popup = BuildPackLocked(c.layer, c.kit, c.stores.lockedPack);
  LiftOverMrec(*popup, kMrecLiftPackLocked);
}

// The free-hint offer: its button plays a rewarded video; the offer stays up under it and closes once
// the hint is given (a skipped or failed video leaves it open, to try again or close).
void AddFreeHint(PopupContext& c) {
  const FreeHintPopup made = BuildFreeHintPopup(c.layer, c.kit);
  ButtonReward* reward = AddHintRewardButton(made.watchButton->entity(), c.run, Engine::Current()->Shared<GameAds>());
  PopupPlayAdForTakeHintFree* popup = made.popup;
  reward->onRewardSuccess.Subscribe([popup] { popup->Close(); });
}

void AddPackComplete(PopupContext& c) { BuildPackComplete(c.layer, c.kit, c.run.session); }

// The game's closing screen: its daily-challenge button opens the calendar as the play screen's does.
void AddGameComplete(PopupContext& c) {
  PopupGameComplete* popup = BuildGameComplete(c.layer, c.kit);
  ScreenStores* stores = &c.stores;
  popup->dailyChallengeTapEvent.Subscribe([stores] { stores->inGame.dailyChallengeTapClick(); });
}

// Level selection: a tile opens its level and closes every popup over the board.
void AddLevelSelect(PopupContext& c) {
  LevelSelectBindings b;
  b.session = &c.run.session;
  b.scores = &c.run.stores.values.scores;
  b.isDarkMode = &c.run.stores.values.isDarkMode;
  b.instance = &c.stores.selectLevel;
  auto* thumbnails = c.layer.AddComponent<LevelThumbnailMaker>();
  thumbnails->camera = std::make_shared<sdl::SdlSnapshotCamera>();
  thumbnails->cache = &c.stores.thumbnails;
  thumbnails->palettes = &c.run.stores.colors;
  thumbnails->isDarkMode = &c.run.stores.values.isDarkMode;
  b.thumbnails = thumbnails;
  PopupSelectLevel* select = BuildLevelSelect(c.layer, c.kit, b);
  GameViewInstance* session = &c.run.session;
  PopupManager* manager = &c.manager;
  select->actionOpenLevel.Subscribe([session, manager](const PackPtr& pack, const LevelPtr& level) {
    if (!level) return;
    session->SetUserPlayingDailyChallengeMode(false);
    session->OpenLevel(pack, level);
    for (Popup* popup : manager->GetShowingPopup()) popup->Close();
  });
}

// The developers' test panel: its ad buttons drive the run's ads, its popup buttons the pack list.
void AddDevPanel(PopupContext& c) {
  DevTest* devTest = BuildDevTestPanel(c.layer, c.kit);
  GameAds& ads = Engine::Current()->Shared<GameAds>();
  devTest->adsController = &ads.controller;
  devTest->adNetwork = &ads.network;
  devTest->viewAutoShowAds = &ads.viewAutoShowAdsInstance;
  devTest->session = &c.run.session;
  devTest->toastEvent = &c.run.toasts;
  PopupManager* manager = &c.manager;
  devTest->showPopupEvent.Subscribe([manager] { OpenPackList(*manager); });
  devTest->hidePopupEvent.Subscribe([manager] {
    if (auto* packs = manager->GetPopup<PopupListPacks>()) packs->Close();
  });
  devTest->showTrackingPromptEvent.Subscribe([manager] {
    manager->OpenPopup<PopupAskAppTracking>();
  });
}

struct PopupKind {
  const char* name;  // the popup's view, which `add` builds under the layer
  void (*add)(PopupContext&);
};

// Every popup of the main scene, in registration order.
const PopupKind kPopupKinds[] = {
    {"PopupListPacks", AddPackList},
    {"PopupSelectLevel", AddLevelSelect},
    {"PopupPackLocked", AddPackLocked},
    {"PopupPassAllLevelPack", AddPackComplete},
    {"PopupGameComplete", AddGameComplete},
    {"PopupPlayAdForTakeHintFree", AddFreeHint},
    {"PopupAskToNewVersion", AddVersionPrompt},
    {"PopupAskAppTracking", AddTrackingPrompt},
    {"PopupThemeDots", AddThemePicker},
    {"PopupSetting", AddSettings},
    {"PopupDailyChallenge", AddDailyChallenge},
    {"PopupMonthChallenge", AddMonthChallenge},
    {kRepeatGuideKind, AddRepeatLineGuide},
    {kDirectionGuideKind, AddDirectionGuide},
    {"PopupAskByHint", AddAskByHint},
    {"PopupShareGamePickHint", AddSharePrompt},
    {"PopupAskUserRateGame", AddRatePrompt},
    {"PopupAlertMessage", AddAlertMessage},
    {"PopupGiftHintDaily", AddGiftHintDaily},
};

}  // namespace

PopupKit MakePopupKit(GameRun& run) {
  PopupKit kit;
  PersistedValues& s = run.stores.values;
  kit.colors.roles = {&s.colorBackground, &s.colorBackgroundTopbar, &s.colorBackgDialog, &s.colorText1,
                      &s.colorText2,      &s.colorCircleBkg,        &s.colorCardSquareBtn, &s.colorDivider};
  kit.buttonElements = Engine::Current()->Shared<ButtonAssets>().Elements();
  return kit;
}

PopupManager* BuildPopupLayer(Entity& canvas, GameRun& run) {
  ui::RectTransform* layerRect = AddRect(canvas, "Popups", {0.5f, 0.5f}, {0, 0}, {0, 0});
  layerRect->anchorMin = {0, 0};
  layerRect->anchorMax = {1, 1};
  Entity& layer = layerRect->entity();
  layer.SetActive(false);  // the manager initialises once every popup is built
  auto* manager = layer.AddComponent<PopupManager>();
  manager->popupEvent = &Engine::Current()->Shared<PopupEvent>();

  const PopupKit kit = MakePopupKit(run);
  PopupContext context{layer, kit, run, *manager, Engine::Current()->Shared<ScreenStores>()};
  for (const PopupKind& kind : kPopupKinds) {
    kind.add(context);
    const Entity* view = layer.FindChild(kind.name);
    if (!view || !view->GetComponent<Popup>()) Log::Error(std::string("Popup kind built no popup: ") + kind.name);
  }
  if (context.stores.developerPanel) AddDevPanel(context);
  // The closing fade: a second backdrop, kept out of the registered popups.
  ui::RectTransform* fade = AddRect(layer, "ClosingBackdrop", {0.5f, 0.5f}, {0, 0}, {0, 0});
  fade->anchorMin = {0, 0};
  fade->anchorMax = {1, 1};
  manager->closingBackdrop = fade->entity().AddComponent<ui::Image>();
  manager->closingBackdrop->color = Color::Black();
  layer.SetActive(true);
  return manager;
}

void OpenPackList(PopupManager& popups) {
  popups.OpenPopup<PopupListPacks>();
}

void OpenLevelSelection(PopupManager& popups) {
  auto* select = popups.GetPopup<PopupSelectLevel>();
  if (!select) return;
  select->Open();
  select->OpenCurrentPack();
}

void OpenDevPanel(PopupManager& popups) {
  if (!Engine::Current()->Shared<ScreenStores>().developerPanel) return;
  auto* panel = popups.GetPopup<PopupDevTest>();
  if (!panel) return;
  // Over whatever its buttons opened, so they stay in reach.
  if (panel->Showing()) panel->entity().SetAsLastSibling();
  panel->Open();
}

void BackKey(PopupManager& popups) {
  // The calendar goes back to where it was opened from, as its back button does.
  const std::vector<Popup*> showing = popups.ShowingBottomToTop();
  if (!showing.empty())
    if (auto* calendar = dynamic_cast<PopupDailyChallenge*>(showing.back())) return calendar->BackToPreviousScreen();
  if (!popups.CloseTopmost()) OpenPackList(popups);
}

}  // namespace onestroke
