// Sharing the game's store link, with or without a screenshot, and the share-for-hints button that shows
// once the player has won enough levels.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"
#include "platform/render/Image.h"
#include "platform/sharing/SharingPlatform.h"
#include "progress/saved/ValuePorts.h"
#include "screens/ingame/PopupPrompts.h"

namespace onestroke {

class ShareConfigHelper;

class ShareConfig {
 public:
  std::string subject;
  std::string storeHost;
  IShareSheet* sheet = nullptr;
  std::function<std::optional<Image>()> captureScreen;  // the current frame, at the end of the frame
  Event<> onShared;                                      // a completed share (scene wiring)
  // Every result with its target (the desktop shows where the picture went).
  Event<ShareResultKind, const std::string&> onShareResult;

  void Share();
  // Waits for the end of the frame, then shares with the screen attached as "Image.png".
  void ShareWithScreenShoot(Entity& sceneRoot);
  // The store page address + "&referrer=utm_source=in_app_share".
  std::string GetLink() const;

 private:
  friend class ShareConfigHelper;
  void Open(std::optional<Image> image);
  ShareConfigHelper* _shareConfigHelper = nullptr;
};

// Hosts ShareConfig's end-of-frame routine.
class ShareConfigHelper final : public ComponentOf<ShareConfigHelper> {
 public:
  void OnDestroy() override;
  ShareConfig* owner = nullptr;
};

// Next to the share-for-hints button: shows it from 50 wins per step, until it has been used.
class ShareGamePickGif final : public ComponentOf<ShareGamePickGif> {
 public:
  static constexpr int kWinsPerStep = PopupShareGamePickHint::kWinsPerStep;
  IValueRef<int>* winCount = nullptr;
  IValueRef<int>* indexStepAskShareGamePickHint = nullptr;
  IValueRef<bool>* IsNeedShowShareGamePickHint = nullptr;
  IValueRef<bool>* isDoneClickShareGamePickHint = nullptr;
  Entity* btnShareTf = nullptr;

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void refreshView();

 private:
  Subscription _wins, _step, _done;
};

}  // namespace onestroke
