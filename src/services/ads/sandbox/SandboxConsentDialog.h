// Our consent dialog, the sandbox network's stand-in for a phone SDK's consent form: drawn over the game
// while the network asks, it lets the player accept or refuse personalised ads, both as easily.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ads/sandbox/SandboxAdNetwork.h"
#include "services/ads/sandbox/SandboxPanels.h"

namespace onestroke {

class SandboxConsentDialog : public ComponentOf<SandboxConsentDialog> {
 public:
  static constexpr const char* kAcceptButtonName = "ConsentAccept";
  static constexpr const char* kRefuseButtonName = "ConsentRefuse";

  SandboxAdNetwork* network = nullptr;

  // Builds the dialog under this component's entity (on a canvas), hidden until the network asks.
  void Awake() override;
  void Update(float dt) override;

 private:
  void Layout();

  SandboxPanel _panel;
  ui::Text* _title = nullptr;
  ui::Text* _message = nullptr;
  ui::Button* _accept = nullptr;
  ui::Button* _refuse = nullptr;
};

}  // namespace onestroke
