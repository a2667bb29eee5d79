// The board's small pictures: the one-way arrow, the repeat badge and its numbers, the hint hand.
#include "devtools/art/BoardArt.h"

#include <fmt/format.h>

#include <cmath>

#include "devtools/art/Digits.h"
#include "devtools/art/Look.h"

namespace onestroke::art {
namespace {

constexpr int kArrowSize = 96;
constexpr int kBadgeSize = 112;
constexpr int kHandSize = 224;

// A narrow arrowhead pointing toward -x (the board turns it along its way): a dart whose only mirror
// axis is the x axis, wider behind than in front, with a notch at the back, so no other corner can be
// taken for its tip. The white face takes the way's colour; the dark rim (which the tint keeps dark)
// holds its shape on a light line and on a line drawn in the same colour.
Image Arrow() {
  Canvas canvas(kArrowSize, kArrowSize);
  const Shape dart = Grow(Polygon({{-0.78f, 0}, {0.6f, 0.5f}, {0.3f, 0}, {0.6f, -0.5f}}), 0.06f);
  canvas.Shadow(dart, {0, -0.04f}, 0.08f, Color::Black().WithAlpha(0.35f));
  canvas.Fill(Grow(dart, 0.12f), Color(0.05f, 0.05f, 0.05f).WithAlpha(0.95f));
  canvas.Fill(dart, LinearGradient({0, 0.5f}, {0, -0.5f}, Color::White(), Color(0.9f, 0.9f, 0.9f)));
  return canvas.ToImage();
}

// The ring a refused touch sets round its dot: a dark band with a white band inside, so it reads on
// every dot colour and on both backgrounds; not tinted.
Image RefusedRing() {
  Canvas canvas(kBadgeSize, kBadgeSize);
  canvas.Fill(Ring({0, 0}, 0.84f, 0.2f), Color(0.1f, 0.1f, 0.12f).WithAlpha(0.9f));
  canvas.Fill(Ring({0, 0}, 0.8f, 0.08f), Color::White());
  return canvas.ToImage();
}

Image BadgeBackground() {
  Canvas canvas(kBadgeSize, kBadgeSize);
  const Frame f{{0, 0}, 0.82f};
  DrawDropShadow(canvas, Disc(f.centre, f.radius), f, 0.3f);
  canvas.Fill(Disc(f.centre, f.radius), Color::White());
  return canvas.ToImage();
}

// The face inside the background, coloured with the drawn-way colour at run time.
Image BadgeFace() {
  Canvas canvas(kBadgeSize, kBadgeSize);
  const Frame f{{0, 0}, 0.68f};
  canvas.Fill(Disc(f.centre, f.radius), LinearGradient(f.At(0, 1), f.At(0, -1), Color::White(), Color(0.82f, 0.82f, 0.82f)));
  canvas.Fill(Intersect(Disc(f.centre, f.Len(0.9f)), Ellipse(f.At(0, 0.8f), {f.Len(1.0f), f.Len(0.55f)})),
              Color::White().WithAlpha(0.35f), 0.03f);
  return canvas.ToImage();
}

// A ring around the face, for badges whose way is not drawn yet.
Image BadgeRing() {
  Canvas canvas(kBadgeSize, kBadgeSize);
  canvas.Fill(Ring({0, 0}, 0.75f, 0.1f), Color::White());
  return canvas.ToImage();
}

Image Number(int digit) {
  Canvas canvas(kBadgeSize, kBadgeSize);
  const Shape glyph = DigitShape(digit, {0, 0}, 0.72f, 0.17f);
  canvas.Shadow(glyph, {0, -0.03f}, 0.04f, Color::Black().WithAlpha(0.25f));
  canvas.Fill(glyph, Color::White());
  return canvas.ToImage();
}

// A friendly gloved hand pointing up and a little to the left; the fingertip is the pivot.
ArtPicture HintHand() {
  Canvas canvas(kHandSize, kHandSize);
  const Color ink = Color::FromHex("#2D3142");
  // The hand is drawn upright around `middle`, then tilted, shrunk and centred on the canvas.
  const Vec2 middle = {0.15f, -0.1f}, offset = {-0.13f, 0.1f};
  const float tilt = 0.32f, shrink = 0.86f;
  auto place = [&](const Shape& s) { return Move(Scale(Turn(s, middle, tilt), middle, shrink), offset); };
  auto placePoint = [&](Vec2 p) {
    const Vec2 d = p - middle;
    const Vec2 turned = {d.x * std::cos(tilt) - d.y * std::sin(tilt), d.x * std::sin(tilt) + d.y * std::cos(tilt)};
    return middle + turned * shrink + offset;
  };
  const Shape palm = RoundedBox({0.14f, -0.4f}, {0.34f, 0.32f}, 0.2f);
  const Shape finger = Capsule({-0.08f, -0.2f}, {-0.08f, 0.62f}, 0.125f);
  const Shape folded = Union({Capsule({0.1f, -0.12f}, {0.4f, -0.12f}, 0.115f), Capsule({0.12f, -0.36f}, {0.44f, -0.36f}, 0.115f),
                              Capsule({0.12f, -0.6f}, {0.38f, -0.6f}, 0.11f)});
  const Shape thumb = Capsule({0.02f, -0.46f}, {-0.3f, -0.26f}, 0.12f);
  const Shape cuff = RoundedBox({0.14f, -0.8f}, {0.34f, 0.1f}, 0.08f);
  const Shape hand = place(Union({SmoothUnion(palm, Union({finger, folded}), 0.05f), thumb}));
  const Shape creases = place(Union({Capsule({0.2f, -0.24f}, {0.46f, -0.24f}, 0.012f), Capsule({0.2f, -0.48f}, {0.44f, -0.48f}, 0.012f),
                                     Capsule({-0.02f, -0.34f}, {0.12f, -0.44f}, 0.012f)}));

  DrawDropShadow(canvas, Union({hand, place(cuff)}), {{0, 0}, 0.8f}, 0.3f);
  canvas.Fill(Grow(hand, 0.04f), ink);
  canvas.Fill(hand, LinearGradient({-0.4f, 0.8f}, {0.4f, -0.8f}, Color::White(), Color::FromHex("#E3E7F0")));
  canvas.Fill(Intersect(hand, creases), ink.WithAlpha(0.7f));
  canvas.Fill(Grow(place(cuff), 0.04f), ink);
  canvas.Fill(place(cuff), LinearGradient({0, -0.5f}, {0, -0.8f}, Color::FromHex("#FFC94D"), Color::FromHex("#FF9F1C")));
  canvas.Fill(place(Capsule({-0.13f, 0.05f}, {-0.13f, 0.55f}, 0.035f)), Color::White().WithAlpha(0.9f));

  const Vec2 tip = placePoint({-0.08f, 0.62f + 0.125f});
  const float top = CanvasTop(canvas);
  return {"hint_hand", "art/hint_hand.png", canvas.ToImage(), {(tip.x + 1) / 2, (top - tip.y) / (2 * top)}, 1, 1, false};
}

}  // namespace

std::vector<ArtPicture> BoardPictures() {
  std::vector<ArtPicture> pictures;
  pictures.push_back({"arrow", "art/arrow.png", Arrow(), {0.5f, 0.5f}, 1, 1, true});
  pictures.push_back({"badge_bg", "art/badge_bg.png", BadgeBackground(), {0.5f, 0.5f}, 1, 1, true});
  pictures.push_back({"badge_face", "art/badge_face.png", BadgeFace(), {0.5f, 0.5f}, 1, 1, true});
  pictures.push_back({"badge_ring", "art/badge_ring.png", BadgeRing(), {0.5f, 0.5f}, 1, 1, true});
  for (int digit = 1; digit <= 9; ++digit)
    pictures.push_back({fmt::format("number_{}", digit), fmt::format("art/number_{}.png", digit), Number(digit),
                        {0.5f, 0.5f}, 1, 1, true});
  pictures.push_back(HintHand());
  pictures.push_back({"refused_ring", "art/refused_ring.png", RefusedRing(), {0.5f, 0.5f}, 1, 1, false});
  return pictures;
}

}  // namespace onestroke::art
