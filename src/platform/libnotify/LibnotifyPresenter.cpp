// libnotify backend of the desktop notifications.
#include "platform/libnotify/LibnotifyPresenter.h"

#include <libnotify/notify.h>

#include "BuildSettings.h"
#include "platform/core/Log.h"

namespace onestroke {

// Shows desktop notifications, starting libnotify at the first Show and closing it only if that
// start succeeded.
LibnotifyPresenter::~LibnotifyPresenter() {
  if (_initialised) notify_uninit();
}

bool LibnotifyPresenter::Show(const std::string& title, const std::string& text) {
  // A failed start leaves the flag false, so the next Show tries again.
  if (!_initialised) _initialised = notify_init(build::kAppName);
  if (!_initialised) return false;
  NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
  GError* error = nullptr;
  const bool shown = notify_notification_show(notification, &error);
  if (error) {
    Log::Warning(std::string("Desktop notification: ") + error->message);
    g_error_free(error);
  }
  // Drops this function's own reference, whether or not showing succeeded.
  g_object_unref(G_OBJECT(notification));
  return shown;
}

}  // namespace onestroke
