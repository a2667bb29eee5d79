// Device facts on SDL: platform, app identity, system language, network reachability, opening links.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Device.h"

namespace onestroke::sdl {

class SdlDevice final : public IDevice {
 public:
  using ReachabilityProbe = std::function<bool()>;
  using UrlOpener = std::function<bool(const std::string& url)>;
  using SecondsClock = std::function<double()>;  // a monotonic clock, in seconds

  // How long a reachability answer is reused before the probe runs again.
  static constexpr double kReachabilityCacheSeconds = 5.0;

  // The real device: the routing table as the probe, SDL_OpenURL as the link handler.
  SdlDevice();
  // With injected parts (tests).
  SdlDevice(ReachabilityProbe probe, UrlOpener opener, SecondsClock clock);

  PlatformKind Kind() const override;
  std::string AppId() const override;
  std::string AppVersion() const override;
  // Asked of SDL once (it can be slow), then cached.
  std::string SystemLocale() const override;
  bool IsNetworkReachable() const override;
  bool OpenUrl(const std::string& url) override;

 private:
  ReachabilityProbe _probe;
  UrlOpener _opener;
  SecondsClock _clock;
  mutable std::optional<std::string> _locale;
  mutable std::optional<bool> _reachable;
  mutable double _reachableCheckedAt = 0.0;
};

// True when an IPv4 or IPv6 routing table (the text of /proc/net/route and /proc/net/ipv6_route)
// holds a usable default route: the machine can reach beyond its own networks.
bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);
// Reads this machine's routing tables; false when they cannot be read.
bool SystemHasDefaultRoute();

// The "ll" or "ll_CC" form of a preferred locale.
std::string LocaleTag(const char* language, const char* country);

std::unique_ptr<IDevice> CreateDevice();

// Gives AppPaths the platform's own folder for the game's data (SDL's preference path), for a machine
// without HOME; nothing when SDL has none either.
void InstallPlatformDataDir();

}  // namespace onestroke::sdl
