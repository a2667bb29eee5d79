// The main scene's analytics bindings.
#include "app/ServiceEvents.h"

#include "app/GameRun.h"
#include "app/GameServices.h"
#include "puzzle/play/GameView.h"
#include "screens/popups/PopupManager.h"
#include "services/versionmove/MoveToNewVersion.h"
#include "services/versionmove/PopupAskToNewVersion.h"

namespace onestroke {

namespace {

const std::vector<int> kWinCountsToReport = {1, 5, 10, 20, 30, 50, 100, 200, 300, 500, 1000};

}  // namespace

void SavedValueAnalytics::OnEnable() {
  if (!analytics) return;
  if (winCount)
    _winCountChanged = winCount->OnDataChanged().Connect([this](int count) {
      for (int milestone : winCountsToReport)
        if (milestone == count) analytics->LogEventWinCount(count);
    });
  if (themeIndex)
    _themeChanged = themeIndex->OnDataChanged().Connect([this](int index) { analytics->LogThemeEventSelect(index); });
}

void SavedValueAnalytics::OnDisable() {
  _winCountChanged.Reset();
  _themeChanged.Reset();
}

void BindServiceEvents(const MainScene& scene, GameRun& run, GameServices& services, PersistedValues& values) {
  AnalyticController* analytics = &services.analytics;
  GameViewInstance* session = &run.session;
  scene.gameView->onWinLevelEvent.Subscribe([analytics, session] {
    const PackPtr& pack = session->CurrentPack();
    const LevelPtr& level = session->CurrentLevelData();
    if (pack && level) analytics->LogCompleteLevel(pack->IndexOfLevelData(*level) + 1);
  });

  Entity* holder = scene.root->CreateChild("SavedValueAnalytics");
  holder->SetActive(false);
  auto* listener = holder->AddComponent<SavedValueAnalytics>();
  listener->analytics = analytics;
  listener->winCount = &values.winCount;
  listener->themeIndex = &values.currentBgThemeDotIndex;
  listener->winCountsToReport = kWinCountsToReport;
  holder->SetActive(true);

  Entity* versionCheck = scene.root->CreateChild("MoveToNewVersion");
  versionCheck->SetActive(false);
  auto* move = versionCheck->AddComponent<MoveToNewVersion>();
  const std::string& host = services.addresses.versionHost;
  move->baseUrl = host.empty() ? "" : host + MoveToNewVersion::kConfigPath;
  move->winCount = &values.winCount;
  move->requests = services.requests.get();
  PopupManager* popups = scene.popups;
  move->showPrompt = [popups](const MoveNewVersion& version) {
    auto* prompt = popups ? popups->GetPopup<PopupAskToNewVersion>() : nullptr;
    if (!prompt) return;
    prompt->Setup(version);
    prompt->Open();
  };
  versionCheck->SetActive(true);
}

}  // namespace onestroke
