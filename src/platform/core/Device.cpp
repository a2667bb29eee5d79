// Settable device stand-in.
#include "platform/core/Device.h"

#include "BuildSettings.h"

namespace onestroke {

// Fills the stub's identity from build constants and records accepted links in openedUrls without
// opening them.
StubDevice::StubDevice() : appId(build::kAppId), appVersion(build::kVersion) {}

bool StubDevice::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) return false;
  openedUrls.push_back(url);
  return true;
}

bool IsOpenableUrl(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }

}  // namespace onestroke
