// Drawing our consent dialog and taking its answer.
#include "services/ads/sandbox/SandboxConsentDialog.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "services/ads/sandbox/SandboxPanels.h"

namespace onestroke {

namespace {

// Keeps a consent card in step with the network's wish to ask. Awake builds the card and its two
// buttons once; each Update reads whether the dialog should be open, shows or hides the panel to
// match and lays it out while open. A tap only passes the answer to the network and hides nothing
// itself, so the card goes when the network stops reporting the dialog as open. The sizes below
// are in dp, and Layout scales them all by one unit.
constexpr float kCardWidth = 340, kCardHeight = 270, kMargin = 18, kButtonHeight = 46, kGap = 12;
const Color kInk(0.1f, 0.1f, 0.12f);
const Color kAction = Color::FromHex("#2B6CB0");

}  // namespace

void SandboxConsentDialog::Awake() {
  _panel = AddSandboxPanel(entity());
  _title = AddSandboxText(_panel.card->entity(), "Title", ui::Alignment::UpperLeft, kInk, true);
  _title->text = "Your privacy";
  _message = AddSandboxText(_panel.card->entity(), "Message", ui::Alignment::UpperLeft, kInk, false);
  _message->wrap = true;
  _message->text =
      "One Stroke is free thanks to ads. With your consent, our ad partners may use data from this device "
      "to show ads that suit you and to measure them. Without it you still see ads, only less personal "
      "ones. You can change your choice at any time under Settings, Privacy.";
  // Both answers are one tap, side by side, in the same colour.
  _refuse = AddSandboxButton(_panel.card->entity(), kRefuseButtonName, "Refuse", kAction, Color::White());
  _accept = AddSandboxButton(_panel.card->entity(), kAcceptButtonName, "Accept", kAction, Color::White());
  // The field's address is captured, so the network may be assigned after Awake; the handlers look
  // it up at the moment of the tap.
  SandboxAdNetwork** net = &network;
  _refuse->onClick.Subscribe([net] {
    if (*net) (*net)->AnswerConsent(false);
  });
  _accept->onClick.Subscribe([net] {
    if (*net) (*net)->AnswerConsent(true);
  });
}

void SandboxConsentDialog::Update(float /*dt*/) {
  // A null network counts as closed, which keeps the panel hidden until one is assigned.
  const bool open = network && network->consentDialogOpen();
  ShowSandboxPanel(_panel, entity(), open);
  if (open) Layout();
}

void SandboxConsentDialog::Layout() {
  const ui::Canvas* canvas = ui::CanvasOf(entity());
  if (!canvas) return;
  const float unit = SandboxCardUnit(*canvas, {kCardWidth, kCardHeight});
  _panel.card->sizeDelta = Vec2{kCardWidth, kCardHeight} * unit;
  _panel.card->anchoredPosition = {0, 0};
  const float inner = kCardWidth - 2 * kMargin;
  PlaceSandboxText(_title, unit, {kMargin, kMargin}, {inner, 28}, 21);
  // The message takes the height left between title and buttons: 270 - 36 - 40 - 46 - 12 = 136 dp.
  // It runs from 58 to 194, and the buttons begin at 206, one gap lower.
  PlaceSandboxText(_message, unit, {kMargin, kMargin + 40}, {inner, kCardHeight - 2 * kMargin - 40 - kButtonHeight - kGap}, 14);
  // The inner width is 340 - 36 = 304, so each button gets (304 - 12) / 2 = 146 dp. Accept starts
  // at 18 + 146 + 12 = 176 and ends at 322, one margin from the edge.
  const float half = (inner - kGap) / 2;
  PlaceSandboxButton(_refuse, unit, {kMargin, kMargin}, {half, kButtonHeight}, 16);
  PlaceSandboxButton(_accept, unit, {kMargin + half + kGap, kMargin}, {half, kButtonHeight}, 16);
}

}  // namespace onestroke
