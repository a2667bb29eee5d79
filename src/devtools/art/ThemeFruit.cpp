// The "fruit" dot theme: fourteen plump fruit, their outlines wobbled a little by the seed.
#include <cmath>

#include "devtools/art/DotThemes.h"

namespace onestroke::art {
namespace {

// Builds a list of drawers, each painting one fruit in frame units from back to front. Randomness
// is used only while FruitDots runs: MakeWobble stores its numbers in a Wobble that the drawer
// keeps by value, so drawing again gives the same outline. Since the fruit take their numbers in
// turn from one generator, adding or moving a wobbly fruit changes the outlines of those after it.
// Cut fruit share DrawSlice and pass it a callback for their segments or seeds.
const Color kLeaf = Color::FromHex("#4CC35A");
const Color kStem = Color::FromHex("#7A4B2A");

// The irregularity of one fruit body, drawn once so that every rendering of the picture matches.
struct Wobble {
  std::vector<float> amplitudes;
  std::vector<float> phases;
};

Wobble MakeWobble(ArtRandom& random) {
  // Braced lists are evaluated left to right, so the four numbers are drawn in a fixed order. The
  // first amplitude drives the two-lobed wave and the second the three-lobed one; together they
  // move the edge by at most 0.055 of the radius.
  return {{random.Range(0.01f, 0.035f), random.Range(0.0f, 0.02f)}, {random.Range(0, 2 * kPi), random.Range(0, 2 * kPi)}};
}

Shape Body(Frame f, Vec2 at, float radius, const Wobble& w) {
  return Blob(f.At(at.x, at.y), f.Len(radius), w.amplitudes, w.phases);
}

void DrawLeaf(Canvas& canvas, Frame f, Vec2 base, Vec2 tip, float width) {
  const Vec2 a = f.At(base.x, base.y), b = f.At(tip.x, tip.y);
  // The leaf gets its own small frame around its middle, so the gradient and shine span the leaf
  // rather than the whole fruit.
  DrawGlossy(canvas, Leaf(a, b, f.Len(width)), kLeaf, {Vec2::Lerp(a, b, 0.5f), f.Len(0.3f)}, {0.2f, 0.3f, 0.3f});
  // The vein stops at 80 percent of the length, short of the pointed tip.
  canvas.Fill(Capsule(a, Vec2::Lerp(a, b, 0.8f), f.Len(0.013f)), Darken(kLeaf, 0.3f).WithAlpha(0.6f));
}

void DrawStem(Canvas& canvas, Frame f, std::vector<Vec2> points, float width = 0.05f) {
  // `points` is a copy, so it can be converted from frame units in place without touching the
  // caller's list.
  for (Vec2& p : points) p = f.At(p.x, p.y);
  canvas.Fill(Stroke(std::move(points), f.Len(width)), kStem);
}

void DrawSeeds(Canvas& canvas, Frame f, const std::vector<Vec2>& spots, Color color, float size) {
  // Spots are in frame units and `size` is the half height: 0.05 gives a seed 0.1 tall and 0.06
  // wide.
  for (Vec2 s : spots) canvas.Fill(Ellipse(f.At(s.x, s.y), {f.Len(size * 0.6f), f.Len(size)}), color);
}

std::vector<Vec2> RingOfSpots(int count, float radius, float turn) {
  std::vector<Vec2> spots;
  for (int i = 0; i < count; ++i) {
    // Spreads the spots evenly from `turn`: a count of 8 puts them 45 degrees apart. The results
    // are offsets from the centre, still to be passed through Frame::At.
    const float a = turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    spots.push_back(Vec2{std::cos(a), std::sin(a)} * radius);
  }
  return spots;
}

// A cut fruit seen face on: rind, pale band, flesh, then what `inside` adds.
template <class Inside>
void DrawSlice(Canvas& canvas, Frame f, Color rind, Color flesh, Inside inside) {
  // The highlight is switched off because the discs below would cover most of it; the slice gets
  // its own shine at the end.
  DrawGlossy(canvas, Disc(f.centre, f.Len(0.9f)), rind, f, {0.28f, 0.0f, 0.3f});
  // Each disc leaves a ring of the one beneath: rind from 0.9 to 0.76, the pale band from there to
  // 0.68.
  canvas.Fill(Disc(f.centre, f.Len(0.76f)), Lighten(flesh, 0.65f));
  canvas.Fill(Disc(f.centre, f.Len(0.68f)), RadialGradient(f.centre, f.Len(0.68f), Lighten(flesh, 0.4f), flesh));
  // Called before DrawSlice returns, so callbacks can capture the caller's canvas and frame by
  // reference. It must stay ahead of the shine, which lies over the seeds and cuts.
  inside();
  canvas.Fill(Intersect(Disc(f.centre, f.Len(0.7f)), Ellipse(f.At(-0.1f, 0.8f), {f.Len(1.0f), f.Len(0.6f)})),
              Color::White().WithAlpha(0.2f), f.Len(0.04f));
}

}  // namespace

std::vector<Drawer> FruitDots(ArtRandom& random) {
  std::vector<Drawer> dots;
  // 0 apple
  dots.push_back([w = MakeWobble(random)](Canvas& c, Frame f) {
    // The shoulder discs peak at 0.3 + 0.48 = 0.78 on either side, leaving a dip in the middle
    // where the stem's foot at 0.62 sits.
    const Shape apple = SmoothUnion(Body(f, {0, -0.12f}, 0.74f, w),
                                    Union({Disc(f.At(-0.34f, 0.3f), f.Len(0.48f)), Disc(f.At(0.34f, 0.3f), f.Len(0.48f))}),
                                    f.Len(0.12f));
    DrawGlossy(c, Subtract(apple, Disc(f.At(0, 0.9f), f.Len(0.16f))), Hex("#FF4757"), f);
    DrawStem(c, f, {{0, 0.62f}, {0.06f, 0.92f}});
    DrawLeaf(c, f, {0.1f, 0.8f}, {0.55f, 0.98f}, 0.24f);
  });
  // 1 orange
  dots.push_back([w = MakeWobble(random)](Canvas& c, Frame f) {
    DrawGlossy(c, Body(f, {0, -0.04f}, 0.86f, w), Hex("#FF9F1C"), f);
    DrawSeeds(c, f, {{-0.3f, 0.1f}, {0.25f, -0.2f}, {-0.1f, -0.45f}, {0.42f, 0.22f}, {-0.5f, -0.25f}},
              Darken(Hex("#FF9F1C"), 0.12f).WithAlpha(0.5f), 0.035f);
    DrawLeaf(c, f, {0, 0.78f}, {0.42f, 0.95f}, 0.22f);
  });
  // 2 lemon
  dots.push_back([](Canvas& c, Frame f) {
    const Shape lemon = SmoothUnion(Ellipse(f.centre, {f.Len(0.8f), f.Len(0.62f)}),
                                    Union({Capsule(f.At(-0.75f, 0), f.At(-0.95f, 0), f.Len(0.1f)),
                                           Capsule(f.At(0.75f, 0), f.At(0.95f, 0), f.Len(0.1f))}), f.Len(0.15f));
    // The lemon is built lying flat and turned as a whole, so its end nubs stay in line. The frame
    // is not turned, so the light still falls from straight above.
    DrawGlossy(c, Turn(lemon, f.centre, 0.35f), Hex("#FFD43B"), f);
  });
  // 3 lime slice
  dots.push_back([](Canvas& c, Frame f) {
    DrawSlice(c, f, Hex("#5DBB3F"), Hex("#B5E655"), [&] {
      std::vector<Shape> cuts = {Disc(f.centre, f.Len(0.1f))};
      // The spokes reach 0.7, just past the flesh's edge at 0.68, so they run into the pale band
      // without a gap.
      for (Vec2 s : RingOfSpots(8, 0.7f, 0)) cuts.push_back(Capsule(f.centre, f.At(s.x, s.y), f.Len(0.025f)));
      c.Fill(Union(std::move(cuts)), Lighten(Hex("#B5E655"), 0.7f));
    });
  });
  // 4 cherries
  dots.push_back([](Canvas& c, Frame f) {
    // Both stems end at the same point and are drawn first, so the cherries hide their lower ends.
    DrawStem(c, f, {{-0.38f, -0.2f}, {-0.1f, 0.4f}, {0.15f, 0.82f}}, 0.04f);
    DrawStem(c, f, {{0.38f, -0.3f}, {0.3f, 0.35f}, {0.15f, 0.82f}}, 0.04f);
    DrawGlossy(c, Disc(f.At(-0.38f, -0.38f), f.Len(0.45f)), Hex("#E8233F"), {f.At(-0.38f, -0.38f), f.Len(0.45f)});
    // Each cherry has its own frame and therefore its own shading and shadow. The two overlap, and
    // this one lies in front because it is drawn second.
    DrawGlossy(c, Disc(f.At(0.4f, -0.46f), f.Len(0.42f)), Hex("#D81E3A"), {f.At(0.4f, -0.46f), f.Len(0.42f)});
    DrawLeaf(c, f, {0.15f, 0.8f}, {-0.38f, 0.88f}, 0.22f);
  });
  // 5 grapes
  dots.push_back([](Canvas& c, Frame f) {
    // The order is also the painting order: later grapes cover parts of earlier ones, with the
    // lowest in front.
    const Vec2 spots[] = {{-0.42f, 0.32f}, {0, 0.36f}, {0.42f, 0.32f}, {-0.22f, -0.02f}, {0.22f, -0.02f}, {0, -0.38f}, {-0.42f, -0.3f}, {0.42f, -0.3f}, {0, -0.74f}};
    DrawStem(c, f, {{0, 0.5f}, {0.05f, 0.9f}});
    for (Vec2 s : spots) DrawGlossy(c, Disc(f.At(s.x, s.y), f.Len(0.27f)), Hex("#9B5DE5"), {f.At(s.x, s.y), f.Len(0.27f)}, {0.25f, 0.5f, 0.3f});
    DrawLeaf(c, f, {0.05f, 0.7f}, {0.55f, 0.9f}, 0.24f);
  });
  // 6 strawberry
  dots.push_back([](Canvas& c, Frame f) {
    const Shape berry = SmoothUnion(Heart(f.At(0, -0.05f), f.Len(1.7f)), Ellipse(f.At(0, 0.1f), {f.Len(0.75f), f.Len(0.5f)}), f.Len(0.1f));
    DrawGlossy(c, berry, Hex("#FF3B4E"), f);
    DrawSeeds(c, f, {{-0.4f, 0.15f}, {0, 0.2f}, {0.4f, 0.15f}, {-0.22f, -0.15f}, {0.22f, -0.15f}, {0, -0.45f}, {-0.45f, -0.2f}, {0.45f, -0.2f}},
              Hex("#FFE8A3"), 0.05f);
    // The angle is measured from straight up, so sine gives x and cosine gives y: 1.2 puts a tip
    // near (0.56, 0.57). The leaves share one base, which the stem then covers.
    for (float a : {-1.2f, -0.45f, 0.45f, 1.2f}) DrawLeaf(c, f, {0, 0.52f}, {std::sin(a) * 0.6f, 0.46f + std::cos(a) * 0.3f}, 0.2f);
    DrawStem(c, f, {{0, 0.55f}, {0.02f, 0.85f}});
  });
  // 7 blueberry
  dots.push_back([w = MakeWobble(random)](Canvas& c, Frame f) {
    DrawGlossy(c, Body(f, {0, 0}, 0.85f, w), Hex("#4A6CF7"), f);
    c.Fill(Star(f.At(0, 0.42f), f.Len(0.24f), f.Len(0.1f), 5, f.Len(0.03f)), Darken(Hex("#4A6CF7"), 0.45f));
    c.Fill(Disc(f.At(0, 0.42f), f.Len(0.06f)), Darken(Hex("#4A6CF7"), 0.6f));
  });
  // 8 plum
  dots.push_back([w = MakeWobble(random)](Canvas& c, Frame f) {
    DrawGlossy(c, Turn(Body(f, {0, 0}, 0.8f, w), f.centre, -0.4f), Hex("#B0418F"), f);
    // The arc's centre is far to the right and its sweep is around pi, so only its left side
    // shows: a crease that crosses near x = 0.7 - 0.75 = -0.05.
    c.Fill(Arc(f.At(0.7f, -0.1f), f.Len(0.75f), 2.3f, 3.6f, f.Len(0.04f)), Darken(Hex("#B0418F"), 0.25f).WithAlpha(0.6f));
    DrawStem(c, f, {{0.05f, 0.7f}, {0.15f, 0.95f}});
  });
  // 9 peach
  dots.push_back([w = MakeWobble(random)](Canvas& c, Frame f) {
    const Shape peach = SmoothUnion(Body(f, {0, -0.1f}, 0.78f, w), Disc(f.At(0.2f, 0.35f), f.Len(0.5f)), f.Len(0.15f));
    DrawGlossy(c, peach, Hex("#FFA06B"), f);
    // Cutting the blush to the peach's own outline keeps it from spilling over the edge where its
    // disc reaches outside.
    c.Fill(Intersect(peach, Disc(f.At(-0.3f, -0.2f), f.Len(0.5f))), Hex("#FF6B6B").WithAlpha(0.35f), f.Len(0.2f));
    c.Fill(Arc(f.At(0.65f, 0.3f), f.Len(0.7f), 2.5f, 3.9f, f.Len(0.04f)), Darken(Hex("#FFA06B"), 0.25f).WithAlpha(0.5f));
    DrawLeaf(c, f, {0.05f, 0.82f}, {-0.45f, 0.98f}, 0.22f);
  });
  // 10 pear
  dots.push_back([](Canvas& c, Frame f) {
    // The wide blend of 0.3 fills the notches where the two discs meet, which makes the pear's
    // smooth neck.
    const Shape pear = SmoothUnion(Disc(f.At(0, -0.3f), f.Len(0.6f)), Disc(f.At(0, 0.3f), f.Len(0.36f)), f.Len(0.3f));
    DrawGlossy(c, pear, Hex("#A8D83A"), f);
    DrawStem(c, f, {{0, 0.6f}, {0.08f, 0.92f}});
    DrawLeaf(c, f, {0.08f, 0.8f}, {0.5f, 0.9f}, 0.2f);
  });
  // 11 watermelon slice
  dots.push_back([](Canvas& c, Frame f) {
    // Rind, pale band and flesh share one disc centre, with radii 1.0, 0.9 and 0.82. Each box has
    // its top at 0.4, as in -0.2 + 0.6, so all three are half discs with the same flat edge;
    // change a box's centre and half height together to keep them level.
    const Shape rind = Intersect(Disc(f.At(0, 0.4f), f.Len(1.0f)), RoundedBox(f.At(0, -0.2f), {f.Len(1.2f), f.Len(0.6f)}, 0));
    const Shape flesh = Intersect(Disc(f.At(0, 0.4f), f.Len(0.82f)), RoundedBox(f.At(0, -0.1f), {f.Len(1.2f), f.Len(0.5f)}, 0));
    DrawGlossy(c, Grow(rind, f.Len(0.02f)), Hex("#2FA84F"), f, {0.28f, 0.0f, 0.3f});
    c.Fill(Intersect(Disc(f.At(0, 0.4f), f.Len(0.9f)), RoundedBox(f.At(0, -0.15f), {f.Len(1.2f), f.Len(0.55f)}, 0)), Hex("#F4FFD8"));
    c.Fill(flesh, LinearGradient(f.At(0, 0.4f), f.At(0, -0.4f), Hex("#FF6B7A"), Hex("#FF3B5C")));
    DrawSeeds(c, f, {{-0.4f, 0.15f}, {0, 0.05f}, {0.4f, 0.15f}, {-0.2f, -0.2f}, {0.2f, -0.2f}}, Hex("#3B2C35"), 0.06f);
  });
  // 12 kiwi slice
  dots.push_back([](Canvas& c, Frame f) {
    DrawSlice(c, f, Hex("#9C7A4E"), Hex("#8FD14F"), [&] {
      c.Fill(Disc(f.centre, f.Len(0.24f)), Hex("#F6FBE0"), f.Len(0.05f));
      // The ring at 0.36 lies outside the pale core, which ends at 0.24.
      std::vector<Vec2> seeds = RingOfSpots(12, 0.36f, 0.1f);
      // The ellipse is upright, so turning it by the seed's angle plus a quarter turn lines its
      // long axis up with the radius. A seed at angle 0 is turned by 90 degrees and lies flat,
      // pointing at the centre.
      for (Vec2 s : seeds) c.Fill(Turn(Ellipse(f.At(s.x, s.y), {f.Len(0.025f), f.Len(0.05f)}), f.At(s.x, s.y), std::atan2(s.y, s.x) + kPi / 2), Hex("#2E2A24"));
    });
  });
  // 13 orange slice
  dots.push_back([](Canvas& c, Frame f) {
    DrawSlice(c, f, Hex("#FF9F1C"), Hex("#FFB347"), [&] {
      std::vector<Shape> cuts = {Disc(f.centre, f.Len(0.08f))};
      // The starting turn of 0.3 keeps the ten cuts from lining up with the horizontal axis.
      for (Vec2 s : RingOfSpots(10, 0.7f, 0.3f)) cuts.push_back(Capsule(f.centre, f.At(s.x, s.y), f.Len(0.022f)));
      c.Fill(Union(std::move(cuts)), Lighten(Hex("#FFB347"), 0.7f));
    });
  });
  return dots;
}

}  // namespace onestroke::art
