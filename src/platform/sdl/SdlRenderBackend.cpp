// The SDL drawing surface for windows and offscreen images.
//
// Design: the offscreen picture is kept premultiplied (the rasteriser blends "over"), and so is a
// window's once cleared with a premultiplied colour (SDL's blend mode: rgb = src * a + dst * (1 - a),
// alpha = a + dstA * (1 - a)). ReadPixels divides by alpha to hand out straight-alpha images, so
// transparent snapshots get no dark fringes.
#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SoftwareGlMemory.h"

namespace onestroke::sdl {
namespace {

constexpr size_t kMaxTextEntries = 512;  // rasterised strings kept beyond the ones drawn this frame
// Either limit alone starts eviction. A 200 by 20 string takes 16000 bytes, so about 196 strings
// of that size reach this limit long before 512 entries do.
constexpr size_t kMaxTextBytes = 3u << 20;  // and their pixels (sizes a fitted label tried go first)

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Straight RGBA image bytes to the ARGB8888 layout textures and targets use.
std::vector<uint32_t> ToArgb(const Image& image) {
  std::vector<uint32_t> argb(static_cast<size_t>(image.width) * image.height);
  const uint8_t* p = image.pixels.data();
  for (uint32_t& out : argb) {
    // Alpha goes into the top byte whatever the machine's byte order: R=FF, G=80, B=00, A=40
    // becomes 0x40FF8000. The colours are not multiplied by alpha here.
    out = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    p += 4;
  }
  return argb;
}

}  // namespace

namespace {
// OpenGL drawn by the CPU (Mesa's llvmpipe under Xvfb or in a VM) costs more than our rasteriser.
bool IsSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // The prefix comparison takes in both "opengl" and "opengles2". Renderers of another kind, and a
  // failed query, count as not software OpenGL.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Asking the driver needs a current OpenGL context. The renderer just created supplies it, so
  // this has to run before that renderer is destroyed.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string text(reinterpret_cast<const char*>(name));
  return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
         text.find("Software Rasterizer") != std::string::npos;
}


// On Linux a graphics card shows as a device node; without one OpenGL can only be Mesa's software
// driver, so trying it would cost a renderer built and thrown away (about 100 ms and 50 MB of
// libraries). Elsewhere a graphics card is taken for granted.
bool MayHaveGraphicsCard() {
  if (std::strcmp(SDL_GetPlatform(), "Linux") != 0) return true;
  // The value "0" is treated like an unset variable; other values rule OpenGL out before the
  // device nodes are looked at.
  if (const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE"); software && std::strcmp(software, "0") != 0)
    return false;
  std::error_code error;
  // The error_code overloads do not throw: a path that cannot be examined simply counts as absent.
  return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidia0", error);
}
}  // namespace

// Tries up to three ways in order: the rasteriser straight away where software OpenGL is expected,
// then an accelerated renderer, then the rasteriser again, and last SDL's own software renderer.
// Each step that fails falls through to the next, and null comes back only when the last one fails
// too.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, FontChainFiles fonts) {
  // SDL reads this hint while creating a renderer, so it has to be set before the first
  // SDL_CreateRenderer below.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SoftwareGlMemory softwareGl(Runtime::Prefs(), SoftwareGlMemory::ThisMachine());
  const DateTime today = Runtime::Now();
  // The remembered answer is consulted only when a graphics card may be present. `fonts` is passed
  // as a copy here, because a null surface leaves the later branches still needing it.
  if (!MayHaveGraphicsCard() || softwareGl.IsSoftware(today))
    if (auto surface = ForWindowSurface(window, fonts)) return surface;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer && IsSoftwareOpenGl(renderer)) {
    // Destroyed before the window surface is asked for: SDL does not allow a window's surface and
    // a renderer to be used on the same window together.
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    // Remembered so that a later start can go to the rasteriser without first building a renderer
    // to find this out.
    softwareGl.RememberSoftware(today);
    Log::Info("OpenGL is drawn by the CPU here: the window uses the game's own rasteriser from now on");
  }
  if (renderer) {
    // Applies to untextured drawing only; a texture carries its own blend mode, set when it is
    // uploaded.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr, std::move(fonts)));
  }
  auto surface = ForWindowSurface(window, fonts);
  if (surface) return surface;
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr, std::move(fonts)));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindowSurface(SDL_Window* window, FontChainFiles fonts) {
  // The system's own framebuffer (X shared memory), not one SDL would present through OpenGL again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The hint above must already be set, since SDL decides how the window's framebuffer is made
  // when the surface is first requested.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  // The rasteriser addresses pixels as 32-bit words with red, green and blue in the low three
  // bytes. Both accepted formats have that layout and differ only in whether the top byte means
  // alpha.
  if (!surface || surface->format->BytesPerPixel != 4 ||
      (surface->format->format != SDL_PIXELFORMAT_RGB888 && surface->format->format != SDL_PIXELFORMAT_ARGB8888))
    return nullptr;
  auto backend = std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(nullptr, surface, std::move(fonts)));
  // Marks the surface as borrowed: the destructor then leaves it alone, IsOffscreen turns false
  // and EndFrame copies it to the window.
  backend->_surfaceWindow = window;
  return backend;
}

namespace {
// Sizes below 1 are raised to 1, so a 0 by 0 request still yields a surface that can be drawn
// into. The caller owns the result.
SDL_Surface* NewTargetSurface(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) Log::Error(std::string("No offscreen surface: ") + SDL_GetError());
  return surface;
}
}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height, FontChainFiles fonts) {
  SDL_Surface* surface = NewTargetSurface(width, height);
  if (!surface) return nullptr;
  return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(nullptr, surface, std::move(fonts)));
}

// The factories pass either a renderer or a surface, the other being null. That choice fixes the
// drawing path, which the methods tell apart by whether `_raster` or `_drawing` is set.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, FontChainFiles fonts)
    : _renderer(renderer), _surface(surface), _fonts(std::move(fonts)) {
  AttachRaster();
  if (!_fonts.Usable()) Log::Error("No font of the fallback chain could be opened: text will not show");
}

SdlRenderBackend::~SdlRenderBackend() {
  // Textures go first, because SDL_DestroyRenderer frees the textures of its renderer and their
  // handles would dangle afterwards.
  ReleaseTextures();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface && !_surfaceWindow) SDL_FreeSurface(_surface);  // a window's surface goes with the window
}

// The rasteriser holds a bare pointer to the surface's pixels, so this must follow each change of
// `_surface`. The pitch is in bytes and the rasteriser counts pixels: 2560 bytes a row become 640.
// Drawing also returns to the main target.
void SdlRenderBackend::AttachRaster() {
  _raster = _surface ? std::make_unique<SoftwareRaster>(static_cast<uint32_t*>(_surface->pixels), _surface->w,
                                                        _surface->h, _surface->pitch / 4)
                     : nullptr;
  _drawing = _raster.get();
}

void SdlRenderBackend::WindowResized() {
  if (!_surfaceWindow) return;
  // SDL replaces a window's surface when the window changes size, so the old pointer and the
  // rasteriser built on it are of no use after a resize.
  _surface = SDL_GetWindowSurface(_surfaceWindow);
  AttachRaster();
}

SdlRenderBackend::DeviceTexture SdlRenderBackend::Upload(const Image& image) {
  // Raised even when the upload then fails, so a caller comparing versions sees that a picture
  // changed. The same number becomes this texture's stamp.
  ++_texturesVersion;
  DeviceTexture out;
  out.stamp = _texturesVersion;
  if (image.Empty()) return out;
  if (_raster) {
    out.raster = std::make_shared<const RasterTexture>(RasterTexture::FromImage(image));
    return out;
  }
  out.sdl = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!out.sdl) {
    Log::Error(std::string("Texture could not be created: ") + SDL_GetError());
    return out;
  }
  const std::vector<uint32_t> argb = ToArgb(image);
  SDL_UpdateTexture(out.sdl, nullptr, argb.data(), image.width * 4);
  SDL_SetTextureBlendMode(out.sdl, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(out.sdl, SDL_ScaleModeLinear);
  return out;
}

// The glyphs are stored white and tinted when drawn, so one cached texture serves a string in any
// colour. That is why colour is missing from the text key. Unlike Upload, it leaves the textures
// version alone.
SdlRenderBackend::DeviceTexture SdlRenderBackend::UploadText(SDL_Surface* whiteText) {
  DeviceTexture out;
  if (_raster) {
    SDL_LockSurface(whiteText);
    out.raster = std::make_shared<const RasterTexture>(RasterTexture::FromArgb(
        static_cast<const uint32_t*>(whiteText->pixels), whiteText->w, whiteText->h, whiteText->pitch / 4));
    SDL_UnlockSurface(whiteText);
  } else {
    out.sdl = SDL_CreateTextureFromSurface(_renderer, whiteText);
    if (out.sdl) SDL_SetTextureBlendMode(out.sdl, SDL_BLENDMODE_BLEND);
  }
  return out;
}

// The SDL handle is a raw pointer that no destructor frees. Clearing the struct afterwards makes a
// second Release of the same texture do nothing.
void SdlRenderBackend::Release(DeviceTexture& texture) {
  if (texture.sdl) SDL_DestroyTexture(texture.sdl);
  texture = {};
}

TextureId SdlRenderBackend::LoadTexture(const std::string& pngPath) {
  const auto known = _loadedPaths.find(pngPath);
  if (known != _loadedPaths.end()) return known->second;
  const std::optional<Image> image = LoadPng(pngPath);
  if (!image) Log::Warning("Picture could not be read: " + pngPath);
  // A failure is remembered too: the warning comes once, not every frame.
  return _loadedPaths[pngPath] = image ? CreateTexture(*image) : 0;
}

TextureId SdlRenderBackend::CreateTexture(const Image& image) {
  // Copies the image, so the caller may change or drop its own. On the CPU the copy is let go
  // again once the raster texture is made.
  return NewSlot(std::make_shared<const Image>(image), true);
}

TextureId SdlRenderBackend::NewSlot(const std::shared_ptr<const Image>& image, bool keepImage) {
  DeviceTexture texture = Upload(*image);
  // Returns before a slot is taken, so a failed upload uses up neither a free slot nor a new one.
  if (!texture) return 0;
  TextureSlot slot{texture, image->width, image->height, keepImage && !_raster ? image : nullptr, image};
  if (!_freeSlots.empty()) {
    const TextureId id = _freeSlots.back();
    _freeSlots.pop_back();
    // Ids start at 1 because 0 stands for no picture: id 1 is element 0. The vector never shrinks,
    // so other pictures keep their ids when one goes.
    _textures[id - 1] = std::move(slot);
    return id;
  }
  _textures.push_back(std::move(slot));
  return static_cast<TextureId>(_textures.size());
}

void SdlRenderBackend::UpdateTexture(TextureId id, const Image& image) {
  // Ids that were not handed out are ignored, 0 included.
  if (id == 0 || id > _textures.size()) return;
  TextureSlot& slot = _textures[id - 1];
  // Same-sized updates overwrite the existing SDL texture instead of creating another. The stamp
  // must be raised by hand here, as Upload is not involved. A raster texture is immutable and
  // shared, so it takes the other branch and is replaced.
  if (slot.texture.sdl && slot.width == image.width && slot.height == image.height) {
    const std::vector<uint32_t> argb = ToArgb(image);
    SDL_UpdateTexture(slot.texture.sdl, nullptr, argb.data(), image.width * 4);
    slot.texture.stamp = ++_texturesVersion;
  } else {
    Release(slot.texture);
    slot.texture = Upload(image);
    slot.width = image.width;
    slot.height = image.height;
  }
  // RebuildTextures uploads from this copy; without the refresh a device reset would bring back
  // the earlier picture.
  if (!_raster) slot.source = std::make_shared<const Image>(image);
}

// Pictures are found by address, and the pixels are not compared. The weak pointer confirms that
// the address still belongs to the same image: once that image is gone, lock() gives null and
// cannot equal the new one. A failed first upload leaves id 0, so the next call tries again.
TextureId SdlRenderBackend::TextureFor(const std::shared_ptr<const Image>& image) {
  if (!image) return 0;
  SharedPicture& known = _shared[image.get()];
  if (known.id != 0 && known.image.lock() == image) return known.id;
  if (known.id != 0) {
    // Another image now lives at the address of one that went away: reuse its slot.
    TextureSlot& slot = _textures[known.id - 1];
    Release(slot.texture);
    slot = {Upload(*image), image->width, image->height, nullptr, image};
  } else {
    known.id = NewSlot(image, false);
  }
  // Counts uploads, not what is held at the moment; EndFrame uses it to sweep early when many
  // pictures arrive.
  _sharedBytesSinceSweep += image->pixels.size();
  known.image = image;
  return known.id;
}

void SdlRenderBackend::ReleaseUnusedPictures() {
  _sharedBytesSinceSweep = 0;
  for (auto it = _shared.begin(); it != _shared.end();) {
    if (!it->second.image.expired()) {
      ++it;
      continue;
    }
    // Entries whose upload failed have id 0 and own no slot to give back.
    if (it->second.id != 0) {
      TextureSlot& slot = _textures[it->second.id - 1];
      Release(slot.texture);
      // Emptied before it is offered for reuse: until then the id has size 0 by 0 and
      // DrawTriangles skips it. Its next owner gets a newer stamp, which tells the two pictures
      // apart.
      slot = {};
      _freeSlots.push_back(it->second.id);
    }
    it = _shared.erase(it);
  }
}

Vec2 SdlRenderBackend::TextureSize(TextureId id) const {
  if (id == 0 || id > _textures.size()) return {};
  const TextureSlot& slot = _textures[id - 1];
  return {static_cast<float>(slot.width), static_cast<float>(slot.height)};
}

// Measuring and drawing share this cache, so a string measured first is already rasterised when
// drawn. The returned reference points into a map node: adding other strings leaves it valid,
// while EvictUnusedText or ClearText may end it.
SdlRenderBackend::CachedText& SdlRenderBackend::Text(std::string_view utf8, const TextStyle& style) {
  // Sizes are rounded to whole pixels, at least 1, so 15.6 and 16.2 share the entry for 16.
  const int size = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
  const auto key = std::make_tuple(utf8, size, style.bold);
  auto found = _text.find(key);
  if (found != _text.end()) {
    ++_textStats.hits;
    found->second.lastUsedFrame = _frame;
    return found->second;
  }
  ++_textStats.rasterised;
  const RasterText raster = _fonts.Rasterise(utf8, size, style.bold);
  CachedText entry;
  entry.metrics = {static_cast<float>(raster.width), static_cast<float>(raster.height),
                   static_cast<float>(raster.ascent)};
  entry.lastUsedFrame = _frame;
  // Without a surface the entry still keeps its metrics and is cached; DrawText then finds no
  // texture and draws nothing.
  if (raster.surface) {
    entry.texture = UploadText(raster.surface);
    SDL_FreeSurface(raster.surface);
  }
  auto [it, inserted] = _text.emplace(TextKey{std::string(utf8), size, style.bold}, entry);
  _textBytes += TextBytes(entry);
  _textStats.entries = _text.size();
  return it->second;
}

TextMetrics SdlRenderBackend::MeasureText(std::string_view utf8, const TextStyle& style) {
  return Text(utf8, style).metrics;
}

void SdlRenderBackend::DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) {
  const CachedText& text = Text(utf8, style);
  if (!text.texture || style.color.a <= 0) return;
  // Whole pixels keep the glyphs crisp.
  const int x = static_cast<int>(std::lround(topLeft.x)), y = static_cast<int>(std::lround(topLeft.y));
  if (_drawing) {
    _drawing->Blit(*text.texture.raster, x, y, style.color);
    return;
  }
  // The tint stays on the SDL texture, so it is set before each draw; otherwise the string would
  // appear in the colour of its previous use.
  SDL_SetTextureColorMod(text.texture.sdl, ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b));
  SDL_SetTextureAlphaMod(text.texture.sdl, ToByte(style.color.a));
  const SDL_Rect at{x, y, static_cast<int>(text.metrics.width), static_cast<int>(text.metrics.height)};
  SDL_RenderCopy(_renderer, text.texture.sdl, nullptr, &at);
}

size_t SdlRenderBackend::TextBytes(const CachedText& text) {
  return static_cast<size_t>(text.metrics.width) * static_cast<size_t>(text.metrics.height) * 4;
}

void SdlRenderBackend::EvictUnusedText() {
  // Runs at the end of a frame. Strings used in this frame are not candidates, so the cache may
  // stay above its limits when one frame needs that much.
  if (_text.size() <= kMaxTextEntries && _textBytes <= kMaxTextBytes) return;
  std::vector<std::pair<int64_t, const TextKey*>> byAge;
  for (const auto& [key, entry] : _text)
    if (entry.lastUsedFrame < _frame) byAge.emplace_back(entry.lastUsedFrame, &key);
  // Oldest first; among equals, in key order (the same strings go on every run).
  std::sort(byAge.begin(), byAge.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : *a.second < *b.second; });
  std::vector<TextKey> drop;
  size_t entries = _text.size();
  // Only plans the removals: `entries` counts down in step with `i` while the map itself is still
  // whole.
  for (size_t i = 0; i < byAge.size() && (entries > kMaxTextEntries || _textBytes > kMaxTextBytes); ++i, --entries) {
    // Copied, because the pointers in `byAge` refer to keys inside the map and would dangle once
    // their entries are erased.
    drop.push_back(*byAge[i].second);
    _textBytes -= TextBytes(_text.find(drop.back())->second);
  }
  for (const TextKey& key : drop) {
    const auto it = _text.find(key);
    Release(it->second.texture);
    _text.erase(it);
  }
  _textStats.entries = _text.size();
}

void SdlRenderBackend::ClearText() {
  for (auto& [key, entry] : _text) Release(entry.texture);
  _text.clear();
  _textBytes = 0;
  _textStats.entries = 0;
}

int SdlRenderBackend::Width() const {
  if (_surface) return _surface->w;
  int w = 0, h = 0;
  // The output size is in real pixels, which on a high-density display can exceed the window's
  // size in screen units.
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return w;
}

uint64_t SdlRenderBackend::TextureStamp(TextureId id) const {
  return id == 0 || id > _textures.size() ? 0 : _textures[id - 1].texture.stamp;
}

int SdlRenderBackend::Height() const {
  if (_surface) return _surface->h;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return h;
}

void SdlRenderBackend::BeginFrame(Color clear) {
  // Moves the clock of the text cache: from here on, strings last used in the previous frame may
  // be evicted.
  ++_frame;
  _frameArea.reset();
  if (_raster) {
    _raster->SetClip(std::nullopt);
    _raster->Clear(clear);
    return;
  }
  // Removes a clip left by the previous frame, which would otherwise cut this frame's drawing.
  SDL_RenderSetClipRect(_renderer, nullptr);
  // Multiplied by alpha to keep the target premultiplied: red 1 with alpha 0.5 clears to 128, 0,
  // 0, 128.
  SDL_SetRenderDrawColor(_renderer, ToByte(clear.r * clear.a), ToByte(clear.g * clear.a), ToByte(clear.b * clear.a),
                         ToByte(clear.a));
  SDL_RenderClear(_renderer);
}

void SdlRenderBackend::BeginFrameWithin(Color clear, PixelRect area) {
  if (!_raster) {
    BeginFrame(clear);
    return;
  }
  ++_frame;
  // The clip comes before Clear, since it is what confines the clearing to `area`.
  _raster->SetClip(area);  // clamped to the target
  _raster->Clear(clear);
  _frameArea = area;
}

void SdlRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  if (vertices.empty()) return;
  const DeviceTexture* device = nullptr;
  if (texture != 0) {
    // A picture that is unknown or has no texture draws nothing, whereas id 0 draws the triangles
    // in their plain vertex colours.
    if (texture > _textures.size() || !_textures[texture - 1].texture) return;
    device = &_textures[texture - 1].texture;
  }
  if (_drawing) {
    _drawing->DrawTriangles(device ? device->raster.get() : nullptr, vertices, indices);
    return;
  }
  // The scratch buffers are members so that their memory is reused from one call to the next.
  _xy.resize(vertices.size() * 2);
  _uv.resize(vertices.size() * 2);
  _rgba.resize(vertices.size() * 4);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    _xy[i * 2] = v.position.x;
    _xy[i * 2 + 1] = v.position.y;
    _uv[i * 2] = v.uv.x;
    _uv[i * 2 + 1] = v.uv.y;
    _rgba[i * 4] = ToByte(v.color.r);
    _rgba[i * 4 + 1] = ToByte(v.color.g);
    _rgba[i * 4 + 2] = ToByte(v.color.b);
    _rgba[i * 4 + 3] = ToByte(v.color.a);
  }
  // Strides are in bytes: 8 for each x, y or u, v pair and 4 for each colour. With null indices
  // SDL takes the vertices in order, three to a triangle.
  SDL_RenderGeometryRaw(_renderer, device ? device->sdl : nullptr, _xy.data(), 2 * sizeof(float),
                        reinterpret_cast<const SDL_Color*>(_rgba.data()), 4, _uv.data(), 2 * sizeof(float),
                        static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
}

void SdlRenderBackend::SetClip(std::optional<PixelRect> clip) {
  if (_raster) {
    // In a partial frame no clip may reach beyond the part being redrawn. With the area at 10, 10
    // sized 100 by 50, a clip at 0, 0 sized 40 by 100 becomes 10, 10 sized 30 by 50. Clips that
    // miss the area get size 0, and no clip means the whole area.
    if (_frameArea) {
      const PixelRect want = clip.value_or(*_frameArea);
      const int x0 = std::max(want.x, _frameArea->x), y0 = std::max(want.y, _frameArea->y);
      const int x1 = std::min(want.x + want.width, _frameArea->x + _frameArea->width);
      const int y1 = std::min(want.y + want.height, _frameArea->y + _frameArea->height);
      clip = PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    _drawing->SetClip(clip);
    return;
  }
  if (!clip) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  const SDL_Rect rect{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
  SDL_RenderSetClipRect(_renderer, &rect);
}

// Turns drawing towards the kept layer until EndLayer. The layer's pixels outside `area` survive
// from earlier calls, so only the changed part needs drawing again.
bool SdlRenderBackend::BeginLayer(Color clear, PixelRect area) {
  if (!_raster) return false;
  const int width = _surface->w, height = _surface->h;
  // A new size discards the old pixels, so the requested area is widened to the whole layer. The
  // rasteriser is rebuilt along with the buffer because it points into it.
  if (!_layerRaster || _layerWidth != width || _layerHeight != height) {
    _layer.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    _layerWidth = width, _layerHeight = height;
    _layerRaster = std::make_unique<SoftwareRaster>(_layer.data(), width, height, width);
    area = {0, 0, width, height};
  }
  _drawing = _layerRaster.get();
  _drawing->SetClip(area);  // clamped to the layer
  _frameArea = area;
  if (area.width <= 0 || area.height <= 0) return false;
  _drawing->Clear(clear);
  return true;
}

void SdlRenderBackend::EndLayer() {
  _drawing = _raster.get();
  // The area belonged to the layer; left in place it would limit clips and presentation on the
  // main target.
  _frameArea.reset();
}

void SdlRenderBackend::DropLayer() {
  _layerRaster.reset();
  // Swapping with an empty vector gives the memory back, which clear() need not do; KeptLayerBytes
  // reports the capacity.
  std::vector<uint32_t>().swap(_layer);
  _layerWidth = _layerHeight = 0;
}

void SdlRenderBackend::BeginFrameFromLayer(Color clear, std::optional<PixelRect> area) {
  // A layer that is missing or of another size cannot be copied row by row, so the base class
  // handles the frame. `clear` is used only there, as the copied pixels replace the target's.
  if (!_raster || !_layerRaster || _layerWidth != _surface->w || _layerHeight != _surface->h) {
    IRenderBackend::BeginFrameFromLayer(clear, area);
    return;
  }
  ++_frame;
  const PixelRect r = area.value_or(PixelRect{0, 0, _layerWidth, _layerHeight});
  _raster->SetClip(r);
  _frameArea = area;
  // The lower bound of x1 is x0, so a negative width copies nothing. For x = -5 and width 20 the
  // copy runs from 0 to 15.
  const int x0 = std::clamp(r.x, 0, _layerWidth), x1 = std::clamp(r.x + r.width, x0, _layerWidth);
  const int y0 = std::clamp(r.y, 0, _layerHeight), y1 = std::clamp(r.y + r.height, y0, _layerHeight);
  auto* pixels = static_cast<uint8_t*>(_surface->pixels);
  for (int y = y0; y < y1; ++y)
    std::memcpy(pixels + static_cast<size_t>(y) * _surface->pitch + static_cast<size_t>(x0) * 4,
                _layer.data() + static_cast<size_t>(y) * _layerWidth + x0, static_cast<size_t>(x1 - x0) * 4);
}

void SdlRenderBackend::EndFrame() {
  if (_renderer) SDL_RenderPresent(_renderer);
  // A partial frame sends only its area to the window, and an empty area sends nothing. Offscreen
  // targets need neither step.
  if (_surfaceWindow && _frameArea) {
    const SDL_Rect changed{_frameArea->x, _frameArea->y, _frameArea->width, _frameArea->height};
    if (changed.w > 0 && changed.h > 0) SDL_UpdateWindowSurfaceRects(_surfaceWindow, &changed, 1);
  } else if (_surfaceWindow) {
    SDL_UpdateWindowSurface(_surfaceWindow);
  }
  EvictUnusedText();
  constexpr int kPictureSweepFrames = 60;
  // Also sooner when many new pictures came (a list flung through its thumbnails), so the ones that
  // went do not pile up for a second.
  constexpr size_t kPictureSweepBytes = 8u << 20;
  // Five hundred and twelve by 512 pictures take 1 MiB each, so the ninth since the last sweep
  // triggers one at the end of its frame without waiting for the sixtieth.
  if (_frame % kPictureSweepFrames == 0 || _sharedBytesSinceSweep > kPictureSweepBytes) ReleaseUnusedPictures();
}

Image SdlRenderBackend::ReadPixels() {
  Image image(Width(), Height());
  if (image.Empty()) return image;
  std::vector<uint32_t> argb(static_cast<size_t>(image.width) * image.height);
  if (_surface) {
    // Copied by rows, since the surface's rows may be longer than the picture is wide.
    for (int y = 0; y < image.height; ++y)
      std::memcpy(argb.data() + static_cast<size_t>(y) * image.width,
                  static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch,
                  static_cast<size_t>(image.width) * 4);
  } else if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4) != 0) {
    // The buffer started as zeros, so if SDL wrote nothing the caller receives a fully transparent
    // image of the right size, not an empty one.
    Log::Error(std::string("Window pixels could not be read: ") + SDL_GetError());
  }
  uint8_t* out = image.pixels.data();
  for (const uint32_t px : argb) {
    const uint32_t a = px >> 24;
    const auto unpremultiply = [a](uint32_t c) {
      if (a == 0) return uint8_t{0};
      // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives 16384 / 128 = 128. The cap
      // matters when a colour exceeds its alpha, as 120 with alpha 100 would give 306.
      return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
    };
    out[0] = unpremultiply((px >> 16) & 0xFF);
    out[1] = unpremultiply((px >> 8) & 0xFF);
    out[2] = unpremultiply(px & 0xFF);
    out[3] = static_cast<uint8_t>(a);
    out += 4;
  }
  return image;
}

void SdlRenderBackend::ResizeOffscreen(int width, int height) {
  if (!IsOffscreen() || (width == _surface->w && height == _surface->h)) return;
  // The new surface is made before the old one is freed, so on failure the backend keeps its
  // previous target.
  SDL_Surface* surface = NewTargetSurface(width, height);
  if (!surface) return;
  SDL_FreeSurface(_surface);
  _surface = surface;
  AttachRaster();
}

void SdlRenderBackend::RebuildTextures() {
  if (_raster) {  // pictures on the CPU live in memory: none was lost
    ClearText();
    return;
  }
  ReleaseTextures();
  // Slots keep their ids, so callers need not ask again. Shared pictures are uploaded from their
  // own image if it is still alive; text comes back when it is next looked up.
  for (TextureSlot& slot : _textures)
    if (const auto source = slot.source ? slot.source : slot.sharedSource.lock()) slot.texture = Upload(*source);
}

void SdlRenderBackend::ReleaseTextures() {
  ClearText();
  // Only the device textures go. Slots keep their sizes and image references, which
  // RebuildTextures relies on.
  for (TextureSlot& slot : _textures) Release(slot.texture);
}

}  // namespace onestroke::sdl
