// The main scene's analytics bindings.
#include "app/ServiceEvents.h"

#include <vector>

#include "app/GameRun.h"
#include "app/GameServices.h"
#include "platform/core/Log.h"
#include "progress/triggers/ActionByWinCount.h"
#include "progress/triggers/DelayInvoke.h"
#include "puzzle/play/GameView.h"
#include "screens/ingame/PopupPrompts.h"
#include "screens/popups/PopupManager.h"
#include "services/versionmove/MoveToNewVersion.h"
#include "services/versionmove/PopupAskToNewVersion.h"

namespace onestroke {

namespace {

// Handed to ActionByWinCount as the counts to report. A milestone is added or dropped here, with
// no other change in the wiring.
const std::vector<int> kWinCountsToReport = {1, 5, 10, 20, 30, 50, 100, 200, 300, 500, 1000};
constexpr int kLevelsWinThenShowRate = 15;
constexpr float kRatePromptDelaySeconds = 1.5f;  // after the win, once the next level is on the board

// The win-count triggers: milestones to analytics, the rating prompt a moment after a win.
void AddWinCountTriggers(const MainScene& scene, GameServices& services, PersistedValues& values) {
  // A rating request passes through three steps: ActionByWinCount raises actionAskRate,
  // DelayInvoke waits, and its action opens the prompt. The components keep plain pointers into
  // the services and saved values, which must outlive the scene.
  Entity* holder = scene.root->CreateChild("WinCountTriggers");
  holder->SetActive(false);  // wakes once bound
  auto* rating = holder->AddComponent<InAppRating>();
  rating->isAlreadyCallRateAndReview = &values.isAlreadyCallRateAndReview;
  rating->_rateConfig = &services.rate;
  rating->review = services.review.get();
  auto* triggers = holder->AddComponent<ActionByWinCount>();
  triggers->winCount = &values.winCount;
  // The same saved flag that InAppRating holds, so the trigger and the rating component work from
  // one value.
  triggers->isAlreadyCallRateAndReview = &values.isAlreadyCallRateAndReview;
  triggers->levelsWinThenShowRate = kLevelsWinThenShowRate;
  triggers->winCountsToReport = kWinCountsToReport;
  AnalyticController* analytics = &services.analytics;
  triggers->sendEventWinCount.Subscribe([analytics](int count) { analytics->LogEventWinCount(count); });
  auto* later = holder->AddComponent<DelayInvoke>();
  later->delay = kRatePromptDelaySeconds;
  triggers->actionAskRate.Subscribe([later] { later->TriggerShow(); });
  PopupManager* popups = scene.popups;
  // The check for other popups runs when the delay ends, not when the win asks, so a card opened
  // during that second and a half also holds the prompt back.
  later->action.Subscribe([popups] {
    if (!popups) return;
    // Over another card (a pack complete, the end of the game) it would hide what the player is reading;
    // a later win asks again.
    if (!popups->ShowingBottomToTop().empty()) {
      Log::Info("The rating prompt waits: another popup is showing");
      return;
    }
    if (auto* prompt = popups->GetPopup<PopupAskUserRateGame>()) prompt->Open();
  });
  holder->SetActive(true);
}

}  // namespace

// Both pointers must be set before the entity wakes, since they are looked at only here. With
// either one missing nothing is connected.
void SavedValueAnalytics::OnEnable() {
  if (!analytics) return;
  if (themeIndex)
    _themeChanged = themeIndex->OnDataChanged().Connect([this](int index) { analytics->LogThemeEventSelect(index); });
}

void SavedValueAnalytics::OnDisable() {
  // The handler captures this component, and the saved value can outlive it, so the connection
  // must end here. Enabling again connects afresh.
  _themeChanged.Reset();
}

void BindServiceEvents(const MainScene& scene, GameRun& run, GameServices& services, PersistedValues& values) {
  AnalyticController* analytics = &services.analytics;
  GameViewInstance* session = &run.session;
  // The pack and level are read from the session when the event fires, so it must still hold the
  // level just won. Levels are reported counting from one: index 0 is logged as 1.
  scene.gameView->onWinLevelEvent.Subscribe([analytics, session] {
    const PackPtr& pack = session->CurrentPack();
    const LevelPtr& level = session->CurrentLevelData();
    if (pack && level) analytics->LogCompleteLevel(pack->IndexOfLevelData(*level) + 1);
  });

  Entity* holder = scene.root->CreateChild("SavedValueAnalytics");
  // Kept inactive while the fields are filled, because OnEnable would find no analytics and
  // connect nothing.
  holder->SetActive(false);
  auto* listener = holder->AddComponent<SavedValueAnalytics>();
  listener->analytics = analytics;
  listener->themeIndex = &values.currentBgThemeDotIndex;
  holder->SetActive(true);
  AddWinCountTriggers(scene, services, values);

  Entity* versionCheck = scene.root->CreateChild("MoveToNewVersion");
  versionCheck->SetActive(false);
  auto* move = versionCheck->AddComponent<MoveToNewVersion>();
  const std::string& host = services.addresses.versionHost;
  // An empty host leaves the whole address empty, not a bare path without a host.
  move->baseUrl = host.empty() ? "" : host + MoveToNewVersion::kConfigPath;
  move->winCount = &values.winCount;
  move->requests = services.requests.get();
  PopupManager* popups = scene.popups;
  move->showPrompt = [popups](const MoveNewVersion& version) {
    auto* prompt = popups ? popups->GetPopup<PopupAskToNewVersion>() : nullptr;
    if (!prompt) return;
    // The version goes in before the prompt opens, so it is not shown without its contents.
    prompt->Setup(version);
    prompt->Open();
  };
  versionCheck->SetActive(true);
}

}  // namespace onestroke
