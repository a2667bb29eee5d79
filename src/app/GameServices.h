// The services that live for the whole run: web requests, analytics, remote settings, reminders. One per engine,
// put in place by the start-up actions (the game) or the scenario tool, and moved on once a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/PersistedValues.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/core/Args.h"
#include "platform/core/Engine.h"
#include "platform/net/WebRequests.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/remoteconfig/HttpRemoteConfig.h"
#include "services/analytics/AnalyticController.h"
#include "services/notifications/NotificationDailySchedule.h"
#include "services/notifications/NotificationManager.h"
#include "platform/sharing/DesktopReview.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/sharing/RateConfig.h"
#include "services/sharing/ShareConfig.h"

namespace onestroke {

// Where the services are reached; the build settings unless the command line says otherwise.
struct ServiceAddresses {
  std::string configUrl;     // the remote settings document
  std::string versionHost;   // scheme, host and port of the version service
  std::string analyticsUrl;  // the analytics collector; empty: events stay in the data folder
  static ServiceAddresses FromBuild();

  // Sets the address of the option `name` ("config-url" or "version-host"); the problem when the address
  // is not https (or plain http to 127.0.0.1 / localhost), or when no such option exists.
  std::string SetOption(const std::string& name, const std::string& address);
  // Takes --config-url URL and --version-host URL from args; the problem of a bad one.
  static std::string FromCommandLine(Args& args, ServiceAddresses& addresses);
};

class GameServices {
 public:
  GameServices(PersistedValues& values, ServiceAddresses addresses);

  ServiceAddresses addresses;
  std::shared_ptr<IWebRequests> requests;
  DesktopAnalytics analyticsPlatform;
  AnalyticController analytics;
  HttpRemoteConfig remoteConfigService;
  // Which saved integers the remote settings control, and under which keys.
  std::vector<RemoteConfig::ConfigData> remoteEntries;
  DesktopNotifications notificationService;  // "notifications.json" in the data folder
  NotificationManager notificationManager;
  std::shared_ptr<CustomNotificationSetting> notificationSetting;
  NotificationDailyScheduleInstance notificationSchedule;
  // Rating, sharing and the privacy page; the buttons that call them are bound by the screens.
  RateConfig rate;
  std::unique_ptr<DesktopReview> review;
  std::unique_ptr<IShareSheet> shareSheet;
  ShareConfig share;
  OpenLinkHelper privacyPage;
  GpdrInstance2 privacy;  // its consent platform is the ad network's, once the ads start; else the privacy page
};

// The engine's GameServices; they must be installed.
GameServices& Services(Engine& engine);
// Makes the engine's GameServices and hooks them to the frame loop, unless it has them already (a tool
// may put its own in place before the start-up actions run).
GameServices& InstallGameServices(Engine& engine, ServiceAddresses addresses);
// The reminders on the persistent root: the channel and cancel-all at start, the session log and the
// schedule at every pause (before the storages are saved, so this pause's session is in the file).
void StartReminders(Engine& engine, GameServices& services);
// The analytics check on the persistent root; once it passes, analytics Setup and the remote settings.
void StartAnalyticsAndRemoteConfig(Engine& engine, GameServices& services);

}  // namespace onestroke
