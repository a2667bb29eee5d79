// Scanline rasteriser for the offscreen target.
//
// Design: a pixel is covered when its centre lies inside the triangle, with rows and spans taken
// half-open ([start, end)). Each edge's crossing is computed from its two end points ordered by
// height, so two triangles sharing an edge agree on it to the bit: no gaps and no pixel blended twice.
// Colours and texture coordinates are planes over the triangle, stepped per pixel along a span.
#include "platform/render/SoftwareRaster.h"

#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace onestroke {
namespace {

// Packs 0xAARRGGBB, the layout of the texels and target pixels here. Nothing is masked, so a
// channel above 255 would spill into its neighbour; callers pass values already limited to a byte.
inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }
// Rounded division by 255 without a divide, for products of two bytes. 255 * 255 = 65025 gives
// 255, and 255 * 128 = 32640 gives 128, so an opaque alpha leaves a channel unchanged.
inline uint32_t Div255(uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// Two channels at once (bits 0-7 and 16-23, or 8-15 and 24-31) times a 0..256 factor.
inline uint32_t ScaleRB(uint32_t v, uint32_t f) { return ((v & 0x00FF00FFu) * f >> 8) & 0x00FF00FFu; }
// Shifts down before multiplying so each product has 16 bits of room (255 * 256 = 0xFF00). The
// high byte of each product then already sits at bits 8-15 and 24-31, which is why nothing is
// shifted back.
inline uint32_t ScaleAG(uint32_t v, uint32_t f) { return (((v >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u; }
inline uint32_t Scale(uint32_t v, uint32_t f) { return ScaleRB(v, f) | ScaleAG(v, f); }

// Premultiplied `src` over `dst`. Branch-free: an opaque texel scales `dst` to 0 and a clear one
// leaves it whole, so those need no test.
inline uint32_t Over(uint32_t dst, uint32_t src) {
  // The bound holds only for premultiplied `src`, where no colour channel exceeds alpha. With
  // alpha 128 over a channel of 255: 255 * 128 >> 8 = 127, plus at most 128, is 255. A
  // straight-alpha source could carry into the next channel.
  return src + Scale(dst, 256 - (src >> 24));  // never above 255 per channel: dst * (256 - a) / 256 <= 255 - a
}

// One value along a row, four pixels a store where SSE2 is there (the compiler leaves std::fill scalar).
void FillRow(uint32_t* dst, int count, uint32_t value) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(value));
  // Unaligned stores, because a span may start at any pixel. `i` carries on into the scalar loop,
  // which fills the last 0 to 3 pixels, or the whole row without SSE2.
  for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four);
#endif
  for (; i < count; ++i) dst[i] = value;
}

// `Over` along a row, four pixels at a time where SSE2 is there: every channel is widened to 16 bits,
// multiplied by its pixel's 256 - alpha, shifted back and added, the same arithmetic to the bit.
void OverRow(uint32_t* dst, const uint32_t* src, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
  const auto scaled = [&](__m128i dst16, __m128i src16) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_srli_epi16(_mm_mullo_epi16(dst16, _mm_sub_epi16(full, alpha)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Four clear texels leave the row as it is (the empty parts of a picture).
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i low = scaled(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
    const __m128i high = scaled(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(s, _mm_packus_epi16(low, high)));
  }
#endif
  for (; i < count; ++i) dst[i] = Over(dst[i], src[i]);
}

// `Over` of one premultiplied colour along a row (a translucent fill such as a popup's backdrop), four
// pixels at a time where SSE2 is there, the same arithmetic to the bit.
void OverFlatRow(uint32_t* dst, int count, uint32_t src) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - (src >> 24)));
  const __m128i add = _mm_set1_epi32(static_cast<int>(src));
  for (; i + 4 <= count; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), 8);
    const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(add, _mm_packus_epi16(low, high)));
  }
#endif
  for (; i < count; ++i) dst[i] = Over(dst[i], src);
}

// A texel (premultiplied) times per-channel 0..256 factors.
inline uint32_t Modulate(uint32_t texel, uint32_t fa, uint32_t fr, uint32_t fg, uint32_t fb) {
  // Adding 128 rounds to nearest, and a factor of 256 returns the channel unchanged: (255 * 256 +
  // 128) >> 8 = 255. The result stays premultiplied as long as no colour factor is larger than
  // `fa`, which `Over` depends on.
  return Pack(((texel >> 24) * fa + 128) >> 8, (((texel >> 16) & 0xFF) * fr + 128) >> 8,
              (((texel >> 8) & 0xFF) * fg + 128) >> 8, ((texel & 0xFF) * fb + 128) >> 8);
}

// `Over` of texels times per-channel 0..256 factors (`Modulate`) along a row, four pixels at a time where
// SSE2 is there, the same arithmetic to the bit: a tinted picture needs no tinted copy.
void OverTintedRow(uint32_t* dst, const uint32_t* src, int count, uint32_t fa, uint32_t fr, uint32_t fg, uint32_t fb) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256), half = _mm_set1_epi16(128);
  const auto s16 = [](uint32_t v) { return static_cast<short>(v); };
  const __m128i factors = _mm_set_epi16(s16(fa), s16(fr), s16(fg), s16(fb), s16(fa), s16(fr), s16(fg), s16(fb));
  const auto blend = [&](__m128i dst16, __m128i src16) {
    const __m128i tinted = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(src16, factors), half), 8);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_add_epi16(tinted, _mm_srli_epi16(_mm_mullo_epi16(dst16, _mm_sub_epi16(full, alpha)), 8));
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i low = blend(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
    const __m128i high = blend(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i)
    if (src[i] != 0) dst[i] = Over(dst[i], Modulate(src[i], fa, fr, fg, fb));
}

// Clamps alpha before multiplying, then rounds to nearest: white at alpha 0.5 becomes 128 in all
// four channels.
inline uint32_t Premultiplied(Color c) {
  const auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
  const float a = std::clamp(c.a, 0.f, 1.f);
  return Pack(byte(a), byte(c.r * a), byte(c.g * a), byte(c.b * a));
}

// Linear blend of two premultiplied texels, `w` of 0..256 towards `b`.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
  // A shortcut that does not change the result: the weights add up to 256, so blending equal
  // texels gives the same texel back. It pays off in flat and fully clear areas.
  if (a == b) return a;
  // Two channels share one multiplication. Since the weights sum to 256, a lane reaches at most
  // 255 * 256 and cannot carry into the other.
  const uint32_t rb = (((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}

constexpr int kFixed = 16;  // fraction bits of texel coordinates

// The four texels around (u, v) and the weights between them; u, v in 16.16 texels (texel centres at
// whole numbers), edges clamped.
struct Taps {
  uint32_t topLeft, topRight, bottomLeft, bottomRight;
  uint32_t wx, wy;  // 0..255 towards the right and the bottom
};
inline Taps TapsAt(const RasterTexture::Level& level, int32_t u, int32_t v) {
  const int xi = u >> kFixed, yi = v >> kFixed;
  const int x0 = std::clamp(xi, 0, level.width - 1), x1 = std::clamp(xi + 1, 0, level.width - 1);
  const int y0 = std::clamp(yi, 0, level.height - 1), y1 = std::clamp(yi + 1, 0, level.height - 1);
  const uint32_t* row0 = level.texels.data() + static_cast<size_t>(y0) * level.width;
  const uint32_t* row1 = level.texels.data() + static_cast<size_t>(y1) * level.width;
  return {row0[x0], row0[x1], row1[x0], row1[x1], static_cast<uint32_t>(u >> (kFixed - 8)) & 0xFF,
          static_cast<uint32_t>(v >> (kFixed - 8)) & 0xFF};
}

// Bilinear sample with clamped edges.
inline uint32_t Sample(const RasterTexture::Level& level, int32_t u, int32_t v) {
  const Taps t = TapsAt(level, u, v);
  return Lerp(Lerp(t.topLeft, t.topRight, t.wx), Lerp(t.bottomLeft, t.bottomRight, t.wx), t.wy);
}

#if defined(__SSE2__)
// Two pixels' bilinear samples as 16-bit channels (pixel `a` in the low half), `Lerp`'s arithmetic:
// every product fits 16 bits, as each is at most 255 * 256.
inline __m128i SamplePair(const Taps& a, const Taps& b) {
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
  const auto pair = [&](uint32_t p, uint32_t q) {
    return _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(q), static_cast<int>(p)), zero);
  };
  const auto weights = [](uint32_t p, uint32_t q) {
    const auto s16 = [](uint32_t w) { return static_cast<short>(w); };
    return _mm_set_epi16(s16(q), s16(q), s16(q), s16(q), s16(p), s16(p), s16(p), s16(p));
  };
  const auto lerp = [&](__m128i from, __m128i to, __m128i w) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(from, _mm_sub_epi16(full, w)), _mm_mullo_epi16(to, w)), 8);
  };
  const __m128i wx = weights(a.wx, b.wx);
  const __m128i top = lerp(pair(a.topLeft, b.topLeft), pair(a.topRight, b.topRight), wx);
  const __m128i bottom = lerp(pair(a.bottomLeft, b.bottomLeft), pair(a.bottomRight, b.bottomRight), wx);
  return lerp(top, bottom, weights(a.wy, b.wy));
}

inline bool Clear(const Taps& t) { return (t.topLeft | t.topRight | t.bottomLeft | t.bottomRight) == 0; }
#endif

// Bilinear samples along a row at texel columns `us` and row `v` (16.16), two at a time where SSE2 is there.
void SampleRow(uint32_t* out, int count, const RasterTexture::Level& level, const int32_t* us, int32_t v) {
  int x = 0;
#if defined(__SSE2__)
  for (; x + 2 <= count; x += 2) {
    const __m128i pair = SamplePair(TapsAt(level, us[x], v), TapsAt(level, us[x + 1], v));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(pair, pair));
  }
#endif
  for (; x < count; ++x) out[x] = Sample(level, us[x], v);
}

// The 16.16 coordinates along one axis whose bilinear taps can reach a texel of [t0, t1] in a level of
// `size` texels: a box on the level's edge reaches out for good, as edges are clamped.
inline std::pair<int64_t, int64_t> ReachOf(int t0, int t1, int size) {
  constexpr int64_t kFar = int64_t{1} << 40;
  return {t0 == 0 ? -kFar : int64_t{t0 - 1} << kFixed, t1 == size - 1 ? kFar : int64_t{t1 + 1} << kFixed};
}

// ceil without a library call (the baseline instruction set has no rounding instruction).
inline int Ceil(float x) {
  // The clamp also keeps the conversion to int within range, which would otherwise be undefined
  // for huge values.
  x = std::clamp(x, -1e6f, 1e6f);  // far off the target either way
  // The cast truncates towards zero, so only positive fractions need the extra 1: 2.25 gives 3,
  // -1.5 gives -1. Callers pass an edge minus 0.5 to get the first pixel whose centre is at or
  // past that edge.
  const int i = static_cast<int>(x);
  return i + (x > static_cast<float>(i) ? 1 : 0);
}

// An attribute's value over the triangle: value = base + dx * x + dy * y.
struct Plane {
  // `base` is the value at the target's origin, not at a vertex, so `At` takes plain target
  // coordinates.
  float base = 0, dx = 0, dy = 0;
  float At(float x, float y) const { return base + dx * x + dy * y; }
};

// Solves for the plane through three vertex values. `area2` is twice the signed area for the same
// vertex order, so either winding works because the signs cancel. It must not be near zero;
// `Triangle` returns before calling this for such slivers.
Plane PlaneOf(Vec2 p0, Vec2 p1, Vec2 p2, float a0, float a1, float a2, float area2) {
  Plane plane;
  plane.dx = ((a1 - a0) * (p2.y - p0.y) - (a2 - a0) * (p1.y - p0.y)) / area2;
  plane.dy = ((a2 - a0) * (p1.x - p0.x) - (a1 - a0) * (p2.x - p0.x)) / area2;
  plane.base = a0 - plane.dx * p0.x - plane.dy * p0.y;
  return plane;
}

// An edge from `top` to `bottom` (top.y < bottom.y), for the x where rows cross it.
struct Edge {
  Vec2 top;
  float slope;  // x per unit of y
  Edge(Vec2 t, Vec2 b) : top(t), slope(b.y > t.y ? (b.x - t.x) / (b.y - t.y) : 0) {}
  float CrossingX(float y) const { return top.x + (y - top.y) * slope; }
};

}  // namespace

void OverSampledRowPortable(uint32_t* dst, int count, const RasterTexture::Level& level, SampledSpan span) {
  const bool tinted = span.fa != 256 || span.fr != 256 || span.fg != 256 || span.fb != 256;
  for (int i = 0; i < count; ++i, span.u += span.du, span.v += span.dv) {
    const uint32_t texel = Sample(level, span.u, span.v);
    if (texel == 0) continue;
    dst[i] = Over(dst[i], tinted ? Modulate(texel, span.fa, span.fr, span.fg, span.fb) : texel);
  }
}

void OverSampledRow(uint32_t* dst, int count, const RasterTexture::Level& level, SampledSpan span) {
#if defined(__SSE2__)
  const bool tinted = span.fa != 256 || span.fr != 256 || span.fg != 256 || span.fb != 256;
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256), half = _mm_set1_epi16(128);
  const auto s16 = [](uint32_t f) { return static_cast<short>(f); };
  const __m128i factors = _mm_set_epi16(s16(span.fa), s16(span.fr), s16(span.fg), s16(span.fb), s16(span.fa),
                                        s16(span.fr), s16(span.fg), s16(span.fb));
  // `Modulate` then `Over`, as in `OverTintedRow`.
  const auto blend = [&](__m128i dst16, __m128i sample16) {
    if (tinted) sample16 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(sample16, factors), half), 8);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sample16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_add_epi16(sample16, _mm_srli_epi16(_mm_mullo_epi16(dst16, _mm_sub_epi16(full, alpha)), 8));
  };
  for (int i = 0; i < count; i += 4) {
    // The row's last pixels go four at a time too, through a copy (the samples past its end are
    // clamped reads, thrown away).
    const int n = std::min(4, count - i);
    uint32_t tail[4] = {};
    uint32_t* d = dst + i;
    if (n < 4) d = std::copy(dst + i, dst + count, tail) - n;
    Taps taps[4];
    for (Taps& t : taps) {
      t = TapsAt(level, span.u, span.v);
      span.u += span.du, span.v += span.dv;
    }
    // Four clear samples leave the row as it is (the corners around a rotated picture).
    if (Clear(taps[0]) && Clear(taps[1]) && Clear(taps[2]) && Clear(taps[3])) continue;
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i low = blend(_mm_unpacklo_epi8(p, zero), SamplePair(taps[0], taps[1]));
    const __m128i high = blend(_mm_unpackhi_epi8(p, zero), SamplePair(taps[2], taps[3]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(low, high));
    if (n < 4) std::copy(tail, tail + n, dst + i);
  }
#else
  OverSampledRowPortable(dst, count, level, span);
#endif
}

const RasterTexture::Level::Box& RasterTexture::Level::Content() const {
  if (content) return *content;
  Box box{width, height, -1, -1};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (texels[static_cast<size_t>(y) * width + x] != 0)
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
  content = box.x1 < box.x0 ? Box{} : box;
  return *content;
}

// Converts straight RGBA bytes to premultiplied texels, so that later filtering does not pull in
// the colour of clear texels. Reads four bytes per texel, so `pixels` must really hold width *
// height * 4 bytes.
RasterTexture RasterTexture::FromImage(const Image& image) {
  RasterTexture t;
  Level level = Level::Blank(image.width, image.height);
  const uint8_t* p = image.pixels.data();
  for (uint32_t& texel : level.texels) {
    const uint32_t a = p[3];
    texel = Pack(a, Div255(p[0] * a), Div255(p[1] * a), Div255(p[2] * a));
    p += 4;
  }
  t._levels.push_back(std::move(level));
  t.BuildLevels();
  return t;
}

RasterTexture RasterTexture::FromArgb(const uint32_t* pixels, int width, int height, int pitchPixels) {
  RasterTexture t;
  Level level = Level::Blank(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t px = pixels[static_cast<size_t>(y) * pitchPixels + x];
      const uint32_t a = px >> 24;
      level.texels[static_cast<size_t>(y) * width + x] =
          Pack(a, Div255(((px >> 16) & 0xFF) * a), Div255(((px >> 8) & 0xFF) * a), Div255((px & 0xFF) * a));
    }
  t._levels.push_back(std::move(level));
  return t;
}

// Appends ever smaller copies down to 1x1, for example 8x2, 4x1, 2x1, 1x1. The full-size level
// must already be in `_levels`, since the loop starts from its last entry.
void RasterTexture::BuildLevels() {
  while (_levels.back().width > 1 || _levels.back().height > 1) {
    // This reference is valid only until the `push_back` at the end of the pass, which may move
    // the levels; the smaller level is therefore finished first.
    const Level& big = _levels.back();
    Level half = Level::Blank(std::max(1, big.width / 2), std::max(1, big.height / 2));
    for (int y = 0; y < half.height; ++y)
      for (int x = 0; x < half.width; ++x) {
        // The limits matter once one side has shrunk to 1: both samples along that side then read
        // the same texel instead of running past the end.
        const int sx = std::min(x * 2, big.width - 1), sy = std::min(y * 2, big.height - 1);
        const int sx1 = std::min(sx + 1, big.width - 1), sy1 = std::min(sy + 1, big.height - 1);
        const uint32_t q[4] = {big.texels[static_cast<size_t>(sy) * big.width + sx],
                               big.texels[static_cast<size_t>(sy) * big.width + sx1],
                               big.texels[static_cast<size_t>(sy1) * big.width + sx],
                               big.texels[static_cast<size_t>(sy1) * big.width + sx1]};
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
          uint32_t sum = 0;
          for (uint32_t t : q) sum += (t >> shift) & 0xFF;
          // Rounded average of four texels, channel by channel. Averaging premultiplied values
          // keeps colour at or below alpha.
          out |= ((sum + 2) / 4) << shift;
        }
        half.texels[static_cast<size_t>(y) * half.width + x] = out;
      }
    _levels.push_back(std::move(half));
  }
}

const RasterTexture::Level& RasterTexture::LevelFor(float texelsPerPixel) const {
  // Rounds to the nearest level on a log scale: 1.4 texels per pixel stays at full size, 1.5 takes
  // the half-size level and 3 the quarter-size one. Enlarged textures use full size, and extreme
  // reductions stop at the smallest level.
  const int halvings = texelsPerPixel > 1 ? static_cast<int>(std::floor(std::log2(texelsPerPixel) + 0.5f)) : 0;
  return _levels[static_cast<size_t>(std::clamp(halvings, 0, static_cast<int>(_levels.size()) - 1))];
}

const RasterTexture::Level& RasterTexture::Sized(int width, int height) const {
  // Drawn at its own size: sampling would give back the very texels.
  if (width == _levels.front().width && height == _levels.front().height) return _levels.front();
  for (size_t i = 0; i < _sized.size(); ++i)
    if (_sized[i].width == width && _sized[i].height == height) {
      std::rotate(_sized.begin(), _sized.begin() + static_cast<std::ptrdiff_t>(i), _sized.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return _sized.front();
    }
  const Level& from = LevelFor(std::max(static_cast<float>(this->width()) / static_cast<float>(width),
                                        static_cast<float>(this->height()) / static_cast<float>(height)));
  Level sized = Level::Blank(width, height);
  constexpr float kOne = static_cast<float>(1 << kFixed);
  const float sx = static_cast<float>(from.width) / static_cast<float>(width);
  const float sy = static_cast<float>(from.height) / static_cast<float>(height);
  std::vector<int32_t> us(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) us[static_cast<size_t>(x)] = static_cast<int32_t>(((static_cast<float>(x) + 0.5f) * sx - 0.5f) * kOne);
  for (int y = 0; y < height; ++y)
    SampleRow(sized.texels.data() + static_cast<size_t>(y) * width, width, from, us.data(),
              static_cast<int32_t>(((static_cast<float>(y) + 0.5f) * sy - 0.5f) * kOne));
  _sized.insert(_sized.begin(), std::move(sized));
  // The sizes asked last, within a budget of bytes (the newest always): a picture drawn at a handful
  // of sizes each frame (round buttons) finds every one of them.
  constexpr size_t kKeptSizedBytes = 1u << 20;
  size_t bytes = 0, kept = 0;
  while (kept < _sized.size() && (kept == 0 || bytes + _sized[kept].texels.size() * 4 <= kKeptSizedBytes))
    bytes += _sized[kept++].texels.size() * 4;
  _sized.resize(kept);
  return _sized.front();
}

size_t RasterTexture::SizedBytes() const {
  size_t bytes = 0;
  for (const Level& level : _sized) bytes += level.texels.size() * 4;
  return bytes;
}

// Draws into the caller's memory without copying it, so the buffer must outlive the drawing.
// `pitchPixels` is the row stride in pixels. The clip starts as the whole target.
SoftwareRaster::SoftwareRaster(uint32_t* pixels, int width, int height, int pitchPixels)
    : _pixels(pixels), _width(width), _height(height), _pitch(pitchPixels), _clip{0, 0, width, height} {}

// Overwrites instead of blending, and only inside the current clip; set the clip to none first to
// clear the whole target.
void SoftwareRaster::Clear(Color straight) {
  const uint32_t value = Premultiplied(straight);
  for (int y = _clip.y; y < _clip.y + _clip.height; ++y)
    FillRow(_pixels + static_cast<size_t>(y) * _pitch + _clip.x, _clip.width, value);
}

// Replaces the previous clip and does not intersect with it. The result is kept inside the target,
// because the drawing code checks its writes against `_clip` alone.
void SoftwareRaster::SetClip(std::optional<PixelRect> clip) {
  const PixelRect all{0, 0, _width, _height};
  if (!clip) {
    _clip = all;
    return;
  }
  const int x0 = std::clamp(clip->x, 0, _width), y0 = std::clamp(clip->y, 0, _height);
  // Using x0 and y0 as lower bounds keeps the size from going negative. On a target 100 wide, x =
  // -10 with width 30 becomes x = 0 with width 20; a clip fully outside becomes empty.
  const int x1 = std::clamp(clip->x + clip->width, x0, _width), y1 = std::clamp(clip->y + clip->height, y0, _height);
  _clip = {x0, y0, x1 - x0, y1 - y0};
}

void SoftwareRaster::Blit(const RasterTexture& texture, int x, int y, Color tint) {
  BlitLevel(texture.LevelFor(1), x, y, tint);
}

bool SoftwareRaster::UprightQuad(const RasterTexture& texture, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
  const std::optional<UprightRect> rect = UprightRectOf(vertices, indices);
  if (!rect) return false;
  // Each corner showing the matching corner of the whole texture, one colour.
  for (const Vertex& v : vertices) {
    if (!(v.color == vertices[0].color)) return false;
    if (v.uv != Vec2(v.position.x == rect->right ? 1.f : 0.f, v.position.y == rect->bottom ? 1.f : 0.f)) return false;
  }
  const int x0 = Ceil(rect->left - 0.5f), x1 = Ceil(rect->right - 0.5f);
  const int y0 = Ceil(rect->top - 0.5f), y1 = Ceil(rect->bottom - 0.5f);
  if (x1 > x0 && y1 > y0) BlitLevel(texture.Sized(x1 - x0, y1 - y0), x0, y0, vertices[0].color);
  return true;
}

void SoftwareRaster::BlitLevel(const RasterTexture::Level& level, int x, int y, Color tint) {
  const auto factor = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 256); };
  const uint32_t fa = factor(tint.a), fr = factor(tint.r) * fa >> 8, fg = factor(tint.g) * fa >> 8,
                 fb = factor(tint.b) * fa >> 8;
  if (fa == 0) return;
  const bool plain = fa == 256 && fr == 256 && fg == 256 && fb == 256;
  const int x0 = std::max(x, _clip.x), x1 = std::min(x + level.width, _clip.x + _clip.width);
  const int y0 = std::max(y, _clip.y), y1 = std::min(y + level.height, _clip.y + _clip.height);
  if (x1 <= x0) return;
  // An opaque picture untinted covers what is under it: copied, not blended.
  const bool copy = plain && level.Opaque();
  for (int row = y0; row < y1; ++row) {
    const uint32_t* src = level.texels.data() + static_cast<size_t>(row - y) * level.width + (x0 - x);
    uint32_t* dst = _pixels + static_cast<size_t>(row) * _pitch + x0;
    if (copy)
      std::copy(src, src + (x1 - x0), dst);
    else if (plain)
      OverRow(dst, src, x1 - x0);
    else
      OverTintedRow(dst, src, x1 - x0, fa, fr, fg, fb);
  }
}

void SoftwareRaster::DrawTriangles(const RasterTexture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
  // A missing or empty texture falls through with a null `level`, which draws plain vertex
  // colours.
  if (texture && texture->width() > 0 && UprightQuad(*texture, vertices, indices)) return;
  const RasterTexture::Level* level = nullptr;
  // Leftover indices that do not make a full triangle are ignored. Index values are used
  // unchecked, so they must lie within `vertices`.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex& a = vertices[static_cast<size_t>(indices[i])];
    const Vertex& b = vertices[static_cast<size_t>(indices[i + 1])];
    const Vertex& c = vertices[static_cast<size_t>(indices[i + 2])];
    if (texture && texture->width() > 0) {
      // Texels per pixel from the first triangle: a quad or mesh is drawn at one level.
      if (!level) {
        const float area2 = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                            (c.position.x - a.position.x) * (b.position.y - a.position.y);
        const float uvArea2 = ((b.uv.x - a.uv.x) * (c.uv.y - a.uv.y) - (c.uv.x - a.uv.x) * (b.uv.y - a.uv.y)) *
                              static_cast<float>(texture->width()) * static_cast<float>(texture->height());
        // The square root turns an area ratio into texels per pixel along one axis: a 64x64
        // texture over 16x16 pixels gives sqrt(4096 / 256) = 4. A first triangle with no area
        // falls back to full size.
        const float ratio = std::abs(area2) > 1e-6f ? std::sqrt(std::abs(uvArea2 / area2)) : 1.f;
        level = &texture->LevelFor(ratio);
      }
    }
    Triangle(level, a, b, c);
  }
}

void SoftwareRaster::Triangle(const RasterTexture::Level* level, const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vec2 p0 = a.position, p1 = b.position, p2 = c.position;
  const float area2 = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  if (std::abs(area2) < 1e-6f) return;

  // Rows, from the vertices ordered by height (then by x, so shared edges order alike).
  Vec2 s[3] = {p0, p1, p2};
  std::sort(s, s + 3, [](Vec2 l, Vec2 r) { return l.y < r.y || (l.y == r.y && l.x < r.x); });
  const int rowStart = std::max(_clip.y, Ceil(s[0].y - 0.5f));
  const int rowEnd = std::min(_clip.y + _clip.height, Ceil(s[2].y - 0.5f));
  if (rowStart >= rowEnd) return;

  const bool flatColour = a.color == b.color && b.color == c.color;
  const bool uniform = !level && flatColour;
  const uint32_t flat = flatColour ? Premultiplied(a.color) : 0;
  if (flatColour && (flat >> 24) == 0) return;
  // Colour planes in 0..256 per channel (alpha applied to the colour channels).
  const auto channel = [&](const Vertex& v, int k) {
    const float alpha = std::clamp(v.color.a, 0.f, 1.f);
    const float value = k == 0 ? alpha : (k == 1 ? v.color.r : k == 2 ? v.color.g : v.color.b) * alpha;
    return std::clamp(value, 0.f, 1.f) * 256.f;
  };
  Plane colour[4];
  if (!flatColour)
    for (int k = 0; k < 4; ++k) colour[k] = PlaneOf(p0, p1, p2, channel(a, k), channel(b, k), channel(c, k), area2);
  Plane u, v;
  if (level) {
    const float w = static_cast<float>(level->width), h = static_cast<float>(level->height);
    u = PlaneOf(p0, p1, p2, a.uv.x * w - 0.5f, b.uv.x * w - 0.5f, c.uv.x * w - 0.5f, area2);
    v = PlaneOf(p0, p1, p2, a.uv.y * h - 0.5f, b.uv.y * h - 0.5f, c.uv.y * h - 0.5f, area2);
  }
  // A flat tint of a texture: one factor per channel for the whole triangle (none for plain white).
  const bool plainTexture = level && flatColour && flat == 0xFFFFFFFFu;
  const uint32_t tintA = static_cast<uint32_t>(channel(a, 0)), tintR = static_cast<uint32_t>(channel(a, 1));
  const uint32_t tintG = static_cast<uint32_t>(channel(a, 2)), tintB = static_cast<uint32_t>(channel(a, 3));
  constexpr float kOne = static_cast<float>(1 << kFixed);
  const int32_t du = static_cast<int32_t>(u.dx * kOne), dv = static_cast<int32_t>(v.dx * kOne);

  const Edge longEdge(s[0], s[2]), upperEdge(s[0], s[1]), lowerEdge(s[1], s[2]);
  for (int y = rowStart; y < rowEnd; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    const float xa = longEdge.CrossingX(py);
    const float xb = py < s[1].y ? upperEdge.CrossingX(py) : lowerEdge.CrossingX(py);
    const int xStart = std::max(_clip.x, Ceil(std::min(xa, xb) - 0.5f));
    const int xEnd = std::min(_clip.x + _clip.width, Ceil(std::max(xa, xb) - 0.5f));
    if (xStart >= xEnd) continue;
    uint32_t* row = _pixels + static_cast<size_t>(y) * _pitch;
    if (uniform) {
      if ((flat >> 24) == 255)
        FillRow(row + xStart, xEnd - xStart, flat);
      else
        OverFlatRow(row + xStart, xEnd - xStart, flat);
      continue;
    }
    const float px = static_cast<float>(xStart) + 0.5f;
    if (level) {
      int32_t tu = static_cast<int32_t>(u.At(px, py) * kOne), tv = static_cast<int32_t>(v.At(px, py) * kOne);
      if (flatColour) {
        // Pixels whose samples are all clear are left alone: only the part over the picture's content.
        const RasterTexture::Level::Box& box = level->Content();
        if (box.x1 < box.x0) continue;
        const auto [uLo, uHi] = ReachOf(box.x0, box.x1, level->width);
        const auto [vLo, vHi] = ReachOf(box.y0, box.y1, level->height);
        int first = 0, end = xEnd - xStart;
        KeepWithin(tu, du, uLo, uHi, first, end);
        KeepWithin(tv, dv, vLo, vHi, first, end);
        if (first >= end) continue;
        tu += first * du, tv += first * dv;
        const SampledSpan span = plainTexture ? SampledSpan{tu, tv, du, dv, 256, 256, 256, 256}
                                              : SampledSpan{tu, tv, du, dv, tintA, tintR, tintG, tintB};
        OverSampledRow(row + xStart + first, end - first, *level, span);
        continue;
      }
      float ca = colour[0].At(px, py), cr = colour[1].At(px, py), cg = colour[2].At(px, py), cb = colour[3].At(px, py);
      for (int x = xStart; x < xEnd; ++x, tu += du, tv += dv) {
        const uint32_t texel = Sample(*level, tu, tv);
        if (texel != 0) {
          const auto f = [](float value) { return static_cast<uint32_t>(std::clamp(value, 0.f, 256.f)); };
          row[x] = Over(row[x], Modulate(texel, f(ca), f(cr), f(cg), f(cb)));
        }
        ca += colour[0].dx, cr += colour[1].dx, cg += colour[2].dx, cb += colour[3].dx;
      }
      continue;
    }
    float ca = colour[0].At(px, py), cr = colour[1].At(px, py), cg = colour[2].At(px, py), cb = colour[3].At(px, py);
    for (int x = xStart; x < xEnd; ++x) {
      const auto byte = [](float value) { return static_cast<uint32_t>(std::clamp(value, 0.f, 255.f)); };
      const uint32_t src = Pack(byte(ca), byte(cr), byte(cg), byte(cb));
      if (src >> 24) row[x] = Over(row[x], src);
      ca += colour[0].dx, cr += colour[1].dx, cg += colour[2].dx, cb += colour[3].dx;
    }
  }
}

}  // namespace onestroke
