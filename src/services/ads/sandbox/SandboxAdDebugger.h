// The sandbox network's mediation debugger, drawn over the game as a real SDK draws its own: every ad
// unit of the account with its format, its load state and its fill rate, the load latency, the seed
// and whether the network is initialised. A tap on a unit switches its format's fill between all and
// none, to try the game without ads of that kind; a Close button puts the panel away.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/sandbox/SandboxAdNetwork.h"
#include "services/ads/sandbox/SandboxPanels.h"

namespace onestroke {

class SandboxAdDebugger : public ComponentOf<SandboxAdDebugger> {
 public:
  static constexpr const char* kCloseButtonName = "AdDebuggerClose";
  static constexpr const char* kFillButtonPrefix = "AdDebuggerFill:";  // then the format name

  SandboxAdNetwork* network = nullptr;

  // Builds the panel under this component's entity (on a canvas), hidden until the network opens it.
  void Awake() override;
  void Update(float dt) override;

  // Display names: "Banner", "Interstitial", ..., and the colour of a load state.
  static const char* FormatTitle(const std::string& format);
  static Color StateColor(const std::string& state);

 private:
  struct Row {
    ui::Text* title = nullptr;
    ui::Text* state = nullptr;
    ui::Text* unit = nullptr;
    ui::Text* fill = nullptr;
    ui::Button* toggle = nullptr;  // over the whole row
    std::string format;
  };
  void ToggleFill(size_t row);
  void Fill(const std::vector<SandboxAdNetwork::UnitStatus>& statuses);
  void Layout(size_t rows);

  SandboxPanel _panel;
  ui::Text* _title = nullptr;
  ui::Text* _subtitle = nullptr;
  ui::Text* _footer = nullptr;
  ui::Button* _close = nullptr;
  std::vector<Row> _rows;
};

}  // namespace onestroke
