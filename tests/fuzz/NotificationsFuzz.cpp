// Fuzzes the desktop reminders file: whatever it holds, the service starts (setting a damaged file
// aside), and once it has scheduled a reminder its file reads back whole.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/notifications/DesktopNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  const auto file = fuzz::FreshFile("notifications", "notifications.json", fuzz::AsText(data, size));
  {
    DesktopNotifications service(file, nullptr);
    service.ShowDue(DateTime::Latest());
    service.Schedule({7, "daily", "Title", "Text", "", "", DateTime::Of(2026, 12, 20, 9, 0, 0), 86400.0});
  }
  const auto read = DesktopNotifications::Read(file);
  if (!read.error.empty()) fuzz::Broken("a file the service wrote does not read back");
  return 0;
}
