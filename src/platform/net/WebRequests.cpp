// Which addresses the game may call.
#include "platform/net/WebRequests.h"

#include <algorithm>

namespace onestroke {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// "http://HOST", then nothing or ":PORT" (digits), then the end or a path: no other host can hide in it.
bool IsLoopbackHttp(const std::string& url) {
  for (const std::string host : {"http://127.0.0.1", "http://localhost"}) {
    if (!StartsWith(url, host.c_str())) continue;
    const size_t authorityEnd = std::min(url.find('/', host.size()), url.size());
    const std::string rest = url.substr(host.size(), authorityEnd - host.size());
    if (rest.empty()) return true;
    return rest.size() > 1 && rest[0] == ':' &&
           rest.find_first_not_of("0123456789", 1) == std::string::npos;
  }
  return false;
}

}  // namespace

bool IsAllowedWebUrl(const std::string& url) {
  if (url.find_first_of(" \t\r\n") != std::string::npos) return false;
  return (StartsWith(url, "https://") && url.size() > 8) || IsLoopbackHttp(url);
}

WebResponse RefusedResponse(const std::string& url) {
  WebResponse response;
  response.result = WebResponse::Result::Refused;
  response.error = "refused address (https only): " + url;
  return response;
}

}  // namespace onestroke
