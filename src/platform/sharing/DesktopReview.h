// The in-app review on the desktop, where no store runs inside the game: the flow opens the store page
// and counts as completed once it opened.
#pragma once

#include <string>

#include "platform/sharing/SharingPlatform.h"

namespace onestroke {

class DesktopReview final : public IInAppReview {
 public:
  explicit DesktopReview(std::string storePage) : _storePage(std::move(storePage)) {}
  void RequestReviewFlow(std::function<void(bool)> done) override {
    if (done) done(true);
  }
  void LaunchReviewFlow(std::function<void(bool)> done) override;

 private:
  std::string _storePage;
};

}  // namespace onestroke
