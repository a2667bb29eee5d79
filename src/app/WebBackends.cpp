// The browser's services: fetch, web notifications and the Web Share API (the picture as a PNG).
#include "app/PlatformBackends.h"

#include "platform/core/Files.h"
#include "platform/sdl/SdlPng.h"
#include "platform/web/BrowserServices.h"
#include "platform/web/FetchWebRequests.h"

namespace onestroke {

std::shared_ptr<IWebRequests> MakeWebRequests() { return std::make_shared<web::FetchWebRequests>(); }

std::shared_ptr<INotificationPresenter> MakeNotificationPresenter() {
  return std::make_shared<web::WebNotificationPresenter>();
}

std::unique_ptr<IShareSheet> MakeShareSheet() {
  return std::make_unique<web::WebShareSheet>([](const Image& image) -> std::optional<std::string> {
    const std::filesystem::path file = "/tmp/share.png";
    if (!sdl::SavePng(image, file).empty()) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(file, kMaxMediaFileBytes);
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return bytes;
  });
}

}  // namespace onestroke
