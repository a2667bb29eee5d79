// The "faces" dot theme: fourteen round, friendly faces with different moods.
#include "devtools/art/DotThemes.h"

namespace onestroke::art {
namespace {

// Makes one drawer for each row of a mood table, pairing the row with a skin colour. A drawer
// paints from back to front: head with any ears, cheeks, eyes, then mouth, so reordering the calls
// would hide features. Eyes are drawn one side at a time, except the sunglasses, which FaceDots
// paints as a single piece. All positions and sizes go through the Frame, so a face scales with
// its radius.
const Color kInk = Color::FromHex("#3B2C35");
const Color kCheek = Color::FromHex("#FF7A8A").WithAlpha(0.45f);
const Color kTongue = Color::FromHex("#FF6F7D");

enum class Eyes { Dots, Happy, Wink, Wide, Hearts, Shades, Sleepy, Stars, Cat };
enum class Mouth { Smile, Grin, Open, Oh, Tongue, Flat, Kiss, Cat };

struct Mood {
  Eyes eyes;
  Mouth mouth;
  bool cheeks;
  bool ears;
};

// Row i belongs to dot i. If the picture count grew without new rows, the extra ones would be
// zero-filled: dot eyes and a smile, with no cheeks or ears.
constexpr Mood kMoods[kPicturesPerTheme] = {
    {Eyes::Dots, Mouth::Smile, true, false},  {Eyes::Happy, Mouth::Grin, true, false},
    {Eyes::Wink, Mouth::Tongue, false, false}, {Eyes::Wide, Mouth::Oh, false, false},
    {Eyes::Hearts, Mouth::Smile, true, false}, {Eyes::Shades, Mouth::Smile, false, false},
    {Eyes::Sleepy, Mouth::Flat, true, false},  {Eyes::Stars, Mouth::Open, false, false},
    {Eyes::Cat, Mouth::Cat, true, true},       {Eyes::Dots, Mouth::Open, true, false},
    {Eyes::Happy, Mouth::Kiss, true, false},   {Eyes::Wide, Mouth::Grin, false, false},
    {Eyes::Dots, Mouth::Tongue, true, false},  {Eyes::Happy, Mouth::Smile, true, true},
};

void DrawEye(Canvas& canvas, Frame f, Eyes eyes, float side) {
  // `side` is -1 for the left eye and 1 for the right. With a radius of 0.7 the left eye sits
  // 0.252 left of the centre and 0.112 above it.
  const Vec2 at = f.At(0.36f * side, 0.16f);
  switch (eyes) {
    case Eyes::Dots:
      canvas.Fill(Ellipse(at, {f.Len(0.1f), f.Len(0.14f)}), kInk);
      // The glint's offset ignores `side`, so both eyes catch the light from the upper left
      // instead of mirroring each other.
      canvas.Fill(Disc(at + Vec2{f.Len(-0.03f), f.Len(0.05f)}, f.Len(0.04f)), Color::White());
      break;
    case Eyes::Wide:
      canvas.Fill(Disc(at, f.Len(0.17f)), Color::White());
      canvas.Fill(Disc(at + Vec2{0, f.Len(-0.02f)}, f.Len(0.1f)), kInk);
      canvas.Fill(Disc(at + Vec2{f.Len(-0.03f), f.Len(0.03f)}, f.Len(0.035f)), Color::White());
      break;
    // Stays within the upper half circle, so the eye arches upwards; the 0.25 trimmed from each
    // end keeps it short of a full half.
    case Eyes::Happy: canvas.Fill(Arc(at - Vec2{0, f.Len(0.05f)}, f.Len(0.12f), 0.25f, kPi - 0.25f, f.Len(0.07f)), kInk); break;
    case Eyes::Wink:
      if (side < 0) {
        // Passing Dots rather than Wink ends the recursion after one step.
        DrawEye(canvas, f, Eyes::Dots, side);
      } else {
        // Only the right eye gets here, so the folded line can have its tip fixed towards +x, away
        // from the nose.
        canvas.Fill(Stroke({at + Vec2{f.Len(-0.1f), f.Len(0.06f)}, at + Vec2{f.Len(0.08f), 0},
                            at + Vec2{f.Len(-0.1f), f.Len(-0.06f)}}, f.Len(0.035f)), kInk);
      }
      break;
    case Eyes::Hearts: canvas.Fill(Heart(at, f.Len(0.32f)), Color::FromHex("#FF3B5C")); break;
    case Eyes::Shades: break;  // both lenses are drawn at once below
    // Uses the lower half circle, the reverse of Happy, so the closed lid sags.
    case Eyes::Sleepy: canvas.Fill(Arc(at + Vec2{0, f.Len(0.04f)}, f.Len(0.11f), kPi + 0.3f, 2 * kPi - 0.3f, f.Len(0.06f)), kInk); break;
    case Eyes::Stars: canvas.Fill(Star(at, f.Len(0.17f), f.Len(0.08f), 5, f.Len(0.02f)), Color::White()); break;
    case Eyes::Cat:
      canvas.Fill(Ellipse(at, {f.Len(0.09f), f.Len(0.14f)}), kInk);
      canvas.Fill(Ellipse(at + Vec2{f.Len(-0.025f), f.Len(0.04f)}, {f.Len(0.03f), f.Len(0.045f)}), Color::White());
      break;
  }
}

void DrawMouth(Canvas& canvas, Frame f, Mouth mouth) {
  const Vec2 at = f.At(0, -0.2f);
  switch (mouth) {
    // The circle's centre lies above `at` and only its lower part is drawn, so the lowest point of
    // the line is 0.12 - 0.3 = -0.18 units from `at`.
    case Mouth::Smile: canvas.Fill(Arc(at + Vec2{0, f.Len(0.12f)}, f.Len(0.3f), kPi + 0.55f, 2 * kPi - 0.55f, f.Len(0.075f)), kInk); break;
    case Mouth::Grin:
    case Mouth::Open:
    case Mouth::Tongue: {
      // The box's top edge, at -0.2 + 0.26 = 0.06, passes through the disc's centre, so the mouth
      // is a lower half disc with a flat upper lip. The three moods share this opening and differ
      // in what fills it.
      const Shape open = Intersect(Disc(at + Vec2{0, f.Len(0.06f)}, f.Len(0.3f)), RoundedBox(at + Vec2{0, f.Len(-0.2f)}, {f.Len(0.4f), f.Len(0.26f)}, 0));
      canvas.Fill(Grow(open, f.Len(0.015f)), kInk);
      // The teeth reach up to 0.07 but are cut by the opening at 0.06, leaving a strip 0.09 tall
      // under the lip.
      if (mouth == Mouth::Grin)
        canvas.Fill(Intersect(open, RoundedBox(at + Vec2{0, f.Len(0.02f)}, {f.Len(0.4f), f.Len(0.05f)}, 0)), Color::White());
      else
        canvas.Fill(Intersect(open, Disc(at + Vec2{0, f.Len(-0.3f)}, f.Len(0.2f))), kTongue);
      // Not cut to the opening: the tongue reaches down to -0.42, well past the mouth's lowest
      // edge at -0.24, and so hangs out.
      if (mouth == Mouth::Tongue)
        canvas.Fill(Capsule(at + Vec2{f.Len(0.05f), f.Len(-0.2f)}, at + Vec2{f.Len(0.06f), f.Len(-0.3f)}, f.Len(0.12f)), kTongue);
      break;
    }
    case Mouth::Oh: canvas.Fill(Ellipse(at + Vec2{0, f.Len(-0.05f)}, {f.Len(0.1f), f.Len(0.14f)}), kInk); break;
    case Mouth::Flat: canvas.Fill(Capsule(at + Vec2{f.Len(-0.13f), 0}, at + Vec2{f.Len(0.13f), 0}, f.Len(0.035f)), kInk); break;
    case Mouth::Kiss:
      canvas.Fill(Stroke({at + Vec2{f.Len(-0.04f), f.Len(0.09f)}, at + Vec2{f.Len(0.05f), f.Len(0.03f)},
                          at + Vec2{f.Len(-0.03f), f.Len(-0.02f)}, at + Vec2{f.Len(0.05f), f.Len(-0.08f)},
                          at + Vec2{f.Len(-0.04f), f.Len(-0.13f)}}, f.Len(0.035f)), kInk);
      break;
    case Mouth::Cat:
      // Each arc's centre is one radius from the middle, so the left one ends and the right one
      // begins at the same point, joining them into a "w".
      canvas.Fill(Union({Arc(at + Vec2{f.Len(-0.1f), f.Len(0.06f)}, f.Len(0.1f), kPi + 0.2f, 2 * kPi, f.Len(0.06f)),
                         Arc(at + Vec2{f.Len(0.1f), f.Len(0.06f)}, f.Len(0.1f), kPi, 2 * kPi - 0.2f, f.Len(0.06f))}), kInk);
      // Rotating by -pi / 2 puts the first corner at the bottom, so the nose points down.
      canvas.Fill(RoundedPolygon(at + Vec2{0, f.Len(0.1f)}, f.Len(0.07f), 3, f.Len(0.02f), -kPi / 2), Color::FromHex("#FF7A8A"));
      break;
  }
}

}  // namespace

std::vector<Drawer> FaceDots() {
  std::vector<Drawer> dots;
  for (int i = 0; i < kPicturesPerTheme; ++i) {
    const Mood mood = kMoods[i];
    // 9 and 14 share no factor, so fourteen faces use each candy colour once, while neighbours get
    // distant hues: the indices start 3, 12, 7.
    const Color skin = CandyColors()[static_cast<size_t>((i * 9 + 3) % kPicturesPerTheme)];
    dots.push_back([mood, skin](Canvas& canvas, Frame f) {
      Shape head = Disc(f.centre, f.Len(0.9f));
      // Merging the ears into the head before shading gives both a single shadow, gradient and
      // rim; separate calls would leave a seam. The opposite 0.25 tilts lean the ears outwards.
      if (mood.ears)
        head = SmoothUnion(head, Union({RoundedPolygon(f.At(-0.55f, 0.62f), f.Len(0.36f), 3, f.Len(0.08f), kPi / 2 + 0.25f),
                                        RoundedPolygon(f.At(0.55f, 0.62f), f.Len(0.36f), 3, f.Len(0.08f), kPi / 2 - 0.25f)}),
                           f.Len(0.06f));
      DrawGlossy(canvas, head, skin, f, {0.28f, 0.35f, 0.3f});
      if (mood.cheeks) {
        canvas.Fill(Ellipse(f.At(-0.55f, -0.12f), {f.Len(0.14f), f.Len(0.09f)}), kCheek, f.Len(0.04f));
        canvas.Fill(Ellipse(f.At(0.55f, -0.12f), {f.Len(0.14f), f.Len(0.09f)}), kCheek, f.Len(0.04f));
      }
      if (mood.eyes == Eyes::Shades) {
        // The lenses end at -0.08 and 0.08, and the bar across the top bridges that gap.
        const Shape lenses = Union({RoundedBox(f.At(-0.33f, 0.16f), {f.Len(0.25f), f.Len(0.15f)}, f.Len(0.1f)),
                                    RoundedBox(f.At(0.33f, 0.16f), {f.Len(0.25f), f.Len(0.15f)}, f.Len(0.1f)),
                                    Capsule(f.At(-0.6f, 0.24f), f.At(0.6f, 0.24f), f.Len(0.035f))});
        canvas.Fill(lenses, kInk);
        // Both glints sit at the same place within their lens: 0.66 apart, just like the lens
        // centres.
        canvas.Fill(Capsule(f.At(-0.45f, 0.2f), f.At(-0.3f, 0.26f), f.Len(0.03f)), Color::White().WithAlpha(0.7f));
        canvas.Fill(Capsule(f.At(0.21f, 0.2f), f.At(0.36f, 0.26f), f.Len(0.03f)), Color::White().WithAlpha(0.7f));
      } else {
        DrawEye(canvas, f, mood.eyes, -1);
        DrawEye(canvas, f, mood.eyes, 1);
      }
      DrawMouth(canvas, f, mood.mouth);
    });
  }
  return dots;
}

}  // namespace onestroke::art
