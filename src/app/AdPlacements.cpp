// Ad placements of the play screen: which event asks for which ad, as one table, and the banner band.
#include "app/AdPlacements.h"

#include <deque>
#include <functional>
#include <vector>

#include "app/GameAds.h"
#include "app/GameRun.h"
#include "puzzle/board/BoardViews.h"
#include "app/ButtonAssets.h"
#include "app/HintReward.h"
#include "app/RunEventBinding.h"
#include "app/PlayScreenLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/camera/FingerTrigger.h"
#include "puzzle/play/HintCaller.h"
#include "screens/popups/PopupManager.h"
#include "services/ads/PopupMrecLift.h"
#include "services/ads/PopupPlayAdForTakeHintFree.h"
#include "services/ads/AdSceneComponents.h"
#include "services/ads/BannerSizeView.h"
#include "widgets/common/ColorContrast.h"
#include "widgets/common/InterfaceParts.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

namespace {

using ui::RectTransform;

// Holds actions back while a finger draws on the board and runs them, in order, when it lifts.
class AfterStroke : public ComponentOf<AfterStroke> {
 public:
  FingerTrigger* fingers = nullptr;

  bool drawing() const { return _drawing; }
  void Run(std::function<void()> action) {
    if (_drawing)
      _waiting.push_back(std::move(action));
    else
      action();
  }
  void OnEnable() override {
    if (!fingers) return;
    _fingerDown = fingers->onFingerDown.Connect([this](const Touch& t) { _drawing = !t.overInterface; });
    _fingerUp = fingers->onFingerUp.Connect([this](const Touch&) { Release(); });
  }
  void OnDisable() override {
    _fingerDown.Reset();
    _fingerUp.Reset();
    _drawing = false;
    _waiting.clear();
  }

 private:
  void Release() {
    _drawing = false;
    while (!_waiting.empty()) {
      std::function<void()> action = std::move(_waiting.front());
      _waiting.pop_front();
      action();
    }
  }
  bool _drawing = false;
  std::deque<std::function<void()>> _waiting;
  Subscription _fingerDown, _fingerUp;
};

// The banner shows while the play screen is up.
class BannerWhileActive : public ComponentOf<BannerWhileActive> {
 public:
  AdsController* ads = nullptr;
  void OnEnable() override { ads->ShowBanner(); }
  void OnDisable() override { ads->HideBanner(); }
};

// Keeps the bottom bar above the banner band, and with it, in a portrait window, the board's room that
// stands on it (a landscape room spans the window's height: the board camera keeps its dots above the
// banner), and the popups' room, so that no card's button lies under the banner. The screen's layout
// may place them again (a change of shape): what it writes becomes the new place to lift from.
class AboveBannerBand : public ComponentOf<AboveBannerBand> {
 public:
  RectTransform* band = nullptr;
  RectTransform* bottomBar = nullptr;
  RectTransform* boardArea = nullptr;
  RectTransform* popupRoom = nullptr;
  const PlayScreenLayout* layout = nullptr;

  void LateUpdate(float /*dt*/) override {
    const float h = band->entity().activeInHierarchy() ? band->sizeDelta.y : 0.f;
    Lift(bottomBar, _bar, {0, h}, {0, 0});
    const bool standsOnTheBar = !layout->IsLandscape();
    Lift(boardArea, _board, standsOnTheBar ? Vec2{0, h / 2} : Vec2{}, standsOnTheBar ? Vec2{0, -h} : Vec2{});
    Lift(popupRoom, _popups, {0, h / 2}, {0, -h});
  }

 private:
  struct Lifted {
    Vec2 basePosition, baseSize;        // where the layout put it
    Vec2 writtenPosition, writtenSize;  // what was written over that
    bool known = false;
  };
  static void Lift(RectTransform* rect, Lifted& l, Vec2 move, Vec2 grow) {
    if (!l.known || rect->anchoredPosition != l.writtenPosition || rect->sizeDelta != l.writtenSize) {
      l.basePosition = rect->anchoredPosition;
      l.baseSize = rect->sizeDelta;
      l.known = true;
    }
    l.writtenPosition = l.basePosition + move;
    l.writtenSize = l.baseSize + grow;
    rect->anchoredPosition = l.writtenPosition;
    rect->sizeDelta = l.writtenSize;
  }
  Lifted _bar, _board, _popups;
};

RectTransform* BottomBand(Entity& parent, const char* name) {
  auto* rect = parent.CreateChild(name)->AddComponent<RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0};
  rect->pivot = {0.5f, 0};
  rect->sizeDelta = {0, 0};
  return rect;
}

// The automatic interstitial's countdown and its ad wait for a bare play screen: no popup open and no
// stroke being drawn. A popup or a stroke that comes during the countdown puts it away, and it starts
// again, whole, once the screen is bare. The countdown shows only while the policy would show the ad
// that follows it.
class AutomaticAdGate : public ComponentOf<AutomaticAdGate> {
 public:
  const PopupManager* popups = nullptr;
  const AfterStroke* stroke = nullptr;
  ViewAutoShowAds* countdown = nullptr;
  AdsController* policy = nullptr;

  // The play timer asks for the automatic interstitial.
  void Request() { _waiting = true; }
  // The countdown ran out: the ad, unless the screen stopped being bare in this frame.
  void CountdownEnded() {
    if (Bare())
      policy->ShowInterstitialByAuto();
    else
      _waiting = true;
  }
  void LateUpdate(float /*dt*/) override {
    if (countdown->entity().activeSelf()) {
      if (Bare() && policy->WillShowInterstitialByAuto()) return;
      _waiting = !Bare();  // back once the screen is bare; an ad that would not come is dropped
      countdown->Hide();
      return;
    }
    if (!_waiting || !Bare()) return;
    _waiting = false;
    if (policy->WillShowInterstitialByAuto()) countdown->Show();
  }
  void OnDisable() override { _waiting = false; }

 private:
  bool Bare() const { return popups->GetShowingPopup().empty() && !stroke->drawing(); }
  bool _waiting = false;
};

// The countdown pill under the top bar before an automatic interstitial.
ViewAutoShowAds* BuildCountdown(Entity& canvas, GameAds& ads) {
  auto* rect = canvas.CreateChild("AutoAdCountdown")->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 1});
  rect->pivot = {0.5f, 1};
  rect->anchoredPosition = {0, -270};
  rect->sizeDelta = {360, 90};
  auto* back = rect->entity().AddComponent<ui::Image>();
  back->sprite = RoundedPicture(360, 90, 45);  // a pill
  back->color = Color(0.24f, 0.26f, 0.32f, 0.92f);
  back->raycastTarget = false;
  auto* labelRect = rect->entity().CreateChild("Text")->AddComponent<RectTransform>();
  labelRect->anchorMin = {0, 0};
  labelRect->anchorMax = {1, 1};
  labelRect->sizeDelta = {0, 0};
  auto* label = labelRect->entity().AddComponent<ui::Text>();
  label->fontSize = 40;
  label->bold = true;
  label->alignment = ui::Alignment::MiddleCenter;
  label->color = ReadableOn(back->color);
  auto* view = rect->entity().AddComponent<ViewAutoShowAds>();
  view->_viewAutoShowAdsInstance = &ads.viewAutoShowAdsInstance;
  view->label = label;
  view->txtTextData = &TextLocalizeStore::Shared().Get("play.autoAdCountdown");
  rect->entity().SetActive(false);
  return view;
}

// The free-hint video button hanging under the hint button: there once the ads have started (never
// without ads), lit while a rewarded video is ready and dimmed while one loads (the reward button's
// loading state); a tap opens the free-hint offer. Its look is checked again when the game comes back
// from a video, which used the ad up.
class FreeHintEntry : public ComponentOf<FreeHintEntry> {
 public:
  static constexpr Color kLit{1.f, 0.55f, 0.16f, 1.f};  // a warm video colour, apart from the level's colours

  const GameAds* ads = nullptr;
  const PersistedValues* values = nullptr;
  ButtonReward* reward = nullptr;  // on the button's entity: raises whether a video is ready
  ui::Button* button = nullptr;
  ui::Image* back = nullptr;
  ui::Image* icon = nullptr;
  ui::Text* label = nullptr;

  void Awake() override {
    reward->onRewardReady.Subscribe([this] { _ready = true; });
    reward->onRewardNotReady.Subscribe([this] { _ready = false; });
  }
  void OnApplicationPause(bool pauseStatus) override {
    if (!pauseStatus && button->entity().activeSelf()) reward->CheckAndProcessRewardLoaded();
  }
  void LateUpdate(float /*dt*/) override {
    Entity& entry = button->entity();
    if (entry.activeSelf() != ads->started()) entry.SetActive(ads->started());
    if (!ads->started()) return;
    button->interactable = _ready;
    back->color = _ready ? kLit : values->colorCircleBkg.Value();
    const Color ink = _ready ? ReadableOn(kLit) : values->colorText1.Value().WithAlpha(0.35f);
    icon->color = ink;
    label->color = ink;
  }

 private:
  bool _ready = false;
};

void AddFreeHintEntry(Entity& placements, GameRun& run, GameAds& ads, PopupManager& popups, Entity& hintButton) {
  constexpr Vec2 kSize{150, 60};
  RectTransform* rect = AddRect(hintButton, "FreeHint", {0.5f, 0}, {0, 0}, kSize);  // on the disc's lower edge
  Entity& entity = rect->entity();
  entity.SetActive(false);  // until the ads have started
  auto* entry = placements.AddComponent<FreeHintEntry>();
  entry->ads = &ads;
  entry->values = &run.stores.values;
  entry->back = entity.AddComponent<ui::Image>();
  entry->back->sprite = RoundedPicture(static_cast<int>(kSize.x), static_cast<int>(kSize.y), kSize.y / 2);  // a pill
  entry->button = entity.AddComponent<ui::Button>();
  entry->button->disabledColor = Color::White();  // the loading look is drawn by the entry itself
  entity.AddComponent<ButtonTemplateHelper>()->elements = Engine::Current()->Shared<ButtonAssets>().Elements();
  entry->icon = AddRect(entity, "Icon", {0.5f, 0.5f}, {-30, 0}, {44, 44})->entity().AddComponent<ui::Image>();
  entry->icon->sprite = IconSprite("icon_video");
  entry->icon->preserveAspect = true;
  entry->icon->raycastTarget = false;
  entry->label = AddRect(entity, "Text", {0.5f, 0.5f}, {28, 0}, {70, 56})->entity().AddComponent<ui::Text>();
  entry->label->text = "+1";
  entry->label->fontSize = 36;
  entry->label->bold = true;
  entry->label->alignment = ui::Alignment::MiddleCenter;
  entry->reward = entity.AddComponent<ButtonReward>();
  entry->reward->_adsController = &ads.controller;
  PopupManager* manager = &popups;
  entry->button->onClick.Subscribe([manager] { manager->OpenPopup<PopupPlayAdForTakeHintFree>(); });
}

}  // namespace

void AddAdPlacements(Entity& root, GameRun& run, GameAds& ads, MainScene& main, BoardCameraView& boardView,
                     const PlayScreenParts& parts) {
  AdsController* policy = &ads.controller;
  Entity* placements = root.CreateChild("AdPlacements");
  placements->SetActive(false);  // components wake once everything is bound
  auto* afterStroke = placements->AddComponent<AfterStroke>();
  afterStroke->fingers = main.fingers;
  placements->AddComponent<BannerWhileActive>()->ads = policy;
  AddHintRewardButton(*placements->CreateChild("HintReward"), run, ads);  // the out-of-hints offers' reward
  AddFreeHintEntry(*placements, run, ads, *main.popups, parts.hintButton);

  auto* timer = placements->AddComponent<AutoShowIntersitialAds>();
  timer->deltaTimeShowFullAdsAuto = &ads.values.deltaTimeShowFullAdsAuto;
  timer->policy = policy;
  auto* reload = placements->AddComponent<ShowAdWhenReload>();
  reload->allowShowAdWhenReloadLevel = &ads.values.allowShowAdWhenReloadLevel;

  ViewAutoShowAds* countdown = BuildCountdown(parts.safeArea, ads);
  auto* automatic = placements->AddComponent<AutomaticAdGate>();
  automatic->popups = main.popups;
  automatic->stroke = afterStroke;
  automatic->countdown = countdown;
  automatic->policy = policy;

  RectTransform* band = BottomBand(parts.safeArea, "BannerBand");
  auto* bandView = band->entity().AddComponent<BannerSizeViewUI>();
  bandView->adsManager = &ads.manager;
  bandView->bannerRect = band;
  auto* keepAbove = placements->AddComponent<AboveBannerBand>();
  keepAbove->band = band;
  keepAbove->bottomBar = &parts.bottomBar;
  keepAbove->boardArea = &parts.boardArea;
  keepAbove->popupRoom = &parts.popupRoom;
  keepAbove->layout = &parts.layout;

  auto later = [afterStroke](std::function<void()> action) {
    return [afterStroke, action = std::move(action)] { afterStroke->Run(action); };
  };
  IAnalyticsLogger** analytics = &ads.manager.analyticController;
  struct Placement {
    Event<>* event;
    std::function<void()> action;
  };
  const std::vector<Placement> table = {
      {&parts.next.onClick, [policy] { policy->ShowInterstitialByClick(); }},
      {&parts.reload.onClick, [reload] { reload->CheckShowAdWhenReload(); }},
      {&reload->showAdEvent, later([policy] { policy->ShowInterstitialByNextGame(); })},
      {&timer->autoShowAdEvent, [automatic] { automatic->Request(); }},
      {&countdown->autoAdsNowEvent, [automatic] { automatic->CountdownEnded(); }},
  };
  for (const Placement& p : table) p.event->Subscribe(p.action);
  // The next game after a win: the session outlives the screen.
  BindRunEvent(*placements, run.session.autoNextLevelByWinEvent,
               later([policy] { policy->ShowInterstitialByNextGame(); }));
  timer->autoAdsNowFireEvent.Subscribe([analytics](const std::string& text) {
    if (*analytics) (*analytics)->LogEvent(text, {});
  });
  // The banner's top edge in the board's world, on the world camera so it moves with it.
  auto* marker = placements->AddComponent<BannerSizeView>();
  marker->adsManager = &ads.manager;
  if (boardView.camera) marker->bannerPlaceHolder = &boardView.entity().CreateChild("BannerTop")->transform;
  boardView.reservedRoom = marker;
  placements->SetActive(true);
  marker->Setup(boardView.camera);
}

void LiftOverMrec(Popup& popup, MrecLift lift) {
  Entity& view = popup.entity();
  const bool wasActive = view.activeSelf();
  view.SetActive(false);  // its components wake once bound
  auto* lifter = view.AddComponent<PopupMrecLift>();
  lifter->popup = &popup;
  lifter->bgPopupTF = popup.panel;
  lifter->adsController = &view.engine()->Shared<GameAds>().controller;
  lifter->marginDp = lift.marginDp;
  lifter->extraOffset = lift.extraOffset;
  view.SetActive(wasActive);
}

}  // namespace onestroke
