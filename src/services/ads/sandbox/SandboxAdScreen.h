// The sandbox network's test ads, drawn in the game's own window over every scene: the banner strip, the
// medium rectangle and the full-screen ads with their close button, countdown and skip. Each is clearly
// labelled "Test ad". The component also moves the network's time on, once a frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/sandbox/SandboxAdNetwork.h"

namespace onestroke {

class SandboxAdScreen : public ComponentOf<SandboxAdScreen> {
 public:
  SandboxAdNetwork* network = nullptr;

  // Builds the test ads' elements under this component's entity (a canvas).
  void Awake() override;
  void Update(float dt) override;
  void LateUpdate(float dt) override;

 private:
  struct Panel {
    ui::RectTransform* rect = nullptr;
    ui::Image* back = nullptr;
    ui::Text* label = nullptr;
  };
  Panel MakePanel(const char* name, Color back, Color text);
  ui::Button* MakeButton(Entity& parent, const char* name, const char* text);
  void Layout();

  Panel _banner, _mrec, _fullScreen;
  ui::Text* _countdown = nullptr;
  ui::Button* _close = nullptr;
  ui::Button* _skip = nullptr;
};

}  // namespace onestroke
