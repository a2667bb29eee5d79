// Device facts and the system link handler, behind an interface with a settable stand-in.
#pragma once

#include <string>
#include <vector>

namespace onestroke {

enum class PlatformKind { Android, IPhone, Desktop };

class IDevice {
 public:
  virtual ~IDevice() = default;
  // "Desktop counts as Android" for the game's platform rules.
  virtual PlatformKind Kind() const = 0;
  virtual bool IsAndroidLike() const { return Kind() != PlatformKind::IPhone; }
  virtual std::string AppId() const = 0;
  virtual std::string AppVersion() const = 0;
  // The system's preferred locale as "ll" or "ll_CC" (for example "fr", "ja_JP"); empty when unknown.
  virtual std::string SystemLocale() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  // Opens an https address with the system's handler; other schemes are refused. Returns success.
  virtual bool OpenUrl(const std::string& url) = 0;
};

// Stand-in for tests and tools: every fact is a field.
class StubDevice final : public IDevice {
 public:
  PlatformKind kind = PlatformKind::Desktop;
  std::string appId;
  std::string appVersion;
  std::string locale = "en_US";
  bool networkReachable = true;
  std::vector<std::string> openedUrls;

  StubDevice();
  PlatformKind Kind() const override { return kind; }
  std::string AppId() const override { return appId; }
  std::string AppVersion() const override { return appVersion; }
  std::string SystemLocale() const override { return locale; }
  bool IsNetworkReachable() const override { return networkReachable; }
  bool OpenUrl(const std::string& url) override;
};

// True for a well-formed "https://HOST[:PORT][/...]" address of visible ASCII only (no spaces or control
// characters, no user part), the only kind the game opens.
bool IsOpenableUrl(const std::string& url);

}  // namespace onestroke
