// Triangles drawn into a pixel buffer on the CPU: the offscreen target's rasteriser.
//
// SDL's software renderer scans each triangle's whole bounding box through a temporary surface, which
// makes long diagonal lines cost a full-screen blend each; this rasteriser walks scanlines instead.
// The buffer holds premultiplied ARGB8888 (0xAARRGGBB) and every draw blends "over" it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/RenderBackend.h"

namespace onestroke {

// A texture as the rasteriser samples it: premultiplied ARGB8888, with halved copies for pictures
// drawn smaller than their size.
class RasterTexture {
 public:
  RasterTexture() = default;
  static RasterTexture FromImage(const Image& image);
  // Straight-alpha ARGB8888 rows (SDL_ttf's output), full size only: text is copied pixel for pixel,
  // never drawn scaled, so halved copies would only take memory.
  static RasterTexture FromArgb(const uint32_t* pixels, int width, int height, int pitchPixels);

  int width() const { return _levels.empty() ? 0 : _levels[0].width; }
  int height() const { return _levels.empty() ? 0 : _levels[0].height; }

  struct Level {
    int width = 0, height = 0;
    std::vector<uint32_t> texels;
    // Every texel at full alpha (looked at once, on first use: the texels are filled before).
    bool Opaque() const {
      if (opaqueState < 0)
        opaqueState = std::all_of(texels.begin(), texels.end(), [](uint32_t t) { return (t >> 24) == 255; }) ? 1 : 0;
      return opaqueState == 1;
    }
    mutable int opaqueState = -1;  // -1: not looked at yet
    // The smallest box of texels holding every one that is not clear (inclusive; empty when x1 < x0),
    // looked at once like Opaque().
    struct Box {
      int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    };
    const Box& Content() const;
    mutable std::optional<Box> content;
    static Level Blank(int w, int h) {
      Level level;
      level.width = w;
      level.height = h;
      level.texels.resize(static_cast<size_t>(w) * h);
      return level;
    }
  };
  // The largest level no more than `texelsPerPixel` halvings away (at least the full size).
  const Level& LevelFor(float texelsPerPixel) const;
  // The picture resampled to exactly `width` x `height` texels; the sizes asked last are kept, up to
  // a megabyte (and the last one whatever its size).
  const Level& Sized(int width, int height) const;
  size_t SizedBytes() const;  // what the kept sizes take

 private:
  void BuildLevels();
  std::vector<Level> _levels;
  mutable std::vector<Level> _sized;  // most recent first
};

// Where a row of bilinear samples starts in a level and how it steps per pixel, u and v in 16.16 texels
// (texel centres at whole numbers, edges clamped), with the 0..256 per-channel tint (256 each: none).
struct SampledSpan {
  int32_t u, v, du, dv;
  uint32_t fa, fr, fg, fb;
};
// The samples of `span` tinted and blended over `count` pixels from `dst` (a rotated or stretched
// picture's row), four at a time where SSE2 is there; the portable form gives the same pixels on any
// machine.
void OverSampledRow(uint32_t* dst, int count, const RasterTexture::Level& level, SampledSpan span);
void OverSampledRowPortable(uint32_t* dst, int count, const RasterTexture::Level& level, SampledSpan span);

// Narrows the pixels [first, end) of a row to those whose 16.16 texel coordinate t + k * dt (k counted
// from the row's start) can fall in [lo, hi), with pixels to spare for rounding: a picture's clear
// margin is not sampled. Leaves end <= first when none can.
inline void KeepWithin(int32_t t, int32_t dt, int64_t lo, int64_t hi, int& first, int& end) {
  if (dt == 0) {
    if (t < lo || t >= hi) end = first;
    return;
  }
  double from = (static_cast<double>(lo) - t) / dt, to = (static_cast<double>(hi) - t) / dt;
  if (dt < 0) std::swap(from, to);
  first = std::max(first, static_cast<int>(std::max(from, -1e9)) - 2);
  end = std::min(end, static_cast<int>(std::min(to, 1e9)) + 2);
}

class SoftwareRaster {
 public:
  // `pixels` stays owned by the caller; `pitchPixels` is the row stride in pixels.
  SoftwareRaster(uint32_t* pixels, int width, int height, int pitchPixels);

  // Fills the clip rectangle (the whole buffer without a clip).
  void Clear(Color straight);
  void SetClip(std::optional<PixelRect> clip);
  // Colours multiply the texture; null texture: plain colours.
  void DrawTriangles(const RasterTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  // A texture copied pixel for pixel at an integer position, tinted (text).
  void Blit(const RasterTexture& texture, int x, int y, Color tint);

 private:
  void BlitLevel(const RasterTexture::Level& level, int x, int y, Color tint);
  // An upright quad with the whole texture and one colour, as pictures usually are; false otherwise.
  bool UprightQuad(const RasterTexture& texture, std::span<const Vertex> vertices, std::span<const int> indices);
  void Triangle(const RasterTexture::Level* level, const Vertex& a, const Vertex& b, const Vertex& c);

  uint32_t* _pixels;
  int _width, _height, _pitch;
  PixelRect _clip;
};

}  // namespace onestroke
