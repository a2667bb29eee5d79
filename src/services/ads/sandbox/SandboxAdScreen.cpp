// Drawing the sandbox network's test ads and taking their buttons.
#include "services/ads/sandbox/SandboxAdScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Entity.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "services/ads/sandbox/SandboxPanels.h"
#include "widgets/common/ColorContrast.h"
#include "widgets/common/MyUtil.h"

namespace onestroke {

namespace {

// Builds the elements for three test ads once and afterwards only shows, hides and refits them.
// Awake makes the panels and buttons, all hidden through their panels. In each frame Update passes
// time to the network, then LateUpdate runs Layout, which copies the network's state into the
// elements. Taps go the other way: the button handlers call the network, and the screen changes
// when a later Layout reads the new state. The network pointer is shared by both directions, and
// while it is null nothing moves and taps do nothing.
const char* FormatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::AppOpen: return "App-open ad";
    default: return "Interstitial";
  }
}

}  // namespace

// The label is a child of the returned rect, so switching that one entity on or off shows or hides
// the whole panel. It starts inactive, and Layout activates it once the network reports the ad.
SandboxAdScreen::Panel SandboxAdScreen::MakePanel(const char* name, Color back, Color text) {
  Panel p;
  p.rect = AddStretchedRect(entity(), name);
  p.back = p.rect->entity().AddComponent<ui::Image>();
  p.back->color = back;
  p.label = AddStretchedRect(p.rect->entity(), "Label")->entity().AddComponent<ui::Text>();
  p.label->alignment = ui::Alignment::MiddleCenter;
  p.label->color = text;
  p.rect->entity().SetActive(false);
  return p;
}

// Gives the button no position or size; Layout sets both in each pass that has a full-screen ad.
// The caller gets only the Button, so Layout reaches the label again through the button's
// children.
ui::Button* SandboxAdScreen::MakeButton(Entity& parent, const char* name, const char* text) {
  auto* rect = parent.CreateChild(name)->AddComponent<ui::RectTransform>();
  auto* back = rect->entity().AddComponent<ui::Image>();
  back->color = Color(1, 1, 1, 0.9f);
  auto* label = AddStretchedRect(rect->entity(), "Label")->entity().AddComponent<ui::Text>();
  label->text = text;
  label->alignment = ui::Alignment::MiddleCenter;
  label->color = Color(0.1f, 0.1f, 0.12f);
  label->bold = true;
  return rect->entity().AddComponent<ui::Button>();
}

void SandboxAdScreen::Awake() {
  const Color ink(0.1f, 0.1f, 0.12f);
  _banner = MakePanel("TestBanner", Color(0.93f, 0.95f, 1.f), ink);
  // A hex escape takes in every hex digit after it, so the space behind \xB7 is needed: without it
  // the "ba" of "banner" would join the escape.
  _banner.label->text = "Test ad \xC2\xB7 banner";
  _mrec = MakePanel("TestMrec", Color(1.f, 0.96f, 0.86f), ink);
  _mrec.label->text = "Test ad\n300 x 250";
  _fullScreen = MakePanel("TestFullScreen", Color(0.12f, 0.13f, 0.18f), Color::White());
  _fullScreen.label->wrap = true;
  _fullScreen.label->bold = true;
  _countdown = AddStretchedRect(_fullScreen.rect->entity(), "Countdown")->entity().AddComponent<ui::Text>();
  _countdown->alignment = ui::Alignment::MiddleCenter;
  _countdown->color = Color::White();
  _close = MakeButton(_fullScreen.rect->entity(), "Close", "Close");
  _skip = MakeButton(_fullScreen.rect->entity(), "Skip", "Skip");
  // The handlers keep the address of the field, not its present value, so a network assigned after
  // Awake, or replaced later, is the one that gets the tap. This needs the component to stay at
  // the same address while the buttons can fire.
  SandboxAdNetwork** net = &network;
  // The banner and the full-screen ad count a tap anywhere on them as an ad click; the medium
  // rectangle gets no button, so it has no click handler here.
  for (Panel* clickable : {&_banner, &_fullScreen}) {
    clickable->rect->entity().AddComponent<ui::Button>()->onClick.Subscribe([net] {
      if (*net) (*net)->Click();
    });
  }
  _close->onClick.Subscribe([net] {
    if (*net) (*net)->Close();
  });
  _skip->onClick.Subscribe([net] {
    if (*net) (*net)->Skip();
  });
}

void SandboxAdScreen::Update(float dt) {
  if (network) network->Update(dt);
}

void SandboxAdScreen::LateUpdate(float /*dt*/) {
  if (network) Layout();  // after the frame's updates, which may show, hide or move an ad
}

// Dereferences network without a check, so call it only when network is set, as LateUpdate does.
// Sizes are worked out afresh in each pass, which lets the ads follow a change of canvas size or
// density.
void SandboxAdScreen::Layout() {
  const ui::Canvas* canvas = ui::CanvasOf(entity());
  if (!canvas) return;
  const float dp = CanvasUnitsPerDp(*canvas);

  _banner.rect->entity().SetActive(network->bannerOnScreen());
  if (network->bannerOnScreen()) {
    // Anchored to both bottom corners with a width delta of 0, the strip is as wide as the canvas,
    // and only its height comes from sizeDelta.
    _banner.rect->anchorMin = {0, 0};
    _banner.rect->anchorMax = {1, 0};
    _banner.rect->pivot = {0.5f, 0};
    _banner.rect->anchoredPosition = {0, 0};
    _banner.rect->sizeDelta = {0, SandboxAdNetwork::kBannerHeightDp * dp};
    _banner.back->color = network->bannerColor();
    _banner.label->color = ReadableOn(network->bannerColor());
    _banner.label->fontSize = 16 * dp;
    _banner.label->text = network->personalisedAds() ? "Test ad \xC2\xB7 banner" : "Test ad \xC2\xB7 banner \xC2\xB7 non-personalised";
  }

  _mrec.rect->entity().SetActive(network->mrecOnScreen());
  if (network->mrecOnScreen()) {
    // The position is in dp from the safe area's top-left corner; this canvas spans the whole screen.
    const Vec2 at = network->mrecPositionDp();
    const Rect safe = Screen::safeArea();  // pixels, from the bottom-left
    // Dividing out the pixels per dp leaves canvas units per screen pixel, the scale needed for
    // the safe area, which is in pixels.
    const float unitsPerPixel = dp / MyUtil::dpToPixel(1);
    // The safe area is measured from the bottom, so the strip above it is what remains of the
    // height: with a height of 2400, y 100 and safe height 2200, that is 100 pixels. At 0.5 units
    // a pixel the safe corner then lies at y = -50 from the canvas top.
    const float belowSafeTop = static_cast<float>(Screen::height()) - (safe.y + safe.height);  // pixels
    const Vec2 safeTopLeft{safe.x * unitsPerPixel, -belowSafeTop * unitsPerPixel};
    _mrec.rect->SetAnchors({0, 1});
    _mrec.rect->pivot = {0, 1};
    // The network's y grows downwards and the canvas's upwards, hence the minus sign.
    _mrec.rect->anchoredPosition = safeTopLeft + Vec2{at.x * dp, -at.y * dp};
    _mrec.rect->sizeDelta = {SandboxAdNetwork::kMrecWidthDp * dp, SandboxAdNetwork::kMrecHeightDp * dp};
    _mrec.label->fontSize = 20 * dp;
  }

  const auto& ad = network->fullScreen();
  _fullScreen.rect->entity().SetActive(ad.has_value());
  // The countdown and both buttons are children of the panel just hidden, so they need no hiding
  // of their own, and the code below may read the ad freely.
  if (!ad) return;
  const float button = 110 * dp;
  _fullScreen.label->fontSize = 34 * dp;
  _fullScreen.label->text = fmt::format("Test ad\n{}\n(sandbox network{})", FormatTitle(ad->format),
                                        network->personalisedAds() ? "" : ", non-personalised");
  auto* countRect = ui::RectOf(_countdown->entity());
  countRect->anchorMin = {0, 0.2f};
  countRect->anchorMax = {1, 0.3f};
  _countdown->fontSize = 20 * dp;
  // Seconds are rounded up, so 4.2 left reads 5 and 0.3 reads 1; 0 does not appear while time
  // remains.
  if (ad->format == AdFormat::Rewarded)
    _countdown->text = ad->rewarded ? "Reward granted" : fmt::format("Reward in {} s", static_cast<int>(std::ceil(ad->countdown())));
  else
    _countdown->text = ad->closable() ? "" : fmt::format("Close in {} s", static_cast<int>(std::ceil(
                                                           SandboxAdNetwork::kInterstitialCloseAfterSeconds - ad->seconds)));
  // Anchor and pivot share the same x, 1 for Close and 0 for Skip, so each button hangs in its own
  // top corner, and the sign of the 16 dp offset moves it inwards.
  for (ui::Button* b : {_close, _skip}) {
    auto* rect = ui::RectOf(b->entity());
    rect->SetAnchors({b == _close ? 1.f : 0.f, 1});
    rect->pivot = {b == _close ? 1.f : 0.f, 1};
    rect->anchoredPosition = {(b == _close ? -1.f : 1.f) * 16 * dp, -16 * dp};
    rect->sizeDelta = {button, 44 * dp};
    for (ui::Text* t : b->entity().GetComponentsInChildren<ui::Text>()) t->fontSize = 18 * dp;
  }
  _close->entity().SetActive(ad->closable());
  // Skip is offered only on a rewarded ad whose reward has not been granted yet; it disappears in
  // the first layout after the grant.
  _skip->entity().SetActive(ad->format == AdFormat::Rewarded && !ad->rewarded);
}

}  // namespace onestroke
