// Rendering costs: a full 1080x1920 frame in the software renderer, and a still frame in the shell.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "platform/core/HeadlessRunner.h"
#include "platform/render/DrawList.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/SceneRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace onestroke {
namespace {

// Builds one crowded scene and measures two ways of handling its frame: drawing it to an offscreen
// software target, and recording it into a draw list that is compared with an earlier recording.
// The scene is stepped and drawn once in the fixture, so first-use costs fall outside both loops.
// Neither loop steps the engine, so the same scene state is rendered each time.
constexpr int kWidth = 1080, kHeight = 1920;

// 60 lines, 120 dot pictures, 40 text labels and 30 interface images.
void BuildBusyScene(Scene& scene) {
  Entity& root = scene.Root();
  auto* camera = root.CreateChild("camera")->AddComponent<Camera>();
  camera->orthographicSize = 8;
  camera->backgroundColor = Color::FromHex("#F4F5F9");
  // Loaded once and shared by the first dot of all 60 lines.
  const Sprite ring = Sprite::FromFile("art/dot_ring.png");
  for (int i = 0; i < 60; ++i) {
    // The angle grows by 0.37 radians per line, which spreads the starts round an ellipse of 3.5
    // by 5.5; the other end uses different factors, so lengths and directions vary.
    const float a = static_cast<float>(i) * 0.37f;
    const Vec2 from{std::cos(a) * 3.5f, std::sin(a) * 5.5f};
    const Vec2 to{std::cos(a * 1.7f + 1) * 3.5f, std::sin(a * 1.3f + 2) * 5.5f};
    auto* line = root.CreateChild("way")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {from, 0});
    line->SetPosition(1, {to, 0});
    // Every third line (0, 3, 6, ...) is blue with order 2, the other 40 are grey with order 0;
    // the dots use 10.
    line->SetColor(i % 3 ? Color::FromHex("#C8CDD8") : Color::FromHex("#4D7CFE"));
    line->width = 0.22f;
    line->sortingOrder = i % 3 ? 0 : 2;
    for (int end = 0; end < 2; ++end) {
      auto* dot = root.CreateChild("dot")->AddComponent<SpriteRenderer>();
      dot->entity().transform.localPosition = {end ? to : from, 0};
      char file[64];
      std::snprintf(file, sizeof file, "themes/faces/dot_%02d.png", (i + end) % 14);
      dot->sprite = end ? Sprite::FromFile(file) : ring;
      dot->size = {0.9f, 0.9f};
      dot->sortingOrder = 10;
    }
  }
  Entity* canvas = root.CreateChild("canvas");
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::CanvasScaler>()->referenceResolution = {1080, 1920};
  // One white picture serves all 30 images; each tints it through its own colour.
  auto square = std::make_shared<const Image>(64, 64, Color::White());
  for (int i = 0; i < 40; ++i) {
    Entity* e = canvas->CreateChild("label");
    auto* rect = e->AddComponent<ui::RectTransform>();
    // Four columns centred on zero and ten rows: label 7 is in column 3, row 1, at (375, -360).
    // The row relies on integer division.
    rect->anchoredPosition = {static_cast<float>(i % 4) * 250 - 375, static_cast<float>(i / 4) * 90 - 450};
    rect->sizeDelta = {240, 60};
    auto* text = e->AddComponent<ui::Text>();
    // The number makes each label a different string, and the two languages bring in accented
    // Latin and Japanese glyphs.
    text->text = i % 2 ? "Cấp độ " + std::to_string(i) : "レベル " + std::to_string(i);
    text->fontSize = 36;
  }
  for (int i = 0; i < 30; ++i) {
    Entity* e = canvas->CreateChild("image");
    auto* rect = e->AddComponent<ui::RectTransform>();
    // Rows are 40 apart but the images are 150 high, so they overlap. Image 8 is in column 2, row
    // 1, at (-85, 740).
    rect->anchoredPosition = {static_cast<float>(i % 6) * 170 - 425, 700 + static_cast<float>(i / 6) * 40};
    rect->sizeDelta = {150, 150};
    auto* image = e->AddComponent<ui::Image>();
    image->sprite.image = square;
    image->color = Color::FromHex("#FFC940");
  }
}

struct BusyScene {
  HeadlessRunner runner;
  std::unique_ptr<sdl::SdlRenderBackend> backend = sdl::SdlRenderBackend::Offscreen(kWidth, kHeight);
  SceneRenderer renderer;
  BusyScene() {
    runner.engine().RegisterScene(0, BuildBusyScene);
    runner.engine().LoadScene(0);
    runner.Step();
    renderer.RenderFrame(scene(), *backend);  // uploads pictures, rasterises the labels once
  }
  Scene& scene() { return *runner.engine().CurrentScene(); }
};

// Every frame drawn in full: tessellation, rasterising in SDL's software renderer, text from the cache.
void BM_RenderFullFrame1080x1920(benchmark::State& state) {
  BusyScene busy;
  for (auto _ : state) busy.renderer.RenderFrame(busy.scene(), *busy.backend);
  // This total includes the fixture's untimed frame, so it grows with the iterations only if text
  // is rasterised again.
  state.counters["rasterisedText"] = static_cast<double>(busy.backend->TextStats().rasterised);
}
BENCHMARK(BM_RenderFullFrame1080x1920)->Unit(benchmark::kMillisecond);

// What the shell pays per frame for a still screen: record the frame and compare it with the last.
void BM_StillFrameRecordAndCompare(benchmark::State& state) {
  BusyScene busy;
  // The first list is filled once as the reference, the second again in each pass.
  DrawList shown(*busy.backend), frame(*busy.backend);
  busy.renderer.RenderFrame(busy.scene(), shown);
  for (auto _ : state) {
    busy.renderer.RenderFrame(busy.scene(), frame);
    benchmark::DoNotOptimize(frame.SameAs(shown));
  }
}
BENCHMARK(BM_StillFrameRecordAndCompare)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace onestroke
