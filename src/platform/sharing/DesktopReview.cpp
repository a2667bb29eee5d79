// Desktop review flow: the store page in the browser.
#include "platform/sharing/DesktopReview.h"

#include "platform/core/Runtime.h"

namespace onestroke {

void DesktopReview::LaunchReviewFlow(std::function<void(bool)> done) {
  const bool opened = Runtime::Device().OpenUrl(_storePage);
  if (done) done(opened);
}

}  // namespace onestroke
