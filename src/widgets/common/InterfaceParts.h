// Small helpers the screens are assembled from: positioned interface elements and rounded pictures drawn
// in code (cards, pills, discs).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

namespace ui {
class Image;
}

// A new child element of `parent` anchored at one point of it (0..1), its pivot `position` canvas units
// from there, `size` canvas units large.
ui::RectTransform* AddRect(Entity& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size);

// A new child element of `parent` that covers it, `inset` canvas units inside each of its edges.
ui::RectTransform* AddCoveringRect(Entity& parent, const char* name, float inset = 0);

// The interface icon named `name` (art/icons/<name>.png).
Sprite IconSprite(const std::string& name);

// A white anti-aliased rounded rectangle (a disc when `corner` is half the size), made once per size
// and kept for the run.
const Sprite& RoundedPicture(int width, int height, float corner);

// Fills `card` with a white rounded rectangle of any size made of plain rectangles and four small
// corner pictures, so a large card costs about what its area does (a stretched picture would be sampled
// over its whole area). Returns the pieces, to be coloured together.
std::vector<ui::Image*> AddRoundedFill(ui::RectTransform& card, float corner);

// Gives its entity's image the rounded picture of the element's size the first time the element shows,
// so cards that start hidden cost nothing until they appear.
class RoundedPictureOnShow : public ComponentOf<RoundedPictureOnShow> {
 public:
  float corner = 0;
  void OnEnable() override;
};

}  // namespace onestroke
