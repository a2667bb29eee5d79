// The platform's ways out of the game: the store's in-app review, the share sheet and the ad platform's
// consent features. Callbacks run on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace onestroke {

class IInAppReview {
 public:
  virtual ~IInAppReview() = default;
  // Asks for a review flow; `done(true)` when one can be launched.
  virtual void RequestReviewFlow(std::function<void(bool ok)> done) = 0;
  // Runs the flow (the store decides whether its dialog shows); `done(true)` when it completed.
  virtual void LaunchReviewFlow(std::function<void(bool ok)> done) = 0;
};

enum class ShareResultKind { Shared, NotShared, Unknown };
const char* ShareResultName(ShareResultKind kind);

struct ShareRequest {
  std::string subject;
  std::string text;
  std::optional<Image> image;  // attached as a PNG named `imageName`
  std::string imageName = "Image.png";
};

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  // `done(result, the target the player chose)`.
  virtual void Share(const ShareRequest& request, std::function<void(ShareResultKind, const std::string&)> done) = 0;
};

class IConsentPlatform {
 public:
  virtual ~IConsentPlatform() = default;
  // The player is where the data-protection consent flow applies.
  virtual bool IsInConsentRegion() const = 0;
  // Shows the consent dialog for an existing user; `done` gets an error code's name, empty on success.
  virtual void ShowConsentDialog(std::function<void(const std::string& error)> done) = 0;
};

}  // namespace onestroke
