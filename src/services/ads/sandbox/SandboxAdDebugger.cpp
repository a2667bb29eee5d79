// Drawing the sandbox network's mediation debugger.
#include "services/ads/sandbox/SandboxAdDebugger.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "services/ads/sandbox/SandboxPanels.h"

namespace onestroke {

namespace {

// The panel's measures in dp; the whole panel shrinks to fit a small window.
constexpr float kCardWidth = 360, kHeader = 76, kRowHeight = 46, kFooter = 56, kButtonHeight = 44, kMargin = 16;

const Color kInk(0.1f, 0.1f, 0.12f);
// Also the fallback of StateColor, so a state without a colour of its own looks like secondary
// text.
const Color kQuiet(0.42f, 0.44f, 0.5f);

}  // namespace

// The comparison is exact, case included, so the names must be spelled as in the settings. The
// result points to a string literal and stays valid after the call.
const char* SandboxAdDebugger::FormatTitle(const std::string& format) {
  if (format == "banner") return "Banner";
  if (format == "inter") return "Interstitial";
  if (format == "inter_auto") return "Interstitial (automatic)";
  if (format == "reward") return "Rewarded video";
  if (format == "open_app") return "App open";
  if (format == "mrec") return "MREC 300 x 250";
  return "Unknown format";
}

// These strings must match the ones UnitStatuses() writes. "hidden" and "not loaded" have no
// branch and come out in kQuiet.
Color SandboxAdDebugger::StateColor(const std::string& state) {
  if (state == "ready" || state == "on screen" || state == "showing") return Color::FromHex("#1E8E5A");
  if (state == "loading") return Color::FromHex("#B7791F");
  if (state == "failed") return Color::FromHex("#C53030");
  return kQuiet;
}

void SandboxAdDebugger::Awake() {
  _panel = AddSandboxPanel(entity());
  _title = AddSandboxText(_panel.card->entity(), "Title", ui::Alignment::UpperLeft, kInk, true);
  _title->text = "Mediation debugger";
  _subtitle = AddSandboxText(_panel.card->entity(), "Subtitle", ui::Alignment::UpperLeft, kQuiet, false);
  _footer = AddSandboxText(_panel.card->entity(), "Settings", ui::Alignment::UpperLeft, kQuiet, false);
  _close = AddSandboxButton(_panel.card->entity(), kCloseButtonName, "Close", Color::FromHex("#2B6CB0"), Color::White());
  // The handler keeps the address of the member, not its present value, so a network assigned
  // after Awake is still found when the button is clicked.
  SandboxAdNetwork** net = &network;
  _close->onClick.Subscribe([net] {
    if (*net) (*net)->CloseDebugger();
  });
}

// Polls the network each frame instead of listening to it. While the debugger is closed the panel
// is only kept hidden. While it is open, rows are added first, because Fill and Layout both index
// _rows.
void SandboxAdDebugger::Update(float /*dt*/) {
  const bool open = network && network->debuggerOpen();
  ShowSandboxPanel(_panel, entity(), open);
  if (!open) return;
  const std::vector<SandboxAdNetwork::UnitStatus> statuses = network->UnitStatuses();
  // Rows are added but never removed. If the list gets shorter, Fill hides the surplus rows and
  // they are reused later.
  while (_rows.size() < statuses.size()) {
    Entity& card = _panel.card->entity();
    const std::string n = std::to_string(_rows.size());
    Row row{AddSandboxText(card, ("Format" + n).c_str(), ui::Alignment::UpperLeft, kInk, true),
            AddSandboxText(card, ("State" + n).c_str(), ui::Alignment::UpperRight, kQuiet, true),
            AddSandboxText(card, ("Unit" + n).c_str(), ui::Alignment::UpperLeft, kQuiet, false),
            AddSandboxText(card, ("Fill" + n).c_str(), ui::Alignment::UpperRight, kQuiet, false),
            AddSandboxButton(card, kFillButtonPrefix, "", Color::Clear(), kInk), {}};
    // The size is read before push_back, so it is the index this row is about to get. An index
    // stays valid when the vector grows, where a pointer to the row would not.
    row.toggle->onClick.Subscribe([this, i = _rows.size()] { ToggleFill(i); });
    _rows.push_back(row);
  }
  Fill(statuses);
  Layout(statuses.size());
}

void SandboxAdDebugger::Fill(const std::vector<SandboxAdNetwork::UnitStatus>& statuses) {
  const SandboxAdSettings& settings = network->settings();
  _subtitle->text = fmt::format("Sandbox network \xC2\xB7 test ads only \xC2\xB7 {}{}",
                                network->initialised() ? "initialised" : "starting",
                                network->hasSdkKey() ? "" : " \xC2\xB7 no SDK key");
  // Three cases: no answer yet adds nothing to the footer, otherwise it says given or refused.
  const std::optional<bool> consent = network->consent();
  _footer->text = fmt::format("Load latency {} s \xC2\xB7 seed {} \xC2\xB7 consent region: {}{}\nTap a unit to switch its fill",
                              settings.latencySeconds, settings.seed, network->IsInConsentRegion() ? "yes" : "no",
                              !consent ? "" : *consent ? ", consent given" : ", consent refused");
  // Runs over the rows, not the statuses, so that rows beyond the list are switched off.
  for (size_t i = 0; i < _rows.size(); ++i) {
    const bool used = i < statuses.size();
    for (ui::Text* t : {_rows[i].title, _rows[i].state, _rows[i].unit, _rows[i].fill}) t->entity().SetActive(used);
    _rows[i].toggle->entity().SetActive(used);
    if (!used) continue;
    const SandboxAdNetwork::UnitStatus& s = statuses[i];
    // A row can come to show another format. ToggleFill acts on this stored name, and the button's
    // entity is renamed with it, for example to "AdDebuggerFill:banner".
    if (_rows[i].format != s.format) {
      _rows[i].format = s.format;
      _rows[i].toggle->entity().name = kFillButtonPrefix + s.format;
    }
    _rows[i].title->text = FormatTitle(s.format);
    _rows[i].state->text = s.state;
    _rows[i].state->color = StateColor(s.state);
    _rows[i].unit->text = s.unit;
    // Rounded because a plain cast cuts off: 0.29 * 100 is slightly below 29 in floating point and
    // would show as 28.
    _rows[i].fill->text = fmt::format("fill {} %", static_cast<int>(std::lround(s.fill * 100)));
  }
}

// Fill is kept per format, so units that share a format switch together. A partial fill is not
// remembered: 0.4 becomes 0, and the next tap gives 1.
void SandboxAdDebugger::ToggleFill(size_t row) {
  if (!network || row >= _rows.size() || _rows[row].format.empty()) return;
  SandboxAdSettings& settings = network->settings();
  const std::string& format = _rows[row].format;
  settings.fill[format] = settings.FillOf(format) > 0 ? 0.0 : 1.0;
}

void SandboxAdDebugger::Layout(size_t rows) {
  const ui::Canvas* canvas = ui::CanvasOf(entity());
  if (!canvas) return;
  // All measures here are in dp until multiplied by unit. Six rows give 76 + 6 * 46 + 56 + 44 + 2
  // * 16 = 484.
  const float height = kHeader + static_cast<float>(rows) * kRowHeight + kFooter + kButtonHeight + 2 * kMargin;
  const float unit = SandboxCardUnit(*canvas, {kCardWidth, height});
  _panel.card->sizeDelta = Vec2{kCardWidth, height} * unit;
  _panel.card->anchoredPosition = {0, 0};
  const float inner = kCardWidth - 2 * kMargin;
  PlaceSandboxText(_title, unit, {kMargin, kMargin}, {inner, 26}, 20);
  PlaceSandboxText(_subtitle, unit, {kMargin, kMargin + 30}, {inner, 20}, 13);
  for (size_t i = 0; i < rows; ++i) {
    const float y = kHeader + static_cast<float>(i) * kRowHeight;
    PlaceSandboxText(_rows[i].title, unit, {kMargin, y}, {inner * 0.62f, 22}, 15);
    PlaceSandboxText(_rows[i].state, unit, {kMargin + inner * 0.62f, y}, {inner * 0.38f, 22}, 14);
    PlaceSandboxText(_rows[i].unit, unit, {kMargin, y + 21}, {inner * 0.62f, 18}, 12);
    PlaceSandboxText(_rows[i].fill, unit, {kMargin + inner * 0.62f, y + 21}, {inner * 0.38f, 18}, 12);
    // Texts are placed from the card's top but buttons from its bottom, so y is turned over. With
    // six rows, row 0 has y = 76 and its button starts at 484 - 76 - 46 = 362.
    PlaceSandboxButton(_rows[i].toggle, unit, {kMargin, height - y - kRowHeight}, {inner, kRowHeight}, 12);
  }
  PlaceSandboxText(_footer, unit, {kMargin, kHeader + static_cast<float>(rows) * kRowHeight + 6}, {inner, 40}, 13);
  PlaceSandboxButton(_close, unit, {kMargin, kMargin}, {inner, kButtonHeight}, 16);
}

}  // namespace onestroke
