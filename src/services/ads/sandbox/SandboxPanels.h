// Pieces of the sandbox network's own panels (the mediation debugger, the consent dialog), drawn over
// the game on the test ads' canvas: a dimmed backdrop with a white card, texts and buttons placed in
// density-independent pixels.
#pragma once

#include "platform/core/Entity.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace onestroke {

// Canvas units per density-independent pixel: the network places its ads in screen pixels, and the
// canvas may be drawn at another size (a screenshot).
float CanvasUnitsPerDp(const ui::Canvas& canvas);
// Canvas units per dp for a card `cardDp` large: at most one dp a dp, less where the card would not fit
// the canvas.
float SandboxCardUnit(const ui::Canvas& canvas, Vec2 cardDp);
// A new child of `parent` stretched over it.
ui::RectTransform* AddStretchedRect(Entity& parent, const char* name);

struct SandboxPanel {
  Entity* panel = nullptr;            // the backdrop over the whole canvas; hidden at first
  ui::RectTransform* card = nullptr;  // centred on it
};
// Stretches `host` over its canvas and puts under it a backdrop that dims the game and takes its
// touches, and a white card on it.
SandboxPanel AddSandboxPanel(Entity& host);
// Shows the panel while `open`; a panel that opens goes over the test ads.
void ShowSandboxPanel(const SandboxPanel& panel, Entity& host, bool open);
// A one-line text on `parent`, placed by PlaceSandboxText.
ui::Text* AddSandboxText(Entity& parent, const char* name, ui::Alignment alignment, Color color, bool bold);
// Places `text` at `at` dp from its parent's top-left, `size` dp large, letters `font` dp high, with
// `unit` canvas units a dp.
void PlaceSandboxText(ui::Text* text, float unit, Vec2 at, Vec2 size, float font);
// A filled button with a label, named `name`; placed with PlaceSandboxButton.
ui::Button* AddSandboxButton(Entity& parent, const char* name, const char* label, Color fill, Color ink);
// Places the button at `at` dp from the bottom-left of its parent, `size` dp large.
void PlaceSandboxButton(ui::Button* button, float unit, Vec2 at, Vec2 size, float font);

}  // namespace onestroke
