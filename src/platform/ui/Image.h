// An interface picture: a tinted sprite or plain colour over the element's rectangle, optionally filled.
#pragma once

#include <vector>

#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace onestroke::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical fills, any of
// the four sides' middles for radial fills.
enum class FillOrigin { Bottom, Right, Top, Left };

// It catches pointers over its whole rectangle, whatever part a fill shows.
class Image : public ComponentOf<Image, Graphic> {
 public:
  Sprite sprite;  // the picture; none: plain colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;       // 0..1 of the picture shown by a Filled image
  bool fillClockwise = true;  // radial fills
  bool preserveAspect = false;  // fit the picture inside the rectangle, centred, at its own aspect

  // The visible part as a polygon in unit coordinates (0..1 across the rectangle, y up), drawn as a
  // fan from its first point; empty when nothing shows.
  std::vector<Vec2> Shape() const;
  // The rectangle the picture covers, in the element's own units (narrower than the element's
  // rectangle when the aspect is preserved).
  Rect PictureRect(IRenderBackend* backend) const;

  void Draw(const DrawContext& context) override;
};

}  // namespace onestroke::ui
