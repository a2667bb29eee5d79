// Drawing our consent dialog and taking its answer.
#include "services/ads/sandbox/SandboxConsentDialog.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "services/ads/sandbox/SandboxPanels.h"

namespace onestroke {

namespace {

constexpr float kCardWidth = 340, kCardHeight = 270, kMargin = 18, kButtonHeight = 46, kGap = 12;
const Color kInk(0.1f, 0.1f, 0.12f);
const Color kAction = Color::FromHex("#2B6CB0");

}  // namespace

void SandboxConsentDialog::Awake() {
  auto* root = entity().AddComponent<ui::RectTransform>();
  root->anchorMin = {0, 0};
  root->anchorMax = {1, 1};
  root->sizeDelta = {0, 0};
  const SandboxPanel p = AddSandboxPanel(entity());
  _panel = p.panel;
  _card = p.card;
  _title = AddSandboxText(_card->entity(), "Title", ui::Alignment::UpperLeft, kInk, true);
  _title->text = "Your privacy";
  _message = AddSandboxText(_card->entity(), "Message", ui::Alignment::UpperLeft, kInk, false);
  _message->wrap = true;
  _message->text =
      "One Stroke is free thanks to ads. With your consent, our ad partners may use data from this device "
      "to show ads that suit you and to measure them. Without it you still see ads, only less personal "
      "ones. You can change your choice at any time under Settings, Privacy.";
  // Both answers are one tap, side by side, in the same colour.
  _refuse = AddSandboxButton(_card->entity(), kRefuseButtonName, "Refuse", kAction, Color::White());
  _accept = AddSandboxButton(_card->entity(), kAcceptButtonName, "Accept", kAction, Color::White());
  SandboxAdNetwork** net = &network;
  _refuse->onClick.Subscribe([net] {
    if (*net) (*net)->AnswerConsent(false);
  });
  _accept->onClick.Subscribe([net] {
    if (*net) (*net)->AnswerConsent(true);
  });
}

void SandboxConsentDialog::Update(float /*dt*/) {
  const bool open = network && network->consentDialogOpen();
  if (_panel->activeSelf() != open) {
    _panel->SetActive(open);
    if (open) entity().SetAsLastSibling();  // over the test ads
  }
  if (open) Layout();
}

void SandboxConsentDialog::Layout() {
  const ui::Canvas* canvas = ui::CanvasOf(entity());
  if (!canvas) return;
  const float dp = CanvasUnitsPerDp(*canvas);
  const Vec2 room = canvas->pixelSize() / canvas->scaleFactor();
  const float unit = dp * std::min({1.f, room.x * 0.94f / (kCardWidth * dp), room.y * 0.94f / (kCardHeight * dp)});
  _card->sizeDelta = Vec2{kCardWidth, kCardHeight} * unit;
  _card->anchoredPosition = {0, 0};
  const float inner = kCardWidth - 2 * kMargin;
  PlaceSandboxText(_title, unit, {kMargin, kMargin}, {inner, 28}, 21);
  PlaceSandboxText(_message, unit, {kMargin, kMargin + 40}, {inner, kCardHeight - 2 * kMargin - 40 - kButtonHeight - kGap}, 14);
  const float half = (inner - kGap) / 2;
  PlaceSandboxButton(_refuse, unit, {kMargin, kMargin}, {half, kButtonHeight}, 16);
  PlaceSandboxButton(_accept, unit, {kMargin + half + kGap, kMargin}, {half, kButtonHeight}, 16);
}

}  // namespace onestroke
