// A recorded frame: every drawing call kept in order, to compare with the previous frame (a static
// screen is not drawn again) or to replay into a real backend. Textures and text metrics come from
// the backend it records for.
#pragma once

#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace onestroke {

class DrawList final : public IRenderBackend {
 public:
  explicit DrawList(IRenderBackend& resources) : _resources(resources) {}

  // Textures and text metrics: forwarded to the backend.
  TextureId LoadTexture(const std::string& pngPath) override { return _resources.LoadTexture(pngPath); }
  TextureId CreateTexture(const Image& image) override { return _resources.CreateTexture(image); }
  void UpdateTexture(TextureId id, const Image& image) override { _resources.UpdateTexture(id, image); }
  Vec2 TextureSize(TextureId id) const override { return _resources.TextureSize(id); }
  TextureId TextureFor(const std::shared_ptr<const Image>& image) override { return _resources.TextureFor(image); }
  uint64_t TexturesVersion() const override { return _resources.TexturesVersion(); }
  uint64_t TextureStamp(TextureId id) const override { return _resources.TextureStamp(id); }
  TextMetrics MeasureText(std::string_view utf8, const TextStyle& style) override {
    return _resources.MeasureText(utf8, style);
  }
  int Width() const override { return _resources.Width(); }
  int Height() const override { return _resources.Height(); }

  // Recorded: BeginFrame starts a new recording.
  void BeginFrame(Color clear) override;
  void DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void SetClip(std::optional<PixelRect> clip) override;
  void EndFrame() override { _texturesVersion = _resources.TexturesVersion(); }
  Image ReadPixels() override { return _resources.ReadPixels(); }

  // Draws the recording into `target` as one frame (BeginFrame ... EndFrame), or only the pixels of
  // `area` (BeginFrameWithin). Calls under an opaque fill of the whole target are left out.
  void Replay(IRenderBackend& target, std::optional<PixelRect> area = std::nullopt) const;
  // Calls [begin, end) into a frame `target` has begun, from the last opaque fill of the whole target
  // among them; the clip is none at `begin`.
  void ReplayCalls(IRenderBackend& target, size_t begin, size_t end) const;
  // Where the underlay ends: just past the last fill of the whole target in one colour, opaque or not
  // (a popup's dimming backdrop), drawn with no clip; 0 when there is none.
  size_t UnderlayEnd() const;
  // The newest stamp (IRenderBackend::TextureStamp) of the textures the first `count` calls draw.
  uint64_t NewestTextureStamp(size_t count) const;
  // Same calls with the same data, and the same texture pixels.
  bool SameAs(const DrawList& other) const;
  // Where this frame can differ from `shown`, which is on screen: the bounds of every call that
  // changed, as drawn in either frame. Nothing when the frames differ in more than their calls' data
  // (the clear colour, texture pixels, the calls themselves) or the change covers most of the target:
  // then the whole frame is due.
  std::optional<PixelRect> ChangedArea(const DrawList& shown) const;
  // Where the first `count` calls can differ from those of `shown`, inside the target: an empty
  // rectangle when they are the same; nothing when they differ in more than their calls' data (the
  // clear colour, the kinds of calls, clips) or `shown` has fewer. Texture pixels are not compared.
  std::optional<PixelRect> ChangedWithin(const DrawList& shown, size_t count) const;
  // How many first calls are the same as those of `other` (its texture pixels are not compared), cut
  // back to where no clip is in effect; 0 when the clear colours differ.
  size_t SamePrefix(const DrawList& other) const;
  // The bounds, inside the target, of the calls from `begin` on that differ from those of `shown` (or
  // that only one of the two has), as drawn in either frame. Clips and texture pixels are not compared.
  PixelRect ChangedFrom(const DrawList& shown, size_t begin) const;
  // About what drawing the first `count` calls costs, in pixels filled: the pixels each triangle can
  // touch inside the target, and the set-up of each of its rows (what long thin triangles cost most).
  int64_t DrawCost(size_t count) const;
  // Becomes a copy of the first `count` calls of `other` (with its clear colour and textures version).
  void CopyFirst(const DrawList& other, size_t count);
  void Swap(DrawList& other);

  enum class Kind { Triangles, Text, Clip };
  struct Command {
    Kind kind = Kind::Triangles;
    TextureId texture = 0;
    size_t first = 0, count = 0;            // vertices (triangles)
    size_t firstIndex = 0, indexCount = 0;  // indices (triangles)
    std::string text;
    TextStyle style;
    Vec2 topLeft;
    std::optional<PixelRect> clip;
    bool operator==(const Command&) const = default;
  };
  const std::vector<Command>& Commands() const { return _commands; }
  std::span<const Vertex> VerticesOf(const Command& c) const { return {_vertices.data() + c.first, c.count}; }
  std::span<const int> IndicesOf(const Command& c) const { return {_indices.data() + c.firstIndex, c.indexCount}; }
  Color ClearColor() const { return _clear; }

 private:
  bool SameCall(const Command& mine, const DrawList& other, const Command& theirs) const;
  // The pixels a call can touch, whole pixels around its geometry (or its text's box).
  PixelRect Bounds(const Command& c) const;
  PixelRect InsideTarget(PixelRect r) const;
  // The call fills the whole target with one colour (`opaque`: at full alpha), untextured.
  bool FillsTarget(const Command& c, bool opaque) const;
  // Index of the last opaque fill of the whole target in [begin, end) drawn with no clip, else `begin`.
  size_t FirstShown(size_t begin, size_t end) const;

  IRenderBackend& _resources;
  Color _clear;
  std::vector<Command> _commands;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  uint64_t _texturesVersion = 0;  // of the backend, when the recording ended
};

}  // namespace onestroke
