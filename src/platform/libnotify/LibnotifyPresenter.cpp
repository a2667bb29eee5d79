// libnotify backend of the desktop notifications. libnotify is opened at the first notification, not
// linked: it brings GLib, GObject and GIO, which the game's first frame does not need.
#include "platform/libnotify/LibnotifyPresenter.h"

#include <libnotify/notify.h>

#include "BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"

namespace onestroke {

namespace {

// The calls made, from libnotify (GLib's through it: libnotify depends on GLib and GObject).
struct NotifyApi {
  decltype(&notify_init) init = nullptr;
  decltype(&notify_uninit) uninit = nullptr;
  decltype(&notify_notification_new) notificationNew = nullptr;
  decltype(&notify_notification_show) notificationShow = nullptr;
  decltype(&g_object_unref) objectUnref = nullptr;
  decltype(&g_error_free) errorFree = nullptr;
};

// libnotify, opened once; null (logged) when it cannot be.
const NotifyApi* Notify() {
  static const NotifyApi* const api = []() -> const NotifyApi* {
    static SharedLibrary library("libnotify.so.4");
    static NotifyApi loaded;
    const bool bound = library.Loaded() && library.Bind(loaded.init, "notify_init") &&
                       library.Bind(loaded.uninit, "notify_uninit") &&
                       library.Bind(loaded.notificationNew, "notify_notification_new") &&
                       library.Bind(loaded.notificationShow, "notify_notification_show") &&
                       library.Bind(loaded.objectUnref, "g_object_unref") &&
                       library.Bind(loaded.errorFree, "g_error_free");
    if (!bound) {
      Log::Warning("Desktop notification: libnotify could not be loaded: " + library.Error());
      return nullptr;
    }
    return &loaded;
  }();
  return api;
}

}  // namespace

LibnotifyPresenter::~LibnotifyPresenter() {
  if (_initialised) Notify()->uninit();
}

bool LibnotifyPresenter::Show(const std::string& title, const std::string& text) {
  const NotifyApi* notify = Notify();
  if (!notify) return false;
  if (!_initialised) _initialised = notify->init(build::kAppName);
  if (!_initialised) return false;
  NotifyNotification* notification = notify->notificationNew(title.c_str(), text.c_str(), nullptr);
  GError* error = nullptr;
  const bool shown = notify->notificationShow(notification, &error);
  if (error) {
    Log::Warning(std::string("Desktop notification: ") + error->message);
    notify->errorFree(error);
  }
  notify->objectUnref(notification);
  return shown;
}

}  // namespace onestroke
