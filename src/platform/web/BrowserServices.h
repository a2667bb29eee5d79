// The browser's services behind the game's interfaces: links, reachability, vibration, notifications
// and sharing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/haptics/Haptics.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/sharing/SharingPlatform.h"

namespace onestroke::web {

// navigator.onLine.
bool IsOnline();
// Opens an https address in a new tab (without a handle back to the game); false for other addresses.
bool OpenInNewTab(const std::string& url);

// navigator.vibrate where the browser has it; nothing elsewhere.
class VibrationHaptics final : public IHaptics {
 public:
  void Play(HapticEffect effect) override;
  // How long each effect vibrates, in milliseconds.
  static int Milliseconds(HapticEffect effect);
};

// Web notifications, shown only once the player allowed them; none otherwise.
class WebNotificationPresenter final : public INotificationPresenter {
 public:
  bool Show(const std::string& title, const std::string& text) override;
  // Asks the browser for permission (once the player switched reminders on; the switch's tap is the
  // gesture the browser wants). Does nothing when it was answered before.
  static void AskPermission();
};

// navigator.share where present (the text, and the picture when the browser can share files); else the
// text goes to the clipboard and the picture is offered as a download.
class WebShareSheet final : public IShareSheet {
 public:
  using PngEncoder = std::function<std::optional<std::string>(const Image&)>;
  explicit WebShareSheet(PngEncoder encode) : _encode(std::move(encode)) {}
  // The target reported: "share" (the browser's sheet), else "clipboard" and the picture's file name,
  // joined by ", " (as the desktop's sheet reports them).
  void Share(const ShareRequest& request, std::function<void(ShareResultKind, const std::string&)> done) override;

 private:
  PngEncoder _encode;
};

}  // namespace onestroke::web
