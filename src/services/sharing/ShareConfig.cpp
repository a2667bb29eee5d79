// Share sheet calls, the screenshot routine and the share-for-hints button.
#include "services/sharing/ShareConfig.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "services/sharing/RateConfig.h"

namespace onestroke {

// Shares the store link, alone or with a picture of the screen, and decides when the
// share-for-hints button shows. Both ways of sharing meet in Open; the one with a picture first
// waits in a routine hosted by a helper component, which is created on first use. The button's
// state is worked out again on enabling and on each change of the wins, the step or the done flag.
std::string ShareConfig::GetLink() const {
  return StorePageAddress(storeHost, Runtime::Device().AppId()) + "&referrer=utm_source=in_app_share";
}

void ShareConfig::Share() { Open(std::nullopt); }

void ShareConfig::Open(std::optional<Image> image) {
  if (!sheet) {
    Log::Warning("Share: no share sheet");
    return;
  }
  ShareRequest request{subject, GetLink(), std::move(image), "Image.png"};
  // The callback uses this, so the ShareConfig must still exist when the sheet answers. onShared
  // comes before onShareResult.
  sheet->Share(request, [this](ShareResultKind result, const std::string& target) {
    if (result == ShareResultKind::Shared) onShared.Raise();
    onShareResult.Raise(result, target);
    Log::Info(std::string("Share result: ") + ShareResultName(result) + ", selected app: " + target);
  });
}

void ShareConfig::ShareWithScreenShoot(Entity& sceneRoot) {
  if (!_shareConfigHelper) {
    _shareConfigHelper = sceneRoot.CreateChild("ShareConfigHelper")->AddComponent<ShareConfigHelper>();
    // The owner link lets the helper clear _shareConfigHelper when it is destroyed, so the next
    // call creates a new one instead of using a dead pointer.
    _shareConfigHelper->owner = this;
  }
  ShareConfig* self = this;
  // The config goes in as a parameter because a coroutine keeps its parameters; captures of this
  // temporary lambda would be gone when the routine resumes after the wait.
  _shareConfigHelper->StartRoutine([](ShareConfig* config) -> Routine {
    co_await EndOfFrame();
    config->Open(config->captureScreen ? config->captureScreen() : std::nullopt);
  }(self));
}

void ShareConfigHelper::OnDestroy() {
  if (owner && owner->_shareConfigHelper == this) owner->_shareConfigHelper = nullptr;
}

void ShareGamePickGif::RequiredBindings(BindingCheck& check) const {
  check(winCount, "winCount");
  check(indexStepAskShareGamePickHint, "indexStepAskShareGamePickHint");
  check(IsNeedShowShareGamePickHint, "IsNeedShowShareGamePickHint");
  check(isDoneClickShareGamePickHint, "isDoneClickShareGamePickHint");
  check(btnShareTf, "btnShareTf");
}

void ShareGamePickGif::OnEnable() {
  auto refresh = [this](auto) { refreshView(); };
  _wins = winCount->OnDataChanged().Connect(refresh);
  _step = indexStepAskShareGamePickHint->OnDataChanged().Connect(refresh);
  _done = isDoneClickShareGamePickHint->OnDataChanged().Connect(refresh);
  refreshView();
}

void ShareGamePickGif::OnDisable() {
  _wins.Reset();
  _step.Reset();
  _done.Reset();
}

void ShareGamePickGif::refreshView() {
  if (!HasRequiredBindings()) return;
  // With 50 wins per step, step 2 needs 100 wins, and step 0 shows the button from the first level
  // on. The flag set here is not one of the three watched values, so refreshView does not trigger
  // itself.
  IsNeedShowShareGamePickHint->SetValue(!isDoneClickShareGamePickHint->Value() &&
                                        winCount->Value() >= kWinsPerStep * indexStepAskShareGamePickHint->Value());
  btnShareTf->SetActive(IsNeedShowShareGamePickHint->Value());
}

}  // namespace onestroke
