// The sandbox network's panel pieces.
#include "services/ads/sandbox/SandboxPanels.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/ui/Image.h"
#include "widgets/common/MyUtil.h"

namespace onestroke {

namespace {

// Supplies the building and placing halves of simple panels. The Add functions create elements
// once and fix their anchors; the Place functions may then run every frame, setting position, size
// and font from dp values and a unit. The two halves depend on each other: texts are anchored at
// the top-left and buttons at the bottom-left, and each Place function assumes the anchor its Add
// function chose.
void Stretch(ui::RectTransform& rect) {
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
}

}  // namespace

ui::RectTransform* AddStretchedRect(Entity& parent, const char* name) {
  auto* rect = parent.CreateChild(name)->AddComponent<ui::RectTransform>();
  Stretch(*rect);
  return rect;
}

// Screen pixels per dp times canvas units per screen pixel. For a canvas 600 units high on a
// screen of 2400 pixels, a pixel is 0.25 units, and at 3 pixels a dp the result is 0.75. A screen
// height of 0 falls back to one unit a pixel instead of dividing by zero.
float CanvasUnitsPerDp(const ui::Canvas& canvas) {
  const Vec2 size = canvas.pixelSize() / canvas.scaleFactor();
  const float unitsPerScreenPixel = Screen::height() > 0 ? size.y / static_cast<float>(Screen::height()) : 1.f;
  return MyUtil::dpToPixel(1) * unitsPerScreenPixel;
}

float SandboxCardUnit(const ui::Canvas& canvas, Vec2 cardDp) {
  const float dp = CanvasUnitsPerDp(canvas);
  const Vec2 room = canvas.pixelSize() / canvas.scaleFactor();
  // The 1 keeps a card from growing beyond its dp size. With one unit a dp and 300 units of width,
  // a 340 dp card gets 300 * 0.94 / 340, about 0.83, and so covers 94% of the width.
  return dp * std::min({1.f, room.x * 0.94f / (cardDp.x * dp), room.y * 0.94f / (cardDp.y * dp)});
}

SandboxPanel AddSandboxPanel(Entity& host) {
  ui::RectTransform* hostRect = ui::RectOf(host);
  // A host that already has a RectTransform keeps it; one is added only where there is none.
  Stretch(hostRect ? *hostRect : *host.AddComponent<ui::RectTransform>());
  SandboxPanel p;
  p.panel = &AddStretchedRect(host, "Panel")->entity();
  p.panel->AddComponent<ui::Image>()->color = Color(0, 0, 0, 0.55f);
  p.card = p.panel->CreateChild("Card")->AddComponent<ui::RectTransform>();
  p.card->SetAnchors({0.5f, 0.5f});
  p.card->entity().AddComponent<ui::Image>()->color = Color::White();
  p.panel->SetActive(false);
  return p;
}

void ShowSandboxPanel(const SandboxPanel& panel, Entity& host, bool open) {
  // Callers may call this every frame; without this return an open panel would be moved to the
  // front each time instead of once on opening.
  if (panel.panel->activeSelf() == open) return;
  panel.panel->SetActive(open);
  if (open) host.SetAsLastSibling();
}

ui::Text* AddSandboxText(Entity& parent, const char* name, ui::Alignment alignment, Color color, bool bold) {
  auto* rect = parent.CreateChild(name)->AddComponent<ui::RectTransform>();
  rect->SetAnchors({0, 1});
  rect->pivot = {0, 1};
  auto* text = rect->entity().AddComponent<ui::Text>();
  text->alignment = alignment;
  text->color = color;
  text->bold = bold;
  text->wrap = false;
  return text;
}

void PlaceSandboxText(ui::Text* text, float unit, Vec2 at, Vec2 size, float font) {
  auto* rect = ui::RectOf(text->entity());
  // Offsets count down from the top, while the canvas's y grows upwards, so y is negated;
  // PlaceSandboxButton counts up from the bottom and needs no minus.
  rect->anchoredPosition = {at.x * unit, -at.y * unit};
  rect->sizeDelta = size * unit;
  text->fontSize = font * unit;
}

ui::Button* AddSandboxButton(Entity& parent, const char* name, const char* label, Color fill, Color ink) {
  auto* rect = parent.CreateChild(name)->AddComponent<ui::RectTransform>();
  rect->SetAnchors({0, 0});
  rect->pivot = {0, 0};
  rect->entity().AddComponent<ui::Image>()->color = fill;
  auto* text = AddStretchedRect(rect->entity(), "Label")->entity().AddComponent<ui::Text>();
  text->text = label;
  text->alignment = ui::Alignment::MiddleCenter;
  text->color = ink;
  text->bold = true;
  text->wrap = false;
  return rect->entity().AddComponent<ui::Button>();
}

void PlaceSandboxButton(ui::Button* button, float unit, Vec2 at, Vec2 size, float font) {
  auto* rect = ui::RectOf(button->entity());
  rect->anchoredPosition = at * unit;
  rect->sizeDelta = size * unit;
  // The label is a child that AddSandboxButton does not return, so its font is reached through the
  // button.
  for (ui::Text* t : button->entity().GetComponentsInChildren<ui::Text>()) t->fontSize = font * unit;
}

}  // namespace onestroke
