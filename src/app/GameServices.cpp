// The run's services, the remote settings table and their start.
#include "app/GameServices.h"

#include <fmt/format.h>

#include "BuildSettings.h"
#include "app/GameRun.h"
#include "app/PlatformBackends.h"
#include "platform/core/Check.h"
#include "platform/core/FrameHook.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "services/analytics/AnalyticsStartupCheck.h"
#include "services/notifications/NotificationController.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

namespace {

// Sets up the services of a run and ties them to the frame loop. InstallGameServices puts one
// GameServices on the engine and adds a frame hook that moves web requests, analytics and due
// reminders along; Services finds that object again. StartReminders and
// StartAnalyticsAndRemoteConfig then add components to the persistent root that point into it, so
// it has to exist before them. Addresses start from the build settings, and the command line can
// replace two of them.
DesktopAnalyticsSettings AnalyticsSettings(const ServiceAddresses& addresses) {
  DesktopAnalyticsSettings settings;
  settings.folder = AppPaths::DataDir();
  settings.collectorUrl = addresses.analyticsUrl;
  return settings;
}

// Remote key (the same on every platform) to the saved integer it sets.
std::vector<RemoteConfig::ConfigData> RemoteEntries(PersistedValues& v) {
  // The saved value's own data key fills all the name fields, so renaming the key in storage also
  // changes the remote key. The entry keeps the address of the port, which means the
  // PersistedValues must outlive it.
  auto entry = [](IntPort& value) {
    const std::string& key = value.Object()->DataKey();
    return RemoteConfig::ConfigData{key, key, &value, key};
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

constexpr int kReminderPushId = 1000;  // the reminder times take 1000, 1001, ...
constexpr double kDueCheckSeconds = 1;

AndroidChanelSetting ReminderChannel() {
  TextLocalizeStore& texts = TextLocalizeStore::Shared();
  return {"daily_reminders", texts.GetText("notifications.channelName"), 3,
          texts.GetText("notifications.channelDescription")};
}

}  // namespace

ServiceAddresses ServiceAddresses::FromBuild() { return {build::kRemoteConfigUrl, build::kVersionHost, ""}; }

std::string ServiceAddresses::SetOption(const std::string& name, const std::string& address) {
  // An unknown name leaves `into` null and is refused before the address is looked at. The
  // analytics address has no option here.
  std::string* into = name == "config-url" ? &configUrl : name == "version-host" ? &versionHost : nullptr;
  if (!into) return "no service address option --" + name;
  // The check comes before the assignment, so a refused address leaves the earlier one in place.
  if (!IsAllowedWebUrl(address)) return "--" + name + " takes an https address (or http://127.0.0.1 / http://localhost)";
  *into = address;
  return {};
}

std::string ServiceAddresses::FromCommandLine(Args& args, ServiceAddresses& addresses) {
  // The first bad option ends the loop, but those before it have been applied: with a good
  // config-url and a bad version-host, the new configUrl stays set when the problem is returned.
  for (const char* name : {"config-url", "version-host"})
    if (std::optional<std::string> address = args.Option(name))
      if (std::string problem = addresses.SetOption(name, *address); !problem.empty()) return problem;
  return {};
}

// The later initialisers read earlier members: analyticsPlatform needs both addresses and
// requests, and remoteConfigService needs them too. Members are initialised in the order the
// header declares them, so moving a declaration there could make one read another before it is
// built.
GameServices::GameServices(PersistedValues& values, ServiceAddresses addresses_)
    : addresses(std::move(addresses_)),
      requests(MakeWebRequests()),
      analyticsPlatform(AnalyticsSettings(addresses), requests, Runtime::Device().AppId(),
                        Runtime::Device().AppVersion()),
      analytics(&analyticsPlatform),
      remoteConfigService(addresses.configUrl, requests, AppPaths::DataDir() / "RemoteConfig.json"),
      remoteEntries(RemoteEntries(values)),
      notificationService(AppPaths::DataDir() / "notifications.json", MakeNotificationPresenter()),
      notificationManager(ReminderChannel(), notificationService),
      notificationSetting(CustomNotificationSetting::FromTexts(TextLocalizeStore::Shared(), kReminderPushId)) {
  rate.storeHost = build::kStoreHost;
  // The store host has to be set by now, since the link is taken from `rate` at this point.
  review = std::make_unique<DesktopReview>(rate.GetLink());
  shareSheet = MakeShareSheet();
  share.subject = build::kAppName;
  share.storeHost = build::kStoreHost;
  // `share` only borrows the sheet; the unique_ptr in this object keeps it alive.
  share.sheet = shareSheet.get();
  privacyPage.link = build::kPrivacyUrl;
  privacy.privacyLink = &privacyPage;
  // The handlers hold a plain pointer to a member, so this object must stay at the same address
  // once it is built.
  AnalyticController* a = &analytics;
  rate.onOpenRateLink.Subscribe([a] { a->LogOpenRateLink(); });
  share.onShared.Subscribe([a] { a->LogShare(); });
}

GameServices& Services(Engine& engine) {
  GameServices* services = engine.FindShared<GameServices>();
  ONESTROKE_ASSERT(services);  // InstallGameServices runs first
  return *services;
}

GameServices& InstallGameServices(Engine& engine, ServiceAddresses addresses) {
  // Services already in place win: the addresses passed in are dropped, and no second frame hook
  // is added.
  if (GameServices* installed = engine.FindShared<GameServices>()) return *installed;
  auto& services =
      engine.SetShared(std::make_shared<GameServices>(engine.Shared<PersistedValues>(), std::move(addresses)));
  auto* hook = engine.PersistentRoot().CreateChild("Services")->AddComponent<FrameHook>();
  GameServices* s = &services;
  // A share sheet that copied the link says where the link and the picture went.
  if (GameRun* run = engine.FindShared<GameRun>()) {
    // The handler is added only if the GameRun exists at this moment, so a run created later gets
    // no toast for a copied link.
    ToastEvent* toasts = &run->toasts;
    services.share.onShareResult.Subscribe([toasts](ShareResultKind result, const std::string& target) {
      // Searching backwards from position 0 tests only the start of the target, so a share that
      // went anywhere but the clipboard shows no toast.
      if (result != ShareResultKind::Shared || target.rfind("clipboard", 0) != 0) return;
      TextLocalizeStore& texts = TextLocalizeStore::Shared();
      std::string message = texts.GetText("popups.sharedLinkCopied");
      // A target of "clipboard, pic.png" has its comma at 9, so the text from 11 on, "pic.png",
      // goes into the picture sentence. Without ", " the message speaks of the link alone.
      if (const size_t comma = target.find(", "); comma != std::string::npos)
        message += " " + fmt::format(fmt::runtime(texts.GetText("popups.sharedPictureSaved")), target.substr(comma + 2));
      toasts->InvokeEventShowToast(message);
    });
  }
  // The counter lives inside the closure, hence `mutable`; it adds up frame time between the
  // reminder checks, while requests and analytics move on every frame.
  hook->onFrame = [s, sinceDueCheck = 0.0](float dt) mutable {
    s->requests->Update();
    s->analyticsPlatform.Update(dt);
    sinceDueCheck += dt;
    if (sinceDueCheck < kDueCheckSeconds) return;
    // Starting again from zero drops the excess: with frames of 0.4 s the check comes on every
    // third frame, at 1.2 s, and one very long frame still gives a single check.
    sinceDueCheck = 0;
    s->notificationService.ShowDue(Runtime::Now());
  };
  return services;
}

void StartReminders(Engine& engine, GameServices& services) {
  PersistedValues& values = engine.Shared<PersistedValues>();
  Entity* holder = engine.PersistentRoot().CreateChild("Reminders");
  holder->SetActive(false);  // wakes once bound
  auto* controller = holder->AddComponent<NotificationController>();
  // The components get plain pointers into the services and the saved values, so both must outlive
  // this holder.
  controller->notificationManager = &services.notificationManager;
  controller->flagCanRequestPermission = &values.flagCanRequestPermission;
  auto* schedule = holder->AddComponent<NotificationDailySchedule>();
  schedule->dataStore = InterfaceObject<IDataStorage>(values.gameData);
  schedule->notificationManager = &services.notificationManager;
  schedule->notificationSetting = services.notificationSetting;
  schedule->instanceObject = &services.notificationSchedule;
  schedule->enableNotification = &values.enableNotification;
  holder->SetActive(true);
}

void StartAnalyticsAndRemoteConfig(Engine& engine, GameServices& services) {
  Entity* holder = engine.PersistentRoot().CreateChild("AnalyticsAndRemoteConfig");
  auto* remote = holder->AddComponent<RemoteConfig>();
  remote->service = &services.remoteConfigService;
  remote->listConfigData = services.remoteEntries;
  auto* check = holder->AddComponent<AnalyticsStartupCheck>();
  check->platform = &services.analyticsPlatform;
  GameServices* s = &services;
  // The remote settings wait for the same event as analytics, and Init comes second so that
  // analytics has been set up by then.
  check->onInitialized.Subscribe([s, remote] {
    s->analytics.Setup();
    remote->Init();
  });
}

}  // namespace onestroke
