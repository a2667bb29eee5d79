// Settable device stand-in.
#include "platform/core/Device.h"

#include <cctype>
#include <string_view>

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

bool IsOpenableUrl(const std::string& url) {
  constexpr std::string_view kScheme = "https://";
  if (url.rfind(kScheme, 0) != 0) return false;
  // The host: letters, digits, dots and hyphens (no user part, no second host hidden behind an "@"),
  // then an optional port of digits.
  size_t i = kScheme.size();
  const auto hostChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; };
  const size_t hostStart = i;
  while (i < url.size() && hostChar(url[i])) ++i;
  if (i == hostStart || url[hostStart] == '.' || url[hostStart] == '-') return false;
  if (i < url.size() && url[i] == ':') {
    const size_t portStart = ++i;
    while (i < url.size() && std::isdigit(static_cast<unsigned char>(url[i]))) ++i;
    if (i == portStart || i - portStart > 5) return false;
  }
  if (i < url.size() && url[i] != '/' && url[i] != '?' && url[i] != '#') return false;
  // The rest: visible ASCII only (no spaces, no control characters; other text comes percent-encoded).
  for (; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`' ||
        c == '{' || c == '|' || c == '}')
      return false;
  }
  return true;
}

}  // namespace onestroke
