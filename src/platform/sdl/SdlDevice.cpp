// Device facts on SDL and the desktop's routing table.
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "BuildSettings.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace onestroke::sdl {

namespace {

// Answers questions about the machine by combining SDL calls with the text of the kernel's routing
// tables. The parsing functions work on text handed to them, and SdlDevice reaches its probe, link
// opener and clock through three stored functions, which the default constructor fills with the
// real ones. Locale and reachability are computed on the first request and then kept in mutable
// members, so even the const getters write to the object.
constexpr unsigned kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned kRouteReject = 0x0200;  // RTF_REJECT: an "unreachable" placeholder route

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool OpenWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("could not open " + url + ": " + SDL_GetError());
  return false;
}

// IPv4 table: "Iface Destination Gateway Flags RefCnt Use Metric Mask ...", hexadecimal fields.
bool HasDefaultIpv4Route(std::string_view table) {
  std::istringstream lines{std::string(table)};
  std::string line;
  std::getline(lines, line);  // header
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags, refCount, use, metric, mask;
    // A row with fewer than eight fields, a blank line included, is skipped without giving up on
    // the rest of the table.
    if (!(fields >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) continue;
    const unsigned bits = static_cast<unsigned>(std::strtoul(flags.c_str(), nullptr, 16));
    if (destination == "00000000" && mask == "00000000" && (bits & kRouteUp) && !(bits & kRouteReject) && iface != "lo")
      return true;
  }
  return false;
}

// IPv6 table: "destination prefix source prefix next-hop metric refcount use flags iface", no header.
bool HasDefaultIpv6Route(std::string_view table) {
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flags, iface;
    if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refCount >> use >> flags >>
          iface))
      continue;
    const unsigned bits = static_cast<unsigned>(std::strtoul(flags.c_str(), nullptr, 16));
    // An IPv6 address is written as 32 hexadecimal digits, and prefix "00" makes the route match
    // all of them. Flags "00000201" are up but still fail on the reject bit.
    if (destination == std::string(32, '0') && prefix == "00" && (bits & kRouteUp) && !(bits & kRouteReject) &&
        iface != "lo")
      return true;
  }
  return false;
}

}  // namespace

bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
  return HasDefaultIpv4Route(ipv4Routes) || HasDefaultIpv6Route(ipv6Routes);
}

bool SystemHasDefaultRoute() {
  // An unreadable table becomes empty text, which has no rows, so a missing IPv6 table leaves the
  // IPv4 answer standing. The temporary strings live until the call returns, which keeps the views
  // into them valid.
  return HasDefaultRoute(ReadFile("/proc/net/route", kMaxServiceFileBytes).value_or(""), ReadFile("/proc/net/ipv6_route", kMaxServiceFileBytes).value_or(""));
}

std::string LocaleTag(const char* language, const char* country) {
  // The country matters only with a language: "pt" and "BR" give "pt_BR", "ja" and null give "ja",
  // null and "BR" give "".
  if (!language || !*language) return "";
  std::string tag = language;
  if (country && *country) tag += std::string("_") + country;
  return tag;
}

SdlDevice::SdlDevice() : SdlDevice(SystemHasDefaultRoute, OpenWithSystem, SteadySeconds) {}

SdlDevice::SdlDevice(ReachabilityProbe probe, UrlOpener opener, SecondsClock clock)
    : _probe(std::move(probe)), _opener(std::move(opener)), _clock(std::move(clock)) {}

PlatformKind SdlDevice::Kind() const {
  const char* platform = SDL_GetPlatform();
  if (std::strcmp(platform, "iOS") == 0) return PlatformKind::IPhone;
  if (std::strcmp(platform, "Android") == 0) return PlatformKind::Android;
  return PlatformKind::Desktop;
}

std::string SdlDevice::AppId() const { return build::kAppId; }

std::string SdlDevice::AppVersion() const { return build::kVersion; }

std::string SdlDevice::SystemLocale() const {
  if (_locale) return *_locale;
  // Stored empty before SDL is asked, so a failed query is remembered too and not repeated.
  _locale.emplace();
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    *_locale = LocaleTag(locales[0].language, locales[0].country);
    SDL_free(locales);
  }
  return *_locale;
}

bool SdlDevice::IsNetworkReachable() const {
  const double now = _clock();
  // Both answers are reused: a probe at 10.0 s serves calls up to just before 15.0 s, and the call
  // at 15.0 s probes again.
  if (!_reachable || now - _reachableCheckedAt >= kReachabilityCacheSeconds) {
    _reachable = _probe();
    _reachableCheckedAt = now;
  }
  return *_reachable;
}

bool SdlDevice::OpenUrl(const std::string& url) {
  // Checked ahead of the opener, so an injected opener is held to the same rule as the real one.
  if (!IsOpenableUrl(url)) {
    Log::Warning("refused to open a non-https address: " + url);
    return false;
  }
  return _opener(url);
}

std::unique_ptr<IDevice> CreateDevice() { return std::make_unique<SdlDevice>(); }

void InstallPlatformDataDir() {
  char* path = SDL_GetPrefPath("", "onestroke");
  if (!path) return;
  AppPaths::SetPlatformDataDir(path);
  SDL_free(path);
}

}  // namespace onestroke::sdl
