// The platform's own services for a run: web requests, the notification presenter, the share sheet
// (libcurl, libnotify and SDL's clipboard on the desktop; fetch, web notifications and the Web Share
// API in the browser).
#pragma once

#include <memory>

#include "platform/net/WebRequests.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/sharing/SharingPlatform.h"

namespace onestroke {

std::shared_ptr<IWebRequests> MakeWebRequests();
std::shared_ptr<INotificationPresenter> MakeNotificationPresenter();
std::unique_ptr<IShareSheet> MakeShareSheet();

}  // namespace onestroke
