// The win celebration's pictures: soft sparkles, a glow, confetti pieces and the firework frames.
#include "devtools/art/EffectArt.h"

#include <cmath>

#include "devtools/art/Look.h"

namespace onestroke::art {
namespace {

constexpr int kSparkleSize = 96;
constexpr int kConfettiSize = 48;
constexpr int kFireworkFrame = 192;
constexpr int kFireworkFrames = 16;
constexpr int kFireworkColumns = 4;

// A four-pointed twinkle in a soft halo.
Image Sparkle() {
  Canvas canvas(kSparkleSize, kSparkleSize);
  canvas.Fill(Disc({0, 0}, 0.35f), Color::White().WithAlpha(0.35f), 0.3f);
  canvas.Fill(Star({0, 0}, 0.92f, 0.16f, 4, 0.02f), Color::White().WithAlpha(0.6f), 0.06f);
  canvas.Fill(Star({0, 0}, 0.8f, 0.12f, 4, 0.02f), Color::White());
  canvas.Fill(Disc({0, 0}, 0.14f), Color::White(), 0.05f);
  return canvas.ToImage();
}

Image Glow() {
  Canvas canvas(kSparkleSize, kSparkleSize);
  canvas.Fill(Disc({0, 0}, 0.3f), Color::White().WithAlpha(0.9f), 0.62f);
  return canvas.ToImage();
}

// One confetti piece, lit from the top so that the flutter reads.
Image Confetti(const Shape& shape) {
  Canvas canvas(kConfettiSize, kConfettiSize);
  canvas.Fill(shape, LinearGradient({-0.5f, 0.8f}, {0.5f, -0.8f}, Color::White(), Color(0.78f, 0.78f, 0.78f)));
  return canvas.ToImage();
}

// Design note: a firework burst is a set of sparks thrown out from the centre. Spark i has an angle
// and a speed drawn from the seed; its distance eases out over the burst (1 - (1 - t)^2.4), gravity
// pulls it down by t^2, and it draws a tail back toward where it was a moment earlier. A flash at the
// centre fades over the first frames; the sparks fade over the last third. Every frame is drawn from
// the same spark list, so the frames join up into one smooth burst.
struct Spark {
  float angle;
  float speed;  // share of the full reach
  float size;
};

Vec2 SparkAt(const Spark& s, float t) {
  const float reach = 0.74f * s.speed * (1 - std::pow(1 - t, 2.4f));
  return Vec2{std::cos(s.angle), std::sin(s.angle)} * reach - Vec2{0, 0.14f * t * t};
}

void DrawFireworkFrame(Canvas& canvas, Vec2 centre, float scale, const std::vector<Spark>& sparks, float t) {
  const float flash = std::max(0.f, 1 - t * 4);
  if (flash > 0) canvas.Fill(Disc(centre, 0.08f * scale), Color::White().WithAlpha(flash), 0.25f * scale * (1 + t));
  const float fade = t < 0.6f ? 1.f : std::max(0.f, 1 - (t - 0.6f) / 0.4f);
  if (fade <= 0) return;
  for (const Spark& s : sparks) {
    const Vec2 head = centre + SparkAt(s, t) * scale;
    const Vec2 tail = centre + SparkAt(s, std::max(0.f, t - 0.3f)) * scale;
    const float width = s.size * scale * (1 - 0.5f * t);
    canvas.Fill(Capsule(tail, head, width * 0.35f), LinearGradient(tail, head, Color::White().WithAlpha(0),
                                                                   Color::White().WithAlpha(0.7f * fade)), width * 0.4f);
    canvas.Fill(Disc(head, width * 1.6f), Color::White().WithAlpha(0.3f * fade), width * 1.2f);
    canvas.Fill(Disc(head, width * 0.8f), Color::White().WithAlpha(fade), width * 0.3f);
  }
}

ArtPicture Firework(ArtRandom& random) {
  std::vector<Spark> sparks;
  const int count = 36;
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * kPi * (static_cast<float>(i) + random.Range(-0.3f, 0.3f)) / count;
    const bool outer = i % 2 == 0;  // two shells: a wide one and a slower inner one
    sparks.push_back({angle, outer ? random.Range(0.88f, 1.0f) : random.Range(0.5f, 0.65f),
                      outer ? random.Range(0.045f, 0.06f) : random.Range(0.035f, 0.045f)});
  }
  const int rows = kFireworkFrames / kFireworkColumns;
  Canvas sheet(kFireworkFrame * kFireworkColumns, kFireworkFrame * rows);
  for (int f = 0; f < kFireworkFrames; ++f) {
    Canvas frame(kFireworkFrame, kFireworkFrame);
    DrawFireworkFrame(frame, {0, 0}, 1, sparks, static_cast<float>(f) / kFireworkFrames);
    sheet.Draw(frame, f % kFireworkColumns * kFireworkFrame, f / kFireworkColumns * kFireworkFrame);
  }
  return {"firework", "art/firework.png", sheet.ToImage(), {0.5f, 0.5f}, kFireworkFrames, kFireworkColumns, true};
}

}  // namespace

std::vector<ArtPicture> EffectPictures(ArtRandom& random) {
  std::vector<ArtPicture> pictures;
  pictures.push_back({"sparkle", "art/sparkle.png", Sparkle(), {0.5f, 0.5f}, 1, 1, true});
  pictures.push_back({"glow", "art/glow.png", Glow(), {0.5f, 0.5f}, 1, 1, true});
  const std::pair<const char*, Shape> confetti[] = {
      {"confetti_strip", Turn(RoundedBox({0, 0}, {0.34f, 0.8f}, 0.1f), {0, 0}, 0.4f)},
      {"confetti_curl", Arc({0, -0.35f}, 0.6f, 0.5f, kPi - 0.5f, 0.28f)},
      {"confetti_dot", Disc({0, 0}, 0.6f)},
      {"confetti_triangle", RoundedPolygon({0, -0.1f}, 0.85f, 3, 0.12f)},
      {"confetti_star", Star({0, -0.05f}, 0.92f, 0.42f, 5, 0.06f)},
      {"confetti_heart", Heart({0, 0}, 1.6f)},
  };
  for (const auto& [name, shape] : confetti)
    pictures.push_back({name, std::string("art/") + name + ".png", Confetti(shape), {0.5f, 0.5f}, 1, 1, true});
  pictures.push_back(Firework(random));
  return pictures;
}

}  // namespace onestroke::art
