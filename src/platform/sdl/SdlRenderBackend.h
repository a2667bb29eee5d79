// The SDL drawing surface: one backend for a window (SDL_Renderer) and for offscreen images (an SDL
// surface drawn by the scanline rasteriser), sharing pictures, text and caches, so the game looks
// the same on screen and headless.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/SoftwareRaster.h"
#include "platform/sdl/SdlFonts.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace onestroke::sdl {

// How often text was looked up in the cache and how often it had to be rasterised.
struct TextCacheStats {
  int64_t hits = 0;
  int64_t rasterised = 0;
  size_t entries = 0;
};

class SdlRenderBackend final : public IRenderBackend {
 public:
  // Draws into the window (drawable pixels) through SDL's renderer on a graphics card; without one
  // (or on a software OpenGL) through the scanline rasteriser into the window's surface. Null when
  // neither can be made.
  static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, FontChainFiles fonts = FontChainFiles::Chosen());
  // The rasteriser into the window's surface; null when the surface is not 32-bit RGB.
  static std::unique_ptr<SdlRenderBackend> ForWindowSurface(SDL_Window* window,
                                                            FontChainFiles fonts = FontChainFiles::Chosen());
  // Draws into an offscreen ARGB surface on the CPU.
  static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height,
                                                     FontChainFiles fonts = FontChainFiles::Chosen());
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  TextureId LoadTexture(const std::string& pngPath) override;
  TextureId CreateTexture(const Image& image) override;
  void UpdateTexture(TextureId id, const Image& image) override;
  Vec2 TextureSize(TextureId id) const override;
  TextureId TextureFor(const std::shared_ptr<const Image>& image) override;
  uint64_t TexturesVersion() const override { return _texturesVersion; }
  uint64_t TextureStamp(TextureId id) const override;

  TextMetrics MeasureText(std::string_view utf8, const TextStyle& style) override;
  void DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) override;

  int Width() const override;
  int Height() const override;

  void BeginFrame(Color clear) override;
  // On the CPU (window surface or offscreen) the pixels outside `area` are kept; through SDL's
  // renderer the frame is drawn whole.
  void BeginFrameWithin(Color clear, PixelRect area) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void SetClip(std::optional<PixelRect> clip) override;
  void EndFrame() override;
  // On the CPU: a copy of the target's pixels.
  bool KeepsLayer() const override { return _raster != nullptr; }
  bool BeginLayer(Color clear, PixelRect area) override;
  void EndLayer() override;
  void DropLayer() override;
  size_t KeptLayerBytes() const { return _layer.capacity() * sizeof(uint32_t); }
  void BeginFrameFromLayer(Color clear, std::optional<PixelRect> area) override;
  // Offscreen: the last finished frame. Window: the frame being drawn (call it before EndFrame).
  Image ReadPixels() override;

  // Offscreen only: a new target size (the picture starts empty; pictures and text are kept).
  void ResizeOffscreen(int width, int height);
  // After the window changed size: a window surface is fetched again.
  void WindowResized();
  // After SDL_RENDER_TARGETS_RESET / SDL_RENDER_DEVICE_RESET: uploads every texture again (on the CPU
  // the pictures are kept as they are) and drops the rasterised text.
  void RebuildTextures();
  const TextCacheStats& TextStats() const { return _textStats; }
  bool IsOffscreen() const { return _surface != nullptr && _surfaceWindow == nullptr; }
  bool DrawsOnTheCpu() const { return _raster != nullptr; }

 private:
  // A picture as the target draws it: an SDL texture for the window, a raster texture offscreen.
  struct DeviceTexture {
    SDL_Texture* sdl = nullptr;
    std::shared_ptr<const RasterTexture> raster;
    uint64_t stamp = 0;  // the textures version when its pixels were last set
    explicit operator bool() const { return sdl || raster; }
  };
  struct TextureSlot {
    DeviceTexture texture;
    int width = 0, height = 0;
    // Kept to rebuild an SDL texture after a device reset; a raster texture holds the pixels itself.
    std::shared_ptr<const Image> source;
    // A shared picture's image, not kept alive by its texture: the texture goes when the image does.
    std::weak_ptr<const Image> sharedSource;
  };
  struct SharedPicture {
    std::weak_ptr<const Image> image;
    TextureId id = 0;
  };
  struct CachedText {
    DeviceTexture texture;  // none for empty text
    TextMetrics metrics;
    int64_t lastUsedFrame = 0;
  };
  static size_t TextBytes(const CachedText& text);  // what its pixels take
  using TextKey = std::tuple<std::string, int, bool>;  // text, pixel size, bold
  // Orders keys, and finds one by a key holding a string_view (no string is made for a look-up).
  struct TextKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::forward_as_tuple(std::string_view(std::get<0>(a)), std::get<1>(a), std::get<2>(a)) <
             std::forward_as_tuple(std::string_view(std::get<0>(b)), std::get<1>(b), std::get<2>(b));
    }
  };

  SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, FontChainFiles fonts);
  void AttachRaster();
  DeviceTexture Upload(const Image& image);
  DeviceTexture UploadText(SDL_Surface* whiteText);
  static void Release(DeviceTexture& texture);
  CachedText& Text(std::string_view utf8, const TextStyle& style);
  // A texture of `image`; `keepImage` holds it for a device reset (an SDL texture only), else only its
  // shared picture does.
  TextureId NewSlot(const std::shared_ptr<const Image>& image, bool keepImage);
  void ReleaseUnusedPictures();
  void EvictUnusedText();
  void ClearText();
  void ReleaseTextures();  // every device texture, text included

  SDL_Renderer* _renderer;  // window only
  SDL_Surface* _surface;    // offscreen, or the window's surface
  SDL_Window* _surfaceWindow = nullptr;  // owner of _surface when it is the window's
  std::unique_ptr<SoftwareRaster> _raster;  // draws into _surface
  SoftwareRaster* _drawing = nullptr;       // _raster, or _layerRaster between BeginLayer and EndLayer
  std::vector<uint32_t> _layer;             // the kept layer's pixels, the surface's size (rows packed)
  int _layerWidth = 0, _layerHeight = 0;
  std::unique_ptr<SoftwareRaster> _layerRaster;  // draws into _layer
  FontChain _fonts;
  std::vector<TextureSlot> _textures;  // id - 1
  std::vector<TextureId> _freeSlots;  // slots of shared pictures that went away
  std::map<std::string, TextureId> _loadedPaths;
  std::map<const Image*, SharedPicture> _shared;
  size_t _sharedBytesSinceSweep = 0;  // pixels of the shared pictures uploaded since unused ones were let go
  std::map<TextKey, CachedText, TextKeyLess> _text;
  size_t _textBytes = 0;  // pixels of the kept strings, 4 bytes each
  TextCacheStats _textStats;
  int64_t _frame = 0;
  std::optional<PixelRect> _frameArea;  // the part being redrawn, in a partial frame
  uint64_t _texturesVersion = 0;
  std::vector<float> _xy;  // scratch buffers for SDL_RenderGeometryRaw
  std::vector<uint8_t> _rgba;
  std::vector<float> _uv;
};

}  // namespace onestroke::sdl
