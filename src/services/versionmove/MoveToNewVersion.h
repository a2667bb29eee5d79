// The version move: at most every three days, once the player has won 20 levels, ask the version service
// whether players should move to a new app; keep the answer, and at the next start show the prompt
// when the answer says the move is forced.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Entity.h"
#include "platform/net/WebRequests.h"
#include "progress/saved/ValuePorts.h"
#include "services/versionmove/MoveNewVersion.h"

namespace onestroke {

class MoveToNewVersion final : public ComponentOf<MoveToNewVersion> {
 public:
  static constexpr const char* keyPlayPrefSave = "MoveNewVersion";
  static constexpr const char* keyPlayPrefSaveDate = "MoveNewVersionDate";
  static constexpr const char* kConfigPath = "/app/config?name=";
  static constexpr int kWinsBeforeChecking = 20;
  static constexpr int kDaysBetweenChecks = 3;
  // A forced prompt from an answer this old gets its close button: the game cannot check it any more.
  static constexpr int kDaysAnswerTrusted = 30;

  std::string baseUrl;  // the version service's scheme and host + kConfigPath; empty: no request
  std::string appIdName = "ONESTROKE";
  IValueRef<int>* winCount = nullptr;
  IWebRequests* requests = nullptr;
  // Creates the prompt and sets it up with the answer (its close button as the answer says).
  std::function<void(const MoveNewVersion&)> showPrompt;

  void Start() override;
  void OnDestroy() override;

  // The request address: baseUrl + appIdName + "&os=" + "android" (Android and the desktop) or "iOS".
  std::string RequestUrl() const;
  void FetchNewDataFromApi();
  void GetApi();

  // The answer kept from the last check, when it reads as one and names a link.
  static std::optional<MoveNewVersion> CachedAnswer();
  // The day of the last check (midnight), when one is stored.
  static std::optional<DateTime> LastCheckDate();
  // Stores the answer (empty text when it withdraws the move) and today as the last check.
  static void SaveData(const std::optional<MoveNewVersion>& version);

 private:
  void ProcessAnswer(const WebResponse& response);
  IWebRequests::Id _request = 0;
};

}  // namespace onestroke
