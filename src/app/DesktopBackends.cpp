// The desktop's services: libcurl, libnotify, SDL's clipboard and the pictures folder.
#include "app/PlatformBackends.h"

#include "platform/curl/CurlWebRequests.h"
#include "platform/libnotify/LibnotifyPresenter.h"
#include "platform/sdl/SdlShareSheet.h"

namespace onestroke {

std::shared_ptr<IWebRequests> MakeWebRequests() { return std::make_shared<CurlWebRequests>(); }

std::shared_ptr<INotificationPresenter> MakeNotificationPresenter() { return std::make_shared<LibnotifyPresenter>(); }

std::unique_ptr<IShareSheet> MakeShareSheet() { return std::make_unique<sdl::SdlShareSheet>(); }

}  // namespace onestroke
