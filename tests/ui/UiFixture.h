// Shared by the interface tests: a backend that records what is drawn, and a canvas to build on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/HeadlessRunner.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace onestroke::ui::test {

// Records triangles and text; text measures half its pixel size per character, 1.25 x high.
class RecordingBackend final : public IRenderBackend {
 public:
  // One DrawTriangles call. The vectors own their data because the spans passed in need not
  // outlive the call.
  struct Triangles {
    TextureId texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  struct DrawnText {
    std::string text;
    TextStyle style;
    Vec2 topLeft;
  };

  RecordingBackend(int width, int height) : _width(width), _height(height) {}

  // These records and counters only grow; a test that looks at a single draw clears them first or
  // compares with an earlier count.
  std::vector<Triangles> triangles;
  std::vector<DrawnText> texts;
  std::vector<std::optional<PixelRect>> clips;
  int measureCalls = 0;
  int createdTextures = 0;

  // Loaded files get id 0, the id for which TextureSize reports no size.
  TextureId LoadTexture(const std::string&) override { return 0; }
  TextureId CreateTexture(const onestroke::Image& image) override {
    sizes.push_back({static_cast<float>(image.width), static_cast<float>(image.height)});
    ++createdTextures;
    // The size is pushed first, so the id is the new count: the first texture is 1, and 0 is never
    // given to a created texture.
    return static_cast<TextureId>(sizes.size());
  }
  void UpdateTexture(TextureId, const onestroke::Image&) override {}
  // Finds an image by its address, not its pixels, so two equal images get two textures. The
  // stored shared_ptr keeps the image alive, which stops a later image from reusing the address
  // and being taken for this one.
  TextureId TextureFor(const std::shared_ptr<const onestroke::Image>& image) override {
    for (const auto& [known, id] : shared)
      if (known == image) return id;
    const TextureId id = CreateTexture(*image);
    shared.emplace_back(image, id);
    return id;
  }
  uint64_t TexturesVersion() const override { return 0; }
  Vec2 TextureSize(TextureId id) const override { return id && id <= sizes.size() ? sizes[id - 1] : Vec2{}; }
  TextMetrics MeasureText(std::string_view utf8, const TextStyle& style) override {
    ++measureCalls;
    size_t characters = 0;
    // Counts the bytes that don't continue a UTF-8 sequence, so a three-byte kana is one
    // character, not three.
    for (unsigned char c : utf8) characters += (c & 0xC0) != 0x80;
    return {0.5f * style.pixelSize * static_cast<float>(characters), 1.25f * style.pixelSize, style.pixelSize};
  }
  void DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) override {
    texts.push_back({std::string(utf8), style, topLeft});
  }
  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void BeginFrame(Color) override {}
  void DrawTriangles(TextureId texture, std::span<const Vertex> v, std::span<const int> i) override {
    triangles.push_back({texture, {v.begin(), v.end()}, {i.begin(), i.end()}});
  }
  // Resets (nullopt) are recorded along with rectangles, so a test can check where clipping starts
  // and stops.
  void SetClip(std::optional<PixelRect> clip) override { clips.push_back(clip); }
  void EndFrame() override {}
  onestroke::Image ReadPixels() override { return {}; }

  std::vector<Vec2> sizes;  // texture sizes by id - 1
  std::vector<std::pair<std::shared_ptr<const onestroke::Image>, TextureId>> shared;

 private:
  int _width, _height;
};

// Total area of recorded triangles, in pixels.
inline float Area(const RecordingBackend::Triangles& t) {
  float area = 0;
  // Written as i + 2 < size so that an empty list can't wrap below zero and an incomplete last
  // triple is skipped.
  for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
    const Vec2 a = t.vertices[t.indices[i]].position, b = t.vertices[t.indices[i + 1]].position,
               c = t.vertices[t.indices[i + 2]].position;
    // Half the cross product of two edges; fabs makes the winding irrelevant. Corners (0,0),
    // (10,0), (0,10) give 100 / 2 = 50. Overlapping triangles are each counted in full.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// Whether a pixel point lies inside one of the recorded triangles.
inline bool Covers(const RecordingBackend::Triangles& t, Vec2 p) {
  // The sign tells on which side of the line from a to b the point q lies; 0 means on the line.
  auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
    const Vec2 a = t.vertices[t.indices[i]].position, b = t.vertices[t.indices[i + 1]].position,
               c = t.vertices[t.indices[i + 2]].position;
    const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
    // Inside means on the same side of all three edges, whichever way the triangle winds. A point
    // on an edge counts as inside.
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

// A scene with one canvas of a 1000 x 2000 screen at scale 1, run by a headless engine.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedScreen = Screen::Facts();
    // With density 1 and no scaler on the canvas, canvas units equal pixels, so tests can write
    // expected positions directly.
    Screen::Set({1000, 2000, 160, 1, {0, 0, 1000, 2000}});
    runner.engine().RegisterScene(0, [this](Scene& scene) {
      Entity* e = scene.Root().CreateChild("Canvas");
      canvas = e->AddComponent<Canvas>();
    });
    // The canvas pointer is set by the builder above, so a derived SetUp must call this one before
    // it uses canvas.
    runner.engine().LoadScene(0);
    runner.Step();
  }
  void TearDown() override { Screen::Set(_savedScreen); }

  Entity& canvasEntity() { return canvas->entity(); }

  // A child element with the given anchors (both corners at `anchor` unless `anchorMax` is given).
  static RectTransform* Element(Entity& parent, const std::string& name, Vec2 size, Vec2 anchoredPosition = {},
                                Vec2 anchor = {0.5f, 0.5f}) {
    Entity* e = parent.CreateChild(name);
    auto* rt = e->AddComponent<RectTransform>();
    rt->SetAnchors(anchor);
    // Both anchors are at one point, so sizeDelta is the element's whole size and not a difference
    // from its parent's.
    rt->sizeDelta = size;
    rt->anchoredPosition = anchoredPosition;
    return rt;
  }

  HeadlessRunner runner;
  // Owned by its entity in the loaded scene; valid only as long as that scene is.
  Canvas* canvas = nullptr;

 private:
  ScreenFacts _savedScreen;
};

}  // namespace onestroke::ui::test
