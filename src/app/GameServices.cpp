// The run's services, the remote settings table and their start.
#include "app/GameServices.h"

#include "BuildSettings.h"
#include "platform/core/FrameHook.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/curl/CurlWebRequests.h"
#include "services/analytics/AnalyticsStartupCheck.h"

namespace onestroke {

namespace {

DesktopAnalyticsSettings AnalyticsSettings(const ServiceAddresses& addresses) {
  DesktopAnalyticsSettings settings;
  settings.folder = AppPaths::DataDir();
  settings.collectorUrl = addresses.analyticsUrl;
  return settings;
}

// Remote key (the same on every platform) to the saved integer it sets.
std::vector<RemoteConfig::ConfigData> RemoteEntries(PersistedValues& v) {
  auto entry = [](const IntPort& value) {
    const std::shared_ptr<SavedDataIntObject>& saved = value.Object();
    return RemoteConfig::ConfigData{saved->DataKey(), saved->DataKey(), saved};
  };
  return {
      entry(v.deltaTimeShowInterstitialConfig),
      entry(v.winCountAskForShowInterstitial),
      entry(v.deltaTimeShowFullAdsAuto),
      entry(v.allowOpenAppAd),
      entry(v.NeedShowMrecAdConfig),
      entry(v.allowShowAdWhenReloadLevel),
  };
}

}  // namespace

ServiceAddresses ServiceAddresses::FromBuild() { return {build::kRemoteConfigUrl, build::kVersionHost, ""}; }

GameServices::GameServices(PersistedValues& values, ServiceAddresses addresses_)
    : addresses(std::move(addresses_)),
      requests(std::make_shared<CurlWebRequests>()),
      analyticsPlatform(AnalyticsSettings(addresses), requests, Runtime::Device().AppId(),
                        Runtime::Device().AppVersion()),
      analytics(&analyticsPlatform),
      remoteConfigService(addresses.configUrl, requests, AppPaths::DataDir() / "RemoteConfig.json"),
      remoteEntries(RemoteEntries(values)) {}

GameServices& InstallGameServices(Engine& engine, ServiceAddresses addresses) {
  auto& services =
      engine.SetShared(std::make_shared<GameServices>(engine.Shared<PersistedValues>(), std::move(addresses)));
  auto* hook = engine.PersistentRoot().CreateChild("Services")->AddComponent<FrameHook>();
  GameServices* s = &services;
  hook->onFrame = [s](float dt) {
    s->requests->Update();
    s->analyticsPlatform.Update(dt);
  };
  return services;
}

void StartAnalyticsAndRemoteConfig(Engine& engine, GameServices& services) {
  Entity* holder = engine.PersistentRoot().CreateChild("AnalyticsAndRemoteConfig");
  auto* remote = holder->AddComponent<RemoteConfig>();
  remote->service = &services.remoteConfigService;
  remote->listConfigData = services.remoteEntries;
  auto* check = holder->AddComponent<AnalyticsStartupCheck>();
  check->platform = &services.analyticsPlatform;
  GameServices* s = &services;
  check->onInitialized.Subscribe([s, remote] {
    s->analytics.Setup();
    remote->Init();
  });
}

}  // namespace onestroke
