// The version check, its cached answer and the prompt at start.
#include "services/versionmove/MoveToNewVersion.h"

#include <cstdio>

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {

namespace {

// Shows the prompt from the stored answer, then asks the service for a newer one if a check is
// due. The reply is only stored, so it reaches the player at a later start. The answer and the day
// of the last check are separate preference texts; the day sets both the pause between requests
// and the age at which a forced prompt may be closed. A failed request changes neither text. Links
// shorter than this length count as absent.
constexpr size_t kMinLinkLength = 5;

// "MM/dd/yyyy" as a date at midnight.
std::optional<DateTime> ParseCheckDate(const std::string& text) {
  int month = 0, day = 0, year = 0;
  char end = 0;
  // Exactly three fields must be read: the closing %c matches only if something follows the year,
  // and the count of 4 then refuses the text.
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d%c", &month, &day, &year, &end) != 3) return std::nullopt;
  return DateTime::Make(year, month, day);
}

}  // namespace

std::optional<MoveNewVersion> MoveToNewVersion::CachedAnswer() {
  const std::string cached = Runtime::Prefs().GetString(keyPlayPrefSave);
  // ToJson writes field names such as android_url even for empty links, so this mainly turns away
  // the empty text of a withdrawn move before it is parsed.
  if (cached.find("url") == std::string::npos) return std::nullopt;
  return MoveNewVersion::FromJson(cached);
}

std::optional<DateTime> MoveToNewVersion::LastCheckDate() {
  const std::string text = Runtime::Prefs().GetString(keyPlayPrefSaveDate);
  if (text.find('/') == std::string::npos) return std::nullopt;
  return ParseCheckDate(text);
}

void MoveToNewVersion::SaveData(const std::optional<MoveNewVersion>& version) {
  // One link of at least 5 characters, for either platform, is enough to keep the answer.
  const bool withdrawn =
      !version || (version->android_url.size() < kMinLinkLength && version->ios_url.size() < kMinLinkLength);
  Runtime::Prefs().SetString(keyPlayPrefSave, withdrawn ? "" : version->ToJson());
  Runtime::Prefs().SetString(keyPlayPrefSaveDate, Runtime::Now().Format("MM/dd/yyyy"));
}

void MoveToNewVersion::Start() {
  if (std::optional<MoveNewVersion> cached = CachedAnswer(); cached && cached->is_force_update) {
    const std::optional<DateTime> checked = LastCheckDate();
    // The stored day reads as midnight, so a check made 30 calendar days ago is stale at whatever
    // hour the game starts. A missing or unreadable day counts as stale too.
    const bool stale = !checked || *checked <= Runtime::Now().AddDays(-kDaysAnswerTrusted);
    if (stale && !cached->is_cancelable) {
      Log::Warning("The version answer is older than 30 days: the prompt can be closed", this);
      // Changes this copy only; the stored answer keeps its flag. Without it the prompt's Close
      // would refuse.
      cached->is_cancelable = true;
    }
    if (showPrompt) showPrompt(*cached);
    else Log::Error("MoveToNewVersion has no prompt to show", this);
  }
  FetchNewDataFromApi();
}

void MoveToNewVersion::OnDestroy() {
  // 0 stands for no pending request. The callback uses this, so a pending one is cancelled before
  // the component goes.
  if (_request && requests) requests->Cancel(_request);
  _request = 0;
}

std::string MoveToNewVersion::RequestUrl() const {
  return baseUrl + appIdName + "&os=" + (Runtime::Device().IsAndroidLike() ? "android" : "iOS");
}

void MoveToNewVersion::FetchNewDataFromApi() {
  // An unset winCount does not hold the check back.
  if ((winCount && winCount->Value() < kWinsBeforeChecking) || !Runtime::Device().IsNetworkReachable()) return;
  const std::optional<DateTime> last = LastCheckDate();
  if (!last) {
    // Without a readable day the wait starts today, so the first request goes out three days later
    // at the earliest.
    Runtime::Prefs().SetString(keyPlayPrefSaveDate, Runtime::Now().Format("MM/dd/yyyy"));
    return;
  }
  if (*last <= Runtime::Now().AddDays(-kDaysBetweenChecks)) GetApi();
}

void MoveToNewVersion::GetApi() {
  if (baseUrl.empty() || !requests) {
    Log::Info("No version service configured", this);
    return;
  }
  WebRequest request;
  request.url = RequestUrl();
  request.maxBodyBytes = 16 * 1024;
  request.totalTimeoutSeconds = 20;
  _request = requests->Send(std::move(request), [this](const WebResponse& response) {
    _request = 0;
    ProcessAnswer(response);
  });
}

void MoveToNewVersion::ProcessAnswer(const WebResponse& response) {
  if (!response.Answered()) {
    Log::Info(response.error, this);  // retried at the next eligible start
    return;
  }
  if (!response.Ok()) {
    Log::Info("Version service answered " + std::to_string(response.status), this);
    return;
  }
  const std::optional<MoveNewVersionData> answer = MoveNewVersionData::FromJson(response.body);
  if (!answer) {
    Log::Info("Version service: the answer is not a version record", this);
    return;
  }
  SaveData(answer->data);  // the prompt opens https links only
}

}  // namespace onestroke
