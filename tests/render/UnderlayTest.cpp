// Drawing less of a frame without changing a pixel: calls hidden under an opaque fill of the whole
// target, and the kept layer of what lies under a popup's backdrop or of the calls that stay the same.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/DrawList.h"
#include "platform/render/Shapes.h"
#include "platform/render/UnderlayCache.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace onestroke {
namespace {

constexpr int kWidth = 64, kHeight = 48;

// Every call of `list` drawn straight into `target`, none left out.
void DrawEveryCall(const DrawList& list, IRenderBackend& target) {
  target.BeginFrame(list.ClearColor());
  for (const DrawList::Command& c : list.Commands()) {
    if (c.kind == DrawList::Kind::Triangles) target.DrawTriangles(c.texture, list.VerticesOf(c), list.IndicesOf(c));
    if (c.kind == DrawList::Kind::Text) target.DrawText(c.text, c.style, c.topLeft);
    if (c.kind == DrawList::Kind::Clip) target.SetClip(c.clip);
  }
  target.EndFrame();
}

void Fill(DrawList& list, float left, float top, float right, float bottom, Color color, TextureId texture = 0) {
  Mesh quad;
  const Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  AppendQuad(quad, corners, color);
  list.DrawTriangles(texture, quad.vertices, quad.indices);
}

// Forwards to a backend and counts the drawing calls that reach it.
class CountingTarget final : public IRenderBackend {
 public:
  explicit CountingTarget(IRenderBackend& to) : _to(to) {}
  int calls = 0;

  TextureId LoadTexture(const std::string& path) override { return _to.LoadTexture(path); }
  TextureId CreateTexture(const Image& image) override { return _to.CreateTexture(image); }
  void UpdateTexture(TextureId id, const Image& image) override { _to.UpdateTexture(id, image); }
  Vec2 TextureSize(TextureId id) const override { return _to.TextureSize(id); }
  TextureId TextureFor(const std::shared_ptr<const Image>& image) override { return _to.TextureFor(image); }
  uint64_t TexturesVersion() const override { return _to.TexturesVersion(); }
  uint64_t TextureStamp(TextureId id) const override { return _to.TextureStamp(id); }
  TextMetrics MeasureText(std::string_view utf8, const TextStyle& style) override { return _to.MeasureText(utf8, style); }
  void DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) override {
    ++calls;
    _to.DrawText(utf8, style, topLeft);
  }
  int Width() const override { return _to.Width(); }
  int Height() const override { return _to.Height(); }
  void BeginFrame(Color clear) override { _to.BeginFrame(clear); }
  void BeginFrameWithin(Color clear, PixelRect area) override { _to.BeginFrameWithin(clear, area); }
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override {
    ++calls;
    _to.DrawTriangles(texture, vertices, indices);
  }
  void SetClip(std::optional<PixelRect> clip) override { _to.SetClip(clip); }
  void EndFrame() override { _to.EndFrame(); }
  Image ReadPixels() override { return _to.ReadPixels(); }
  bool KeepsLayer() const override { return _to.KeepsLayer(); }
  bool BeginLayer(Color clear, PixelRect area) override { return _to.BeginLayer(clear, area); }
  void EndLayer() override { _to.EndLayer(); }
  void DropLayer() override { _to.DropLayer(); }
  void BeginFrameFromLayer(Color clear, std::optional<PixelRect> area) override {
    _to.BeginFrameFromLayer(clear, area);
  }

 private:
  IRenderBackend& _to;
};

struct UnderlayFixture : ::testing::Test {
  std::unique_ptr<sdl::SdlRenderBackend> backend = sdl::SdlRenderBackend::Offscreen(kWidth, kHeight);
  std::unique_ptr<sdl::SdlRenderBackend> fresh = sdl::SdlRenderBackend::Offscreen(kWidth, kHeight);
  CountingTarget counting{*backend};

  void ExpectSamePixels(const DrawList& list) {
    DrawEveryCall(list, *fresh);
    EXPECT_TRUE(backend->ReadPixels().pixels == fresh->ReadPixels().pixels);
  }
  // Replays `frame` whole through `cache`, checks its pixels and gives the calls that reached the target.
  int ReplayChecked(UnderlayCache& cache, const DrawList& frame) {
    counting.calls = 0;
    cache.Replay(frame, counting);
    ExpectSamePixels(frame);
    return counting.calls;
  }
};

TEST_F(UnderlayFixture, CallsUnderAnOpaqueFillOfTheWholeTargetAreLeftOut) {
  struct Case {
    const char* what;
    Color fill;
    std::optional<PixelRect> clip;  // in effect while the fill is drawn
    float bottom;                   // of the fill
    bool hides;
  };
  const Color opaque = Color::FromHex("#3A5F8B");
  const Case cases[] = {
      {"opaque over everything", opaque, std::nullopt, kHeight, true},
      {"translucent", opaque.WithAlpha(0.6f), std::nullopt, kHeight, false},
      {"under a clip", opaque, PixelRect{0, 0, 40, 48}, kHeight, false},
      {"missing the last row's centres", opaque, std::nullopt, kHeight - 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list(*backend);
    list.BeginFrame(Color::White());
    Mesh line;
    AppendLine(line, {4, 4}, {60, 40}, 6, Color::Black(), Color::Black());
    list.DrawTriangles(0, line.vertices, line.indices);
    list.DrawText("ok", {14, false, Color::Black()}, {2, 28});
    list.SetClip(c.clip);
    Fill(list, 0, 0, kWidth, c.bottom, c.fill);
    list.SetClip(std::nullopt);
    Fill(list, 10, 10, 30.5f, 22.5f, Color(1, 0.4f, 0, 0.7f));
    list.EndFrame();

    list.Replay(counting);
    EXPECT_EQ(counting.calls, c.hides ? 2 : 4);
    ExpectSamePixels(list);
    counting.calls = 0;
  }
}

// A board (a line, a glow, a picture, a label), a popup's backdrop over the whole target, then the popup
// (a card and its label).
struct PopupOverBoard {
  Vec2 glow{12, 36};
  float backdropAlpha = 0.55f;
  std::string popupLabel = "a";
  bool popupOpen = true;
  Color clear = Color::White();
  TextureId picture = 0;

  void Record(DrawList& list, int width = kWidth, int height = kHeight) const {
    list.BeginFrame(clear);
    Mesh line, disc;
    AppendLine(line, {4, 4}, {60, 40}, 6, Color::Black(), Color::Black());
    list.DrawTriangles(0, line.vertices, line.indices);
    AppendDisc(disc, glow, 5, Color(1, 0.8f, 0.2f, 0.8f));
    list.DrawTriangles(0, disc.vertices, disc.indices);
    Fill(list, 40, 4, 56, 20, Color::White(), picture);
    list.DrawText("board", {12, false, Color::Black()}, {2, 20});
    if (popupOpen) {
      Fill(list, 0, 0, static_cast<float>(width), static_cast<float>(height), Color(0, 0, 0, backdropAlpha));
      Fill(list, 16, 12, 48.5f, 36.5f, Color::White());
      list.DrawText(popupLabel, {14, false, Color::Black()}, {20, 16});
    }
    list.EndFrame();
  }
};

TEST_F(UnderlayFixture, FramesOverTheKeptUnderlayHaveTheirFreshPixels) {
  const Image checker = [] {
    Image image(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) image.Set(x, y, (x + y) % 2 ? Color(0.2f, 0.7f, 0.3f, 1) : Color(0.9f, 0.1f, 0.5f, 0.5f));
    return image;
  }();
  PopupOverBoard scene;
  scene.picture = backend->CreateTexture(checker);
  ASSERT_EQ(fresh->CreateTexture(checker), scene.picture);
  UnderlayCache cache(*backend);
  DrawList frame(*backend), shown(*backend);
  constexpr int kBoardCalls = 4, kPopupCalls = 2, kAllCalls = kBoardCalls + 1 + kPopupCalls;
  // Each step changes the scene, then the frame goes through the cache: `calls` that reach the target.
  struct Step {
    const char* what;
    std::function<void()> change;
    int calls;
  };
  const Step steps[] = {
      {"first frame: drawn directly", [] {}, kAllCalls},
      {"the same again: the underlay goes into the layer", [] {}, kAllCalls},
      {"the popup changes: only the popup is drawn", [&] { scene.popupLabel = "bc"; }, kPopupCalls},
      {"the glow moves under the backdrop: the layer is redrawn around it", [&] { scene.glow = {20, 30}; }, kAllCalls},
      {"unchanged again", [] {}, kPopupCalls},
      {"the picture under the backdrop changes",
       [&] {
         for (auto* target : {backend.get(), fresh.get()}) target->UpdateTexture(scene.picture, Image(4, 4, Color(0, 0, 1, 1)));
       },
       kAllCalls},
      {"settled", [] {}, kAllCalls},
      {"the backdrop fades: drawn directly", [&] { scene.backdropAlpha = 0.3f; }, kAllCalls},
      {"another clear colour", [&] { scene.clear = Color::FromHex("#202830"); }, kAllCalls},
      {"settled", [] {}, kAllCalls},
      {"settled and kept", [] {}, kPopupCalls},
      {"the popup closes: the layer goes", [&] { scene.popupOpen = false; }, kBoardCalls},
      {"it opens again", [&] { scene.popupOpen = true; }, kAllCalls},
      {"the layer is made again", [] {}, kAllCalls},
      {"and kept", [] {}, kPopupCalls},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    scene.Record(frame);
    EXPECT_EQ(ReplayChecked(cache, frame), step.calls);
    frame.Swap(shown);
  }

  // Only the changed part of a frame, over the layer.
  scene.popupLabel = "d";
  scene.Record(frame);
  const std::optional<PixelRect> area = frame.ChangedArea(shown);
  ASSERT_TRUE(area);
  cache.Replay(frame, *backend, area);
  ExpectSamePixels(frame);

  // The popup fades out (drawn directly), then a frame with no popup lets the layer go; the next popup
  // makes it again, with the same pixels.
  ASSERT_GT(backend->KeptLayerBytes(), 0u);
  scene.backdropAlpha = 0.2f;
  scene.Record(frame);
  cache.Replay(frame, counting);
  DrawList alone(*backend);  // a board alone, no backdrop
  alone.BeginFrame(scene.clear);
  Fill(alone, 40, 4, 56, 20, Color::White(), scene.picture);
  alone.EndFrame();
  cache.Replay(alone, counting);
  EXPECT_EQ(backend->KeptLayerBytes(), 0u);
  ExpectSamePixels(alone);
  for (int i = 0; i < 3; ++i) {
    scene.Record(frame);
    cache.Replay(frame, counting);
    ExpectSamePixels(frame);
  }
  EXPECT_GT(backend->KeptLayerBytes(), 0u);

  // Another size: the layer is made again at the new size.
  backend->ResizeOffscreen(40, 30);
  fresh->ResizeOffscreen(40, 30);
  for (int i = 0; i < 3; ++i) {
    scene.Record(frame, 40, 30);
    cache.Replay(frame, *backend);
    ExpectSamePixels(frame);
  }
}

// A board (a long line and a picture), confetti over most of it (a piece near a corner and a fading one
// at the other), and a dot over both.
struct ConfettiOverBoard {
  Color lineColor = Color::Black();
  bool lines = true;
  bool confetti = true;
  bool confettiClipped = false;  // drawn under a clip that begins before a still call
  Vec2 piece{10, 10};
  float fade = 0.7f;  // of the far piece
  Color clear = Color::White();
  TextureId picture = 0;

  void Record(DrawList& list, int width = kWidth, int height = kHeight) const {
    list.BeginFrame(clear);
    Fill(list, 1, 1, 5, 5, Color(0.3f, 0.3f, 0.9f, 1));
    if (lines) {
      Mesh line;
      AppendLine(line, {2, 2}, {static_cast<float>(width) - 2, static_cast<float>(height) - 2}, 6, lineColor, lineColor);
      list.DrawTriangles(0, line.vertices, line.indices);
      Fill(list, 4, 30, static_cast<float>(width) - 4, 36, Color::White(), picture);
    }
    if (confettiClipped) {
      list.SetClip(PixelRect{0, 0, 30, 30});
      Fill(list, 20, 2, 28, 8, Color(0.1f, 0.6f, 0.2f, 0.8f));
    }
    if (confetti) {
      Mesh near, far;
      AppendDisc(near, piece, 4, Color(1, 0.5f, 0.2f, 0.7f));
      list.DrawTriangles(0, near.vertices, near.indices);
      AppendDisc(far, {static_cast<float>(width) - 6, static_cast<float>(height) - 6}, 4, Color(0.2f, 0.4f, 1, fade));
      list.DrawTriangles(0, far.vertices, far.indices);
    }
    if (confettiClipped) list.SetClip(std::nullopt);
    Fill(list, 30, 16, 38.5f, 24.5f, Color(0.9f, 0.2f, 0.4f, 1));
    list.EndFrame();
  }
};

TEST_F(UnderlayFixture, FramesOverTheCallsKeptSinceTheLastFrameHaveTheirFreshPixels) {
  ConfettiOverBoard scene;
  scene.picture = backend->CreateTexture(Image(4, 4, Color(0.2f, 0.7f, 0.3f, 0.6f)));
  ASSERT_EQ(fresh->CreateTexture(Image(4, 4, Color(0.2f, 0.7f, 0.3f, 0.6f))), scene.picture);
  UnderlayCache cache(*backend);
  DrawList frame(*backend);
  constexpr int kAll = 6, kOver = 3;  // every call; the confetti and the dot over the kept board
  // The confetti moves over most of the target, or only its near piece a little.
  int moves = 0;
  auto move = [&] {
    ++moves;
    scene.piece = moves % 2 ? Vec2(8, 8) : Vec2(14, 12);
    scene.fade = 0.3f + 0.05f * static_cast<float>(moves % 10);
  };
  auto nudge = [&] { scene.piece += Vec2(1, 0); };
  struct Step {
    const char* what;
    std::function<void()> change;
    int calls;
    bool layer;  // held after the frame
  };
  const Step steps[] = {
      {"first frame: drawn directly", [] {}, kAll, false},
      {"the confetti moves: the board goes into the layer", move, kAll, true},
      {"it moves again: drawn over the layer", move, kOver, true},
      {"the same frame again", [] {}, kOver, true},
      {"a line changes colour: drawn directly", [&] { scene.lineColor = Color::FromHex("#3A5F8B"); }, kAll, false},
      {"the board holds still: kept again", move, kAll, true},
      {"kept as it was", move, kOver, true},
      {"the picture on the board changes",
       [&] {
         for (auto* target : {backend.get(), fresh.get()}) target->UpdateTexture(scene.picture, Image(4, 4, Color(0, 0, 1, 1)));
       },
       kAll, true},
      {"kept with the new picture", move, kOver, true},
      {"the confetti ends: only the dot", [&] { scene.confetti = false; }, 1, true},
      {"it starts again", [&] { scene.confetti = true; }, kOver, true},
      // The layer must stop before the clip: the confetti keeps it.
      {"the confetti goes under a clip, after the layer", [&] { scene.confettiClipped = true; }, kOver + 1, true},
      {"kept up to the clip", move, kOver + 1, true},
      {"another clear colour", [&] { scene.clear = Color::FromHex("#202830"); }, kAll + 1, false},
      {"nothing changes over the board: no layer for it", [] {}, kAll + 1, false},
      {"a small change over it: none either", nudge, kAll + 1, false},
      {"the layer stops before the clip", move, kAll + 1, true},
      {"kept up to there", move, kOver + 1, true},
      {"no lines: the rest is too cheap to keep", [&] { scene.lines = false; }, kAll - 1, false},
      {"still not kept", move, kAll - 1, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    scene.Record(frame);
    EXPECT_EQ(ReplayChecked(cache, frame), step.calls);
    EXPECT_EQ(backend->KeptLayerBytes() > 0, step.layer);
  }

  // Only the changed part of a frame: it makes no layer, but is drawn over a kept one. Then another size.
  scene.lines = true;
  scene.piece = {10, 10};
  DrawList shown(*backend);
  struct Part {
    const char* what;
    bool whole;
    bool layer;  // held after the frame
  };
  const Part parts[] = {{"the lines are back: drawn directly", true, false},
                        {"a part: no layer made", false, false},
                        {"whole: the layer is made", true, true},
                        {"a part over the layer", false, true}};
  for (const Part& part : parts) {
    SCOPED_TRACE(part.what);
    if (part.whole)
      move();
    else
      nudge();
    scene.Record(frame);
    const std::optional<PixelRect> area = part.whole ? std::nullopt : frame.ChangedArea(shown);
    ASSERT_EQ(area.has_value(), !part.whole);
    cache.Replay(frame, *backend, area);
    EXPECT_EQ(backend->KeptLayerBytes() > 0, part.layer);
    ExpectSamePixels(frame);
    frame.Swap(shown);
  }
  backend->ResizeOffscreen(40, 30);
  fresh->ResizeOffscreen(40, 30);
  for (int i = 0; i < 3; ++i) {
    move();
    scene.Record(frame, 40, 30);
    cache.Replay(frame, *backend);
    ExpectSamePixels(frame);
  }
}

}  // namespace
}  // namespace onestroke
