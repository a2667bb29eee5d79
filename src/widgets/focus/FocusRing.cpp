// Drawing the focus ring.
#include "widgets/focus/FocusRing.h"

#include <algorithm>

#include "platform/render/Shapes.h"
#include "platform/ui/Canvas.h"

namespace onestroke {
namespace {

const Color kLightRing = Color::FromHex("#1A56DB");  // a deep blue on the light screens
const Color kLightHalo = Color::FromHex("#FFFFFF");
const Color kDarkRing = Color::FromHex("#FFC933");   // a warm yellow on the dark ones
const Color kDarkHalo = Color::FromHex("#0B0D12");

}  // namespace

Color FocusRing::RingColor(bool dark) { return dark ? kDarkRing : kLightRing; }
Color FocusRing::HaloColor(bool dark) { return dark ? kDarkHalo : kLightHalo; }

void FocusRing::Draw(const ui::DrawContext& context) {
  if (!place) return;
  const std::optional<FocusRingPlace> at = place();
  if (!at) return;
  const ui::Canvas* canvas = ui::CanvasOf(entity());
  const float scale = canvas ? canvas->scaleFactor() : 1.f;
  const bool dark = darkMode && darkMode->Value();
  // The ring's middle line runs half a stroke outside the gap; pixels are y down.
  const float out = (kGap + kWidth / 2 + kHalo) * scale;
  const Vec2 topLeft = context.ToPixels({at->rect.x, at->rect.y + at->rect.height}) - Vec2(out, out);
  const Vec2 bottomRight = context.ToPixels({at->rect.x + at->rect.width, at->rect.y}) + Vec2(out, out);
  const Vec2 size = bottomRight - topLeft;
  const float corner = at->round ? std::min(size.x, size.y) / 2 : std::min(kCorner * scale + out, std::min(size.x, size.y) / 2);
  Mesh mesh;
  AppendRoundedRing(mesh, topLeft, bottomRight, corner, (kWidth + 2 * kHalo) * scale,
                    HaloColor(dark).WithAlpha(context.alpha));
  AppendRoundedRing(mesh, topLeft, bottomRight, corner, kWidth * scale, RingColor(dark).WithAlpha(context.alpha));
  context.backend.DrawTriangles(0, mesh.vertices, mesh.indices);
}

}  // namespace onestroke
