// The interface icons: one rounded, white style, coloured by the interface at run time.
#include "devtools/art/IconArt.h"

#include <cmath>

#include "devtools/art/Look.h"

namespace onestroke::art {
namespace {

// The canvas spans 2 units, so at 128 pixels one unit is 64 pixels and a detail of 0.05 is about 3
// pixels wide.
constexpr int kIconSize = 128;
// Capsule and Stroke take this half width as their radius, but Arc takes a full thickness. Arcs
// therefore pass 2 * kPen, with the same factor as the straight lines they join, or the line would
// change width at the joint.
constexpr float kPen = 0.075f;  // half the width of every line (canvas units)

Vec2 Polar(Vec2 centre, float radius, float angle) { return centre + Vec2{std::cos(angle), std::sin(angle)} * radius; }

// A round-ended arrow head at `tip` pointing along `angle`.
Shape ArrowHead(Vec2 tip, float angle, float length) {
  // The barbs start at the tip and run backwards, 0.75 radians (about 43 degrees) to either side
  // of the reversed direction. Passing the tip as the middle point makes one stroke with a round
  // joint there.
  return Stroke({Polar(tip, length, angle + kPi - 0.75f), tip, Polar(tip, length, angle + kPi + 0.75f)}, kPen);
}

Shape Reload() {
  // The arc runs counter-clockwise and leaves a gap of 0.8 radians around +x, from -0.25 to 0.55,
  // which gives the arrow head room.
  const float from = 0.55f, to = 2 * kPi - 0.25f;
  const Vec2 end = Polar({0, 0}, 0.58f, to);
  // Adding a quarter turn to the end angle gives the tangent in the direction of travel, so the
  // head continues the curve. If `to` changes, the head follows, because its tip is derived from
  // it as well.
  return Union({Arc({0, 0}, 0.58f, from, to, 2 * kPen), ArrowHead(end + Vec2{0.02f, 0}, to + kPi / 2, 0.3f)});
}

Shape Undo() {
  // The half circle ends at (0.1, 0.42) and (0.1, -0.42), exactly where the two straight lines
  // begin. Moving its centre or radius means moving those points too.
  return Union({Arc({0.1f, 0}, 0.42f, -kPi / 2, kPi / 2, 2 * kPen), Capsule({0.1f, 0.42f}, {-0.58f, 0.42f}, kPen),
                Capsule({0.1f, -0.42f}, {-0.4f, -0.42f}, kPen), ArrowHead({-0.6f, 0.42f}, kPi, 0.3f)});
}

Shape Bulb() {
  const Shape glass = SmoothUnion(Disc({0, 0.18f}, 0.46f), RoundedBox({0, -0.3f}, {0.22f, 0.14f}, 0.06f), 0.15f);
  // An icon has a single colour, so the shine has to be a hole. It reaches 0.335 from the glass
  // centre, inside the radius of 0.46, and so doesn't break the outline.
  const Shape shine = Arc({0, 0.18f}, 0.3f, kPi * 0.55f, kPi * 0.95f, 0.07f);
  return Union({Subtract(glass, shine), Capsule({-0.19f, -0.58f}, {0.19f, -0.58f}, 0.06f),
                Capsule({-0.1f, -0.74f}, {0.1f, -0.74f}, 0.055f)});
}

Shape Gear() {
  std::vector<Shape> parts = {Disc({0, 0}, 0.56f)};
  for (int i = 0; i < 8; ++i)
    parts.push_back(Turn(RoundedBox({0, 0.64f}, {0.15f, 0.2f}, 0.06f), {0, 0}, 2 * kPi * static_cast<float>(i) / 8));
  // The teeth start 0.44 from the centre, well inside the 0.56 disc, so they join it without a
  // seam and stay clear of the 0.24 hole.
  return Subtract(Union(std::move(parts)), Disc({0, 0}, 0.24f));
}

Shape Calendar() {
  const Shape body = RoundedBox({0, -0.08f}, {0.72f, 0.66f}, 0.18f);
  const Shape page = RoundedBox({0, -0.24f}, {0.56f, 0.38f}, 0.07f);
  std::vector<Shape> parts = {Subtract(body, page)};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      parts.push_back(RoundedBox({-0.32f + 0.32f * static_cast<float>(col), -0.08f - 0.3f * static_cast<float>(row)}, {0.09f, 0.09f}, 0.04f));
  // The binder rings, set off from the body by a gap.
  const Shape rings = Union({Capsule({-0.34f, 0.46f}, {-0.34f, 0.8f}, kPen), Capsule({0.34f, 0.46f}, {0.34f, 0.8f}, kPen)});
  // Entry 0 is the body frame and must stay first in the list. The gap is cut from it before the
  // rings are added; cutting the finished union would remove the rings as well.
  parts[0] = Subtract(parts[0], Grow(rings, 0.05f));
  parts.push_back(rings);
  return Union(std::move(parts));
}

Shape Cup() {
  const Shape bowl = Intersect(Disc({0, 0.42f}, 0.56f), RoundedBox({0, 0.1f}, {0.6f, 0.6f}, 0));
  const Shape rim = RoundedBox({0, 0.6f}, {0.56f, 0.12f}, 0.06f);
  const Shape handles = Union({Arc({-0.55f, 0.32f}, 0.2f, kPi / 2, 3 * kPi / 2, 2 * kPen * 0.8f),
                               Arc({0.55f, 0.32f}, 0.2f, -kPi / 2, kPi / 2, 2 * kPen * 0.8f)});
  const Shape stem = RoundedBox({0, -0.35f}, {0.09f, 0.2f}, 0.04f);
  const Shape foot = RoundedBox({0, -0.66f}, {0.36f, 0.1f}, 0.08f);
  // The stem spans y -0.55 to -0.15, while the bowl ends at -0.14 and the foot begins at -0.56.
  // The fillets bridge these gaps of 0.01, which a plain Union would leave open.
  return Union({SmoothUnion(Union({bowl, rim}), stem, 0.08f), handles, SmoothUnion(stem, foot, 0.08f)});
}

Shape Lock() {
  // The legs run down to y = 0, below the body's top edge at 0.12, so the shackle and body
  // overlap.
  const Shape shackle = Union({Arc({0, 0.22f}, 0.34f, 0, kPi, 2 * kPen * 1.1f), Capsule({-0.34f, 0.22f}, {-0.34f, 0}, kPen * 1.1f),
                               Capsule({0.34f, 0.22f}, {0.34f, 0}, kPen * 1.1f)});
  const Shape body = RoundedBox({0, -0.32f}, {0.58f, 0.44f}, 0.16f);
  const Shape keyhole = Union({Disc({0, -0.24f}, 0.11f), Capsule({0, -0.26f}, {0, -0.48f}, 0.05f)});
  return Union({shackle, Subtract(body, keyhole)});
}

Shape Speaker() {
  const Shape body = Union({RoundedBox({-0.42f, 0}, {0.16f, 0.2f}, 0.06f),
                            RoundedPolygon({-0.22f, 0}, 0.48f, 3, 0.08f, kPi)});
  // The triangle points left and spans about x -0.7 to 0.02. The box trims it to -0.6 and 0,
  // giving a blunt back and a straight front that stays clear of the first sound wave.
  return Union({Intersect(body, RoundedBox({-0.3f, 0}, {0.3f, 0.5f}, 0)), Arc({-0.1f, 0}, 0.34f, -0.8f, 0.8f, 2 * kPen * 0.9f),
                Arc({-0.1f, 0}, 0.62f, -0.8f, 0.8f, 2 * kPen * 0.9f)});
}

Shape Note() {
  const Shape heads = Union({Turn(Ellipse({-0.36f, -0.5f}, {0.2f, 0.15f}), {-0.36f, -0.5f}, 0.4f),
                             Turn(Ellipse({0.38f, -0.36f}, {0.2f, 0.15f}), {0.38f, -0.36f}, 0.4f)});
  // The second stem is the first moved by (0.74, 0.14), the same step as between the two heads.
  // Move a head and its stem together, and check that the beam still covers both stem tops.
  const Shape stems = Union({Capsule({-0.19f, -0.46f}, {-0.19f, 0.5f}, kPen * 0.8f), Capsule({0.55f, -0.32f}, {0.55f, 0.64f}, kPen * 0.8f)});
  const Shape beam = Polygon({{-0.25f, 0.42f}, {0.61f, 0.56f}, {0.61f, 0.78f}, {-0.25f, 0.64f}});
  return Union({heads, stems, Grow(beam, 0.02f)});
}

Shape Vibrate() {
  // Outline is centred on the box edge, so the phone reaches 0.0675 beyond its half width of 0.3,
  // to about 0.37. The zigzags come in to about 0.47.
  const Shape phone = Outline(RoundedBox({0, 0}, {0.3f, 0.58f}, 0.12f), 2 * kPen * 0.9f);
  const Shape left = Stroke({{-0.56f, 0.3f}, {-0.66f, 0.15f}, {-0.52f, 0}, {-0.66f, -0.15f}, {-0.56f, -0.3f}}, kPen * 0.7f);
  const Shape right = Stroke({{0.56f, 0.3f}, {0.66f, 0.15f}, {0.52f, 0}, {0.66f, -0.15f}, {0.56f, -0.3f}}, kPen * 0.7f);
  return Union({phone, Capsule({-0.08f, -0.42f}, {0.08f, -0.42f}, 0.035f), left, right});
}

Shape Sun() {
  std::vector<Shape> parts = {Disc({0, 0}, 0.3f)};
  for (int i = 0; i < 8; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 8;
    parts.push_back(Capsule(Polar({0, 0}, 0.5f, a), Polar({0, 0}, 0.7f, a), kPen * 0.9f));
  }
  return Union(std::move(parts));
}

Shape Palette() {
  // The two amplitudes can move the edge by at most 7 percent, so the board's radius stays between
  // about 0.69 and 0.79.
  const Shape board = Subtract(Blob({0, 0}, 0.74f, {0.04f, 0.03f}, {0.6f, 2.0f}), Disc({0.32f, -0.34f}, 0.14f));
  std::vector<Shape> wells;
  for (Vec2 at : {Vec2{-0.36f, 0.14f}, Vec2{-0.12f, 0.42f}, Vec2{0.24f, 0.38f}, Vec2{-0.3f, -0.28f}})
    wells.push_back(Disc(at, 0.11f));
  return Subtract(board, Union(std::move(wells)));
}

Shape Grid() {
  std::vector<Shape> cells;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      cells.push_back(RoundedBox({-0.5f + 0.5f * static_cast<float>(col), 0.5f - 0.5f * static_cast<float>(row)}, {0.18f, 0.18f}, 0.07f));
  return Union(std::move(cells));
}

Shape Video() {
  // Rotation 0 puts a corner on +x, so the triangle points right; the default of kPi / 2 would
  // point it up.
  return Subtract(RoundedBox({0, 0}, {0.72f, 0.52f}, 0.18f), RoundedPolygon({0.06f, 0}, 0.3f, 3, 0.06f, 0));
}

Shape Share() {
  const Vec2 a = {0.42f, 0.48f}, b = {-0.42f, 0}, c = {0.42f, -0.48f};
  return Union({Disc(a, 0.2f), Disc(b, 0.2f), Disc(c, 0.2f), Capsule(a, b, kPen * 0.8f), Capsule(b, c, kPen * 0.8f)});
}

}  // namespace

// The app's own picture: a house drawn in one stroke, half traced, on a rounded tile.
Image AppIconImage(int sizePixels) {
  Canvas canvas(sizePixels, sizePixels);
  const Shape tile = RoundedBox({0, 0}, {0.94f, 0.94f}, 0.36f);
  canvas.Fill(tile, LinearGradient({-0.8f, 0.9f}, {0.8f, -0.9f}, Color::FromHex("#6C8CFF"), Color::FromHex("#4F46E5")));
  const Vec2 roof{0, 0.6f}, leftTop{-0.42f, 0.16f}, rightTop{0.42f, 0.16f}, leftFoot{-0.42f, -0.56f},
      rightFoot{0.42f, -0.56f};
  constexpr float kLine = 0.055f;
  // The waiting lines are filled as one Union because they are translucent. Filled one by one,
  // their overlapping ends would blend twice and show as brighter spots: 1 - 0.58 * 0.58 is about
  // 0.66 instead of 0.42.
  const Color waiting = Color::White().WithAlpha(0.42f);
  // The lines still to draw, then the stroke so far.
  canvas.Fill(Union({Capsule(leftTop, rightTop, kLine), Capsule(rightTop, rightFoot, kLine),
                     Capsule(rightFoot, leftFoot, kLine)}),
              waiting);
  // Drawn after the waiting lines and 1.3 times as wide, so the opaque stroke covers their ends
  // where they meet it.
  canvas.Fill(Stroke({leftFoot, leftTop, roof, rightTop}, kLine * 1.3f), Color::White());
  // The dots come last to hide the line joints. Within a dot the order matters too: shadow, white
  // disc, then the coloured centre, since a later fill paints over an earlier one.
  for (const Vec2 dot : {roof, leftTop, rightTop, leftFoot, rightFoot}) {
    canvas.Shadow(Disc(dot, 0.13f), {0, -0.03f}, 0.05f, Color::FromHex("#1E1B4B55"));
    canvas.Fill(Disc(dot, 0.13f), Color::White());
    canvas.Fill(Disc(dot, 0.06f), Color::FromHex("#4F46E5"));
  }
  return canvas.ToImage();
}

ArtPicture AppIconPicture() { return {"app_icon", "art/app_icon.png", AppIconImage(256), {0.5f, 0.5f}, 1, 1, false}; }

// A switched-off icon: the picture crossed by a slash from top-left to bottom-right, with a clear gap
// along the slash so it reads on any background.
Shape SwitchedOff(const Shape& icon) {
  const Vec2 from{-0.7f, 0.7f}, to{0.7f, -0.7f};
  // The cut has a radius of 0.18 and the slash 0.075, leaving a gap of 0.105 (almost 7 pixels) on
  // either side. The slash is added after the cut, which would otherwise erase it.
  return Union({Subtract(icon, Capsule(from, to, kPen * 2.4f)), Capsule(from, to, kPen)});
}

std::vector<ArtPicture> IconPictures() {
  // The name serves as both the picture's name and its file name, so "icon_cup" becomes
  // "art/icons/icon_cup.png" and names must be unique. The switched-off icons reuse the functions
  // of their plain versions, so a change to one shows in both.
  const std::pair<const char*, Shape> icons[] = {
      {"icon_previous", Stroke({{0.22f, 0.55f}, {-0.3f, 0}, {0.22f, -0.55f}}, kPen * 1.2f)},
      {"icon_next", Stroke({{-0.22f, 0.55f}, {0.3f, 0}, {-0.22f, -0.55f}}, kPen * 1.2f)},
      {"icon_reload", Reload()},
      {"icon_undo", Undo()},
      {"icon_hint", Bulb()},
      {"icon_settings", Gear()},
      {"icon_calendar", Calendar()},
      {"icon_cup", Cup()},
      {"icon_lock", Lock()},
      {"icon_star", Star({0, -0.04f}, 0.82f, 0.4f, 5, 0.1f)},
      {"icon_check", Stroke({{-0.55f, 0.02f}, {-0.16f, -0.38f}, {0.58f, 0.42f}}, kPen * 1.3f)},
      {"icon_close", Union({Capsule({-0.45f, -0.45f}, {0.45f, 0.45f}, kPen * 1.2f), Capsule({-0.45f, 0.45f}, {0.45f, -0.45f}, kPen * 1.2f)})},
      {"icon_play", RoundedPolygon({0.08f, 0}, 0.68f, 3, 0.16f, 0)},
      {"icon_sound", Speaker()},
      {"icon_music", Note()},
      {"icon_vibrate", Vibrate()},
      {"icon_sound_off", SwitchedOff(Speaker())},
      {"icon_music_off", SwitchedOff(Note())},
      {"icon_vibrate_off", SwitchedOff(Vibrate())},
      {"icon_moon", Subtract(Disc({0, 0}, 0.66f), Disc({0.34f, 0.3f}, 0.52f))},
      {"icon_sun", Sun()},
      {"icon_palette", Palette()},
      {"icon_levels", Grid()},
      {"icon_video", Video()},
      {"icon_share", Share()},
  };
  std::vector<ArtPicture> pictures;
  for (const auto& [name, shape] : icons) {
    // Fill paints over what is already there, so a fresh canvas per icon keeps the previous one
    // out of the picture. Plain white takes on the exact colour it is multiplied by at run time.
    Canvas canvas(kIconSize, kIconSize);
    canvas.Fill(shape, Color::White());
    pictures.push_back({name, std::string("art/icons/") + name + ".png", canvas.ToImage(), {0.5f, 0.5f}, 1, 1, true});
  }
  return pictures;
}

}  // namespace onestroke::art
