// The SDL backend drawing offscreen: pixels, straight alpha, textures, text and its cache.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Shapes.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Draws small scenes into an offscreen target and reads the pixels back, mostly with a tolerance
// for rounding and soft edges, but exactly where two ways of drawing must agree. The fixture gives
// each test a new backend; a test opens a frame, draws meshes or text, closes the frame and then
// reads. Counters for rasterised strings, cache hits and texture changes show what the pixels
// cannot: that work was not repeated. Draw lists record the same calls for later replay, whole or
// limited to a changed area.
void ExpectColorNear(Color actual, Color expected, float tolerance = 2 / 255.f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

struct OffscreenFixture : ::testing::Test {
  std::unique_ptr<sdl::SdlRenderBackend> backend = sdl::SdlRenderBackend::Offscreen(64, 48);
  // Texture 0 stands for none: the mesh is filled with its vertex colours alone.
  void Draw(const Mesh& mesh, TextureId texture = 0) { backend->DrawTriangles(texture, mesh.vertices, mesh.indices); }
};

TEST_F(OffscreenFixture, DiscIsSolidInsideSoftAtTheEdgeAndClearOutside) {
  ASSERT_TRUE(backend);
  const Color teal = Color::FromHex("#2A9D8F");
  backend->BeginFrame(Color::White());
  Mesh disc;
  AppendDisc(disc, {32.5f, 24.5f}, 16, teal);  // centred on pixel (32, 24)
  Draw(disc);
  backend->EndFrame();
  const Image image = backend->ReadPixels();
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 48);
  ExpectColorNear(image.At(32, 24), teal);
  // 12 pixels from the centre, well within the radius of 16, so still the full colour.
  ExpectColorNear(image.At(32, 12), teal);
  ExpectColorNear(image.At(2, 2), Color::White());
  // The rim pixel, its centre right on the circle, is half teal, half white.
  const Color rim = image.At(48, 24);
  // The circle reaches x = 32.5 + 16 = 48.5, the centre of pixel 48. Red there is about (0.16 + 1)
  // / 2 = 0.58; the wide tolerance leaves room for how the soft edge is spread.
  EXPECT_NEAR(rim.r, (teal.r + 1) / 2, 0.06f);
  EXPECT_NEAR(rim.g, (teal.g + 1) / 2, 0.06f);
}

TEST_F(OffscreenFixture, TransparentTargetsGiveStraightAlpha) {
  backend->BeginFrame(Color::Clear());
  Mesh half;
  const Vec2 quad[4] = {{0, 0}, {32, 0}, {32, 48}, {0, 48}};
  // Half transparent on an empty target. If the colour came back multiplied by its alpha, red
  // would read 0.5 instead of 1.
  AppendQuad(half, quad, Color(1, 0.5f, 0, 0.5f));
  Draw(half);
  backend->EndFrame();
  const Image image = backend->ReadPixels();
  ExpectColorNear(image.At(10, 10), Color(1, 0.5f, 0, 0.5f), 3 / 255.f);  // not darkened by the clear
  // The quad ends at x = 32, so this pixel keeps the clear colour with alpha 0.
  ExpectColorNear(image.At(50, 10), Color::Clear());
}

TEST_F(OffscreenFixture, TexturesAreTintedAndSharedImagesUploadOnce) {
  auto image = std::make_shared<const Image>(2, 2, Color(1, 1, 1, 1));
  const TextureId id = backend->TextureFor(image);
  EXPECT_NE(id, 0u);
  const uint64_t version = backend->TexturesVersion();
  // The same shared image gives the same id, and the unchanged version shows that no texture was
  // made or altered for it.
  EXPECT_EQ(backend->TextureFor(image), id);
  EXPECT_EQ(backend->TexturesVersion(), version);
  EXPECT_EQ(backend->TextureSize(id), Vec2(2, 2));

  backend->BeginFrame(Color::Black());
  Mesh quad;
  const Vec2 corners[4] = {{0, 0}, {64, 0}, {64, 48}, {0, 48}};
  AppendQuad(quad, corners, Color(1, 0, 0, 1));
  Draw(quad, id);
  backend->EndFrame();
  // The texture is white, so the vertex colour comes through unchanged as the tint.
  ExpectColorNear(backend->ReadPixels().At(20, 20), Color(1, 0, 0, 1));

  Image changed(2, 2, Color(0, 0, 1, 1));
  const TextureId created = backend->CreateTexture(changed);
  backend->UpdateTexture(created, Image(2, 2, Color(0, 1, 0, 1)));
  // One check for the creation and the update together; it does not tell which of them raised the
  // version.
  EXPECT_GT(backend->TexturesVersion(), version);
}

TEST_F(OffscreenFixture, PngPicturesLoadOnceByPath) {
  test::TempDir dir;
  // SavePng returns an error text, empty on success.
  ASSERT_EQ(sdl::SavePng(Image(3, 5, Color::White()), dir / "p.png"), "");
  const TextureId id = backend->LoadTexture((dir / "p.png").string());
  EXPECT_NE(id, 0u);
  EXPECT_EQ(backend->LoadTexture((dir / "p.png").string()), id);
  EXPECT_EQ(backend->TextureSize(id), Vec2(3, 5));
  // Captured from here on, so the warning can only come from the missing file below, whose id is
  // 0.
  LogCapture log;
  EXPECT_EQ(backend->LoadTexture((dir / "missing.png").string()), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing.png"));
}

TEST_F(OffscreenFixture, UnchangedTextIsNotRasterisedAgain) {
  const TextStyle style{20, false, Color::Black()};
  backend->BeginFrame(Color::White());
  backend->DrawText("Level 12", style, {2, 2});
  backend->DrawText("Level 12", {20, false, Color(1, 0, 0)}, {2, 24});  // another colour: same raster
  const TextMetrics metrics = backend->MeasureText("Level 12", style);
  backend->EndFrame();
  // The first draw rasterises; the second draw and the measuring both find that raster, which
  // makes one rasterised and two hits. Colour is therefore no part of the cache key.
  EXPECT_EQ(backend->TextStats().rasterised, 1);
  EXPECT_EQ(backend->TextStats().hits, 2);
  EXPECT_GT(metrics.width, 40);
  EXPECT_GT(metrics.height, 18);

  backend->MeasureText("Level 12", {20, true, Color::Black()});   // bold
  backend->MeasureText("Level 12", {28, false, Color::Black()});  // another size
  // Weight and size are part of the key, so each of the two calls above adds one to the first
  // raster.
  EXPECT_EQ(backend->TextStats().rasterised, 3);

  // Dark glyph pixels appear where the text was drawn.
  const Image image = backend->ReadPixels();
  // Looks at the red channel within rows 2 to 21, where the black label stands. The red label
  // starts at row 24 and would not lower this channel anyway.
  float darkest = 1;
  for (int y = 2; y < 22; ++y)
    for (int x = 2; x < 60; ++x) darkest = std::min(darkest, image.At(x, y).r);
  EXPECT_LT(darkest, 0.3f);
}

TEST_F(OffscreenFixture, TheTextCacheDropsOnlyStringsNotDrawnThisFrame) {
  const TextStyle style{10, false, Color::Black()};
  backend->BeginFrame(Color::White());
  // Measuring counts as use in this frame just as drawing does, so the 600 labels may exceed the
  // limit of 512 together.
  for (int i = 0; i < 600; ++i) backend->MeasureText("label " + std::to_string(i), style);
  backend->EndFrame();
  EXPECT_EQ(backend->TextStats().entries, 600u);  // all in use this frame: none dropped
  backend->BeginFrame(Color::White());
  backend->DrawText("label 0", style, {0, 0});  // the oldest, but drawn again
  backend->EndFrame();
  // 88 of the 600 are dropped once they go unused for a frame; label 0 survives because it was
  // drawn again.
  EXPECT_EQ(backend->TextStats().entries, 512u);
  // Taken before the two lookups, so that a kept label shows as no change and a dropped one as one
  // more raster.
  const int64_t rasterised = backend->TextStats().rasterised;
  backend->MeasureText("label 0", style);
  EXPECT_EQ(backend->TextStats().rasterised, rasterised);
  backend->MeasureText("label 1", style);  // among the dropped: unused, and first in key order
  EXPECT_EQ(backend->TextStats().rasterised, rasterised + 1);
}

TEST_F(OffscreenFixture, JapaneseFallsBackToTheCjkFontInsideMixedText) {
  const TextStyle style{24, false, Color::Black()};
  // Full-width kana from the CJK font are about one em wide; a missing-glyph box would be narrower.
  const float kana = backend->MeasureText("ひと筆", style).width;
  EXPECT_NEAR(kana, 72, 8);
  const float latin = backend->MeasureText("Level ", style).width;
  // Mixed text is as wide as its two parts together, give or take 3 pixels for rounding and
  // spacing where the fonts meet.
  EXPECT_NEAR(backend->MeasureText("Level ひと筆", style).width, latin + kana, 3);
  // Vietnamese stays in the Latin font and renders.
  EXPECT_GT(backend->MeasureText("Xin chào thế giới", style).width, 100);
}

TEST_F(OffscreenFixture, MissingFontsLeaveTextEmptyWithAnError) {
  // Must exist before the backend is made, since the error is logged while the backend is being
  // created.
  LogCapture log;
  auto noFonts = sdl::SdlRenderBackend::Offscreen(16, 16, {{{"/nonexistent/font.ttf", 0}}, {}});
  ASSERT_TRUE(noFonts);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No font"));
  EXPECT_EQ(noFonts->MeasureText("abc", {}).width, 0);
  noFonts->BeginFrame(Color::White());
  // Nothing is checked after this: drawing without a font has to pass without a crash.
  noFonts->DrawText("abc", {}, {0, 0});
  noFonts->EndFrame();
}

TEST_F(OffscreenFixture, ReplayedDrawListsDrawTheSamePictureAndCompareEqual) {
  // Two lists given the same calls, so that they can be compared as recordings before anything is
  // drawn.
  DrawList first(*backend), second(*backend);
  for (DrawList* list : {&first, &second}) {
    list->BeginFrame(Color::White());
    Mesh line;
    AppendLine(line, {4, 4}, {60, 40}, 6, Color::Black(), Color::Black());
    list->DrawTriangles(0, line.vertices, line.indices);
    list->DrawText("ok", {16, false, Color::Black()}, {2, 30});
    list->EndFrame();
  }
  EXPECT_TRUE(first.SameAs(second));
  first.Replay(*backend);
  const Image replayed = backend->ReadPixels();
  // (32, 22) is the middle of the line from (4, 4) to (60, 40), so the replay must have left it
  // black.
  ExpectColorNear(replayed.At(32, 22), Color::Black(), 0.1f);

  second.BeginFrame(Color::White());
  second.DrawText("ok!", {16, false, Color::Black()}, {2, 30});
  second.EndFrame();
  EXPECT_FALSE(first.SameAs(second));
}

// A frame of a line, a translucent square at `squareX`, a clip and a label.
void RecordScene(DrawList& list, float squareX, const std::string& label, Color clear = Color::White()) {
  list.BeginFrame(clear);
  Mesh line, square;
  AppendLine(line, {4, 4}, {60, 40}, 6, Color::Black(), Color::Black());
  list.DrawTriangles(0, line.vertices, line.indices);
  // The sides are 9.5 long and squareX is fractional in the tests, so edges fall inside pixels.
  // Being translucent as well, the square would come out darker if it were drawn over its old self
  // without clearing first.
  const Vec2 corners[4] = {{squareX, 10}, {squareX + 9.5f, 10}, {squareX + 9.5f, 19.5f}, {squareX, 19.5f}};
  AppendQuad(square, corners, Color(0.2f, 0.6f, 1, 0.6f));
  list.DrawTriangles(0, square.vertices, square.indices);
  // Columns 0 to 39 and rows 24 to 47, around the label that starts at (2, 28).
  list.SetClip(PixelRect{0, 24, 40, 24});
  list.DrawText(label, {14, false, Color::Black()}, {2, 28});
  // Lifts the clip again, so it does not limit what is drawn later.
  list.SetClip(std::nullopt);
  list.EndFrame();
}

TEST_F(OffscreenFixture, RedrawingOnlyTheChangedAreaGivesTheWholeFramesPixels) {
  // A second target that never sees the first scene; it gives the pixels a full redraw would have.
  auto whole = sdl::SdlRenderBackend::Offscreen(64, 48);
  DrawList shown(*backend), next(*backend);
  RecordScene(shown, 8.3f, "ab");
  // The partial replay below relies on this picture being on the target already, as it leaves
  // everything outside the area untouched.
  shown.Replay(*backend);
  // The square moves and the clipped label changes: only their old and new places are redrawn.
  RecordScene(next, 13.7f, "abc");
  // The argument is the list now shown. The area has to cover the square's old place from x = 8.3
  // to 17.8, its new one from 13.7 to 23.2, and the label.
  const std::optional<PixelRect> area = next.ChangedArea(shown);
  ASSERT_TRUE(area);
  EXPECT_LT(area->width * area->height, 64 * 48 / 2);
  next.Replay(*backend, area);
  next.Replay(*whole);
  // Compared without tolerance: a seam or a pixel blended twice at the border of the area would
  // show.
  EXPECT_TRUE(backend->ReadPixels().pixels == whole->ReadPixels().pixels);

  // Whole frames: another clear colour, another sequence of calls, a change over most of the target.
  DrawList other(*backend);
  RecordScene(other, 13.7f, "abc", Color::Black());
  // No area means that the whole frame has to be drawn, here because the clear colour touches
  // every pixel.
  EXPECT_FALSE(other.ChangedArea(next));
  other.BeginFrame(Color::White());
  other.EndFrame();
  EXPECT_FALSE(other.ChangedArea(next));
  DrawList moved(*backend);
  Mesh big;
  moved.BeginFrame(Color::White());
  AppendLine(big, {0, 0}, {64, 48}, 40, Color::Black(), Color::Black());
  moved.DrawTriangles(0, big.vertices, big.indices);
  moved.EndFrame();
  DrawList small(*backend);
  small.BeginFrame(Color::White());
  Mesh dot;
  AppendLine(dot, {1, 1}, {2, 2}, 1, Color::Black(), Color::Black());
  small.DrawTriangles(0, dot.vertices, dot.indices);
  small.EndFrame();
  // Both lists hold a single triangle call under the same clear colour, so it is the size of the
  // change that asks for a whole frame: the thick line covers most of the target.
  EXPECT_FALSE(moved.ChangedArea(small));
}

TEST_F(OffscreenFixture, ResizingAndRebuildingKeepTheTextures) {
  const TextureId id = backend->CreateTexture(Image(2, 2, Color(0, 1, 0, 1)));
  backend->ResizeOffscreen(32, 32);
  EXPECT_EQ(backend->Width(), 32);
  backend->RebuildTextures();
  backend->BeginFrame(Color::Black());
  Mesh quad;
  const Vec2 corners[4] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
  // A white tint leaves the texture's green as it is, so the pixel shows whether the old id still
  // leads to its picture.
  AppendQuad(quad, corners, Color::White());
  Draw(quad, id);
  backend->EndFrame();
  ExpectColorNear(backend->ReadPixels().At(16, 16), Color(0, 1, 0, 1));
}

// A device reset on the CPU target: the pictures (from a file, made, updated, shared) and the text
// come back to the pixel, though the backend keeps no image of its own to upload again.
TEST_F(OffscreenFixture, ADeviceResetKeepsEveryPictureToThePixel) {
  // The colours vary across and down, so a picture restored shifted, flipped or with another alpha
  // would differ, which a plain fill could hide.
  const auto gradient = [](int w, int h, float alpha) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        image.Set(x, y, Color(static_cast<float>(x) / static_cast<float>(w), static_cast<float>(y) / static_cast<float>(h), 0.4f, alpha));
    return image;
  };
  const test::TempDir dir;
  ASSERT_EQ(sdl::SavePng(gradient(9, 7, 1), dir / "file.png"), "");
  const TextureId fromFile = backend->LoadTexture((dir / "file.png").string());
  const TextureId made = backend->CreateTexture(gradient(5, 5, 0.5f));
  const TextureId updated = backend->CreateTexture(Image(2, 2, Color::White()));
  // The update also changes the size from 2x2 to 12x6, so going back to the first picture would
  // show in the pixels and in the size checked at the end.
  backend->UpdateTexture(updated, gradient(12, 6, 0.8f));
  const auto shared = std::make_shared<const Image>(gradient(16, 16, 0.7f));
  const TextureId fromShared = backend->TextureFor(shared);
  ASSERT_TRUE(fromFile && made && updated && fromShared);
  // Run before and after the rebuild with the same ids, so a difference between the two results
  // can only come from the textures or the text.
  const auto drawScene = [&] {
    backend->BeginFrame(Color::Black());
    // At their own size, stretched and shrunk (the halved copies).
    const std::tuple<TextureId, Vec2, Vec2> quads[] = {{fromFile, {0, 0}, {9, 7}},   {made, {10, 0}, {30, 20}},
                                                       {updated, {30, 0}, {36, 3}}, {fromShared, {40, 0}, {44, 4}},
                                                       {fromShared, {0, 24}, {64, 48}}};
    // The 5x5 picture is stretched to 20x20, the 12x6 one halved to 6x3, and the shared 16x16 one
    // appears twice, shrunk to 4x4 and stretched to 64x24.
    for (const auto& [id, from, to] : quads) {
      Mesh quad;
      const Vec2 corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
      AppendQuad(quad, corners, Color::White());
      Draw(quad, id);
    }
    backend->DrawText("Ab", TextStyle{14}, {2, 8});
    backend->EndFrame();
    return backend->ReadPixels();
  };
  const Image before = drawScene();
  backend->RebuildTextures();
  // Exact equality, as even a rounding step in saving and restoring a picture would be a change.
  EXPECT_TRUE(drawScene().pixels == before.pixels);
  EXPECT_EQ(backend->TextureSize(updated), Vec2(12, 6));
}

}  // namespace
}  // namespace onestroke
