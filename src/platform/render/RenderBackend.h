// The drawing surface the scene and the interface canvas draw through. The SDL backend implements it
// for a window and for offscreen surfaces; pure tests use a recording stand-in.
//
// Coordinates here are target pixels, origin at the top-left, y down. Higher layers (cameras, canvas
// layout) convert their own units before they draw.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace onestroke {

using TextureId = uint32_t;  // 0 = no texture (plain coloured geometry)

struct Vertex {
  Vec2 position;  // target pixels
  Color color;    // multiplied with the texture's colour
  Vec2 uv;        // 0..1 across the texture
  bool operator==(const Vertex&) const = default;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float pixelSize = 24;  // font size in target pixels
  bool bold = false;
  Color color = Color::White();
  bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
  float width = 0;
  float height = 0;    // line height
  float ascent = 0;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

class IRenderBackend {
 public:
  virtual ~IRenderBackend() = default;

  // Textures live until the backend goes; loading the same path twice gives the same id.
  virtual TextureId LoadTexture(const std::string& pngPath) = 0;  // 0 when the file cannot be read
  virtual TextureId CreateTexture(const Image& image) = 0;
  virtual void UpdateTexture(TextureId id, const Image& image) = 0;
  virtual Vec2 TextureSize(TextureId id) const = 0;
  // The texture of a shared picture, uploaded on first use: the same image gives the same id while
  // it lives; the texture goes some frames after the last owner of the image lets it go.
  virtual TextureId TextureFor(const std::shared_ptr<const Image>& image) = 0;
  // Changes whenever some texture's pixels change (a redraw is due even if the drawing calls repeat).
  virtual uint64_t TexturesVersion() const = 0;
  // Changes whenever this texture's pixels change (or its id goes to another picture), to a value
  // above every stamp given before; a backend without one per texture gives the version above.
  virtual uint64_t TextureStamp(TextureId /*id*/) const { return TexturesVersion(); }

  // Text is UTF-8; unchanged text must cost nothing (backends cache rasterised strings).
  virtual TextMetrics MeasureText(std::string_view utf8, const TextStyle& style) = 0;
  // Draws one line of text with its top-left corner at `topLeft`.
  virtual void DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) = 0;

  // Target size in pixels (the window's drawable size, or the offscreen image size).
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void BeginFrame(Color clear) = 0;
  // A frame that redraws only `area`: the pixels around it stay as the last frame left them, and
  // drawing (clips included) keeps inside it. Backends that cannot keep their pixels draw it whole.
  virtual void BeginFrameWithin(Color clear, PixelRect /*area*/) { BeginFrame(clear); }
  virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  virtual void SetClip(std::optional<PixelRect> clip) = 0;
  virtual void EndFrame() = 0;  // presents (window) or finishes (offscreen)

  // The kept layer: a picture the target's size kept between frames, for what lies under a popup's
  // backdrop (UnderlayCache). Only targets drawn on the CPU keep one.
  virtual bool KeepsLayer() const { return false; }
  // Outside a frame: the drawing calls that follow go into the kept layer until EndLayer. Only `area`
  // is redrawn (cleared with `clear`, clips kept inside it), or the whole layer when it is new (first
  // use, or the target changed size). False when that leaves nothing to draw; EndLayer follows either way.
  virtual bool BeginLayer(Color /*clear*/, PixelRect /*area*/) { return false; }
  virtual void EndLayer() {}
  // Lets the kept layer's memory go (no popup on screen); the next BeginLayer makes it again.
  virtual void DropLayer() {}
  // A frame as BeginFrame (or BeginFrameWithin `area`) whose pixels start as the kept layer's.
  virtual void BeginFrameFromLayer(Color clear, std::optional<PixelRect> area) {
    if (area)
      BeginFrameWithin(clear, *area);
    else
      BeginFrame(clear);
  }

  // The last finished frame's pixels.
  virtual Image ReadPixels() = 0;
};

}  // namespace onestroke
