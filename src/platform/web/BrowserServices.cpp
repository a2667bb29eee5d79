// navigator.onLine, window.open, navigator.vibrate, Notification and navigator.share / clipboard.
#include "platform/web/BrowserServices.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>

#include "platform/core/Device.h"

namespace onestroke::web {
namespace {

// Reaches the browser's services through small script functions that the C++ functions and classes
// below wrap. A share is the one call whose outcome comes back later: Share files the caller's
// callback under a call number, the script carries that number through its promises, and the
// exported onestroke_web_shared looks the callback up, removes it and runs it. Text the script
// sends back is allocated on the C++ heap and freed there.
EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });

// With noopener the browser hands back no window, opened or not.
EM_JS(void, OpenTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

EM_JS(void, VibrateFor, (int ms), {
  if (navigator.vibrate) navigator.vibrate(ms);
});

EM_JS(int, ShowNotification, (const char* title, const char* text), {
  if (typeof Notification === "undefined" || Notification.permission !== "granted") return 0;
  try {
    new Notification(UTF8ToString(title), {body: UTF8ToString(text), icon: "icons/icon-192.png"});
    return 1;
  } catch (err) {
    // Some browsers, Chrome on Android among them, have Notification but throw from its
    // constructor; the 0 makes Show return false there.
    return 0;
  }
});

// The answer is not waited for: ShowNotification reads the permission afresh on each call.
EM_JS(void, AskNotificationPermission, (), {
  if (typeof Notification !== "undefined" && Notification.permission === "default") Notification.requestPermission();
});

// The share sheet where there is one, else the clipboard and a download. Reports through _onestroke_web_shared.
EM_JS(void, ShareThrough, (int call, const char* subject, const char* text, const unsigned char* png, int pngBytes,
                           const char* name), {
  const title = UTF8ToString(subject);
  const body = UTF8ToString(text);
  const fileName = UTF8ToString(name);
  const bytes = pngBytes > 0 ? HEAPU8.slice(png, png + pngBytes) : null;
  const report = function(shared, target) {
    // Counts UTF-8 bytes, not characters, plus one for the closing zero. onestroke_web_shared
    // takes over the buffer and frees it.
    const n = lengthBytesUTF8(target) + 1;
    const p = _malloc(n);
    stringToUTF8(target, p, n);
    Module._onestroke_web_shared(call, shared, p);
    Module._onestroke_web_wake();
  };
  const file = bytes ? new File([bytes], fileName, {type: "image/png"}) : null;
  const fallback = function() {
    const targets = [];
    // A refused copy is swallowed, and without a clipboard a resolved promise stands in, so the
    // download step below runs either way.
    const copied = navigator.clipboard && navigator.clipboard.writeText ?
        navigator.clipboard.writeText(body).then(function() { targets.push("clipboard"); }, function() {}) :
        Promise.resolve();
    copied.then(function() {
      if (file) {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(file);
        link.download = fileName;
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The click only starts the download, so the object URL is kept ten more seconds for the
        // browser to read from.
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
        targets.push(fileName);
      }
      // With the text copied and a picture named level.png this reports 1 and "clipboard,
      // level.png"; with no copy and no picture, 0 and an empty text.
      report(targets.length ? 1 : 0, targets.join(", "));
    });
  };
  if (navigator.share) {
    const data = {title: title, text: body};
    if (file && navigator.canShare && navigator.canShare({files: [file]})) data.files = [file];
    navigator.share(data).then(function() { report(1, "share"); }, function(err) {
      // AbortError means the player closed the sheet: that counts as not shared, and nothing is
      // copied or downloaded. Other errors go on to the fallback.
      if (err && err.name === "AbortError") report(0, "");
      else fallback();
    });
  } else {
    fallback();
  }
});

std::map<int, std::function<void(ShareResultKind, const std::string&)>>& ShareCalls() {
  static std::map<int, std::function<void(ShareResultKind, const std::string&)>> calls;
  return calls;
}

}  // namespace

bool IsOnline() { return BrowserOnline() != 0; }

bool OpenInNewTab(const std::string& url) {
  if (!IsOpenableUrl(url)) return false;
  OpenTab(url.c_str());
  return true;
}

int VibrationHaptics::Milliseconds(HapticEffect effect) {
  switch (effect) {
    case HapticEffect::Selection:
    case HapticEffect::LightImpact:
      return 10;
    case HapticEffect::MediumImpact:
    case HapticEffect::Success:
      return 20;
    case HapticEffect::Warning:
    case HapticEffect::HeavyImpact:
      return 35;
    case HapticEffect::Failure:
      return 50;
    case HapticEffect::DeviceDefault:
    case HapticEffect::Plain:
      return 80;
  }
  // Reached only by a value outside the cases above.
  return 20;
}

void VibrationHaptics::Play(HapticEffect effect) { VibrateFor(Milliseconds(effect)); }

bool WebNotificationPresenter::Show(const std::string& title, const std::string& text) {
  return ShowNotification(title.c_str(), text.c_str()) != 0;
}

void WebNotificationPresenter::AskPermission() { AskNotificationPermission(); }

void WebShareSheet::Share(const ShareRequest& request, std::function<void(ShareResultKind, const std::string&)> done) {
  static int nextCall = 1;
  const int call = nextCall++;
  ShareCalls()[call] = std::move(done);
  std::optional<std::string> png;
  // The PNG lives only until Share returns; the script takes its own copy with slice, as the share
  // sheet may stay open much longer. Without an encoder, or when it gives nothing, the text goes
  // alone.
  if (request.image && _encode) png = _encode(*request.image);
  ShareThrough(call, request.subject.c_str(), request.text.c_str(),
               png ? reinterpret_cast<const unsigned char*>(png->data()) : nullptr,
               png ? static_cast<int>(png->size()) : 0, request.imageName.c_str());
}

}  // namespace onestroke::web

extern "C" EMSCRIPTEN_KEEPALIVE void onestroke_web_shared(int call, int shared, char* target) {
  const std::string text = target;
  std::free(target);
  auto& calls = onestroke::web::ShareCalls();
  const auto found = calls.find(call);
  if (found == calls.end()) return;
  // Taken out of the map before it runs, so a callback may start another share, and a second
  // report for the same number finds nothing.
  auto done = std::move(found->second);
  calls.erase(found);
  if (done) done(shared ? onestroke::ShareResultKind::Shared : onestroke::ShareResultKind::NotShared, text);
}
