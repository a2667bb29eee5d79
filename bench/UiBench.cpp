// Interface costs: laying out and drawing a level-list screen, hit testing it, and fitting a long label.
#include <benchmark/benchmark.h>

#include "platform/core/HeadlessRunner.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace onestroke::ui {
namespace {

// Builds a level-list screen from nested rectangles and times two operations on it: recording its
// canvases into a draw list, and finding what lies under a point. Each benchmark loads the scene
// and runs one step before it collects the interface roots. Those roots are plain pointers reused
// in every pass, so the scene must stay loaded while the loop runs.
RectTransform* Element(Entity& parent, const char* name, Vec2 size) {
  auto* rt = parent.CreateChild(name)->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  return rt;
}

// A 1080 x 1920 screen: title, a scroll view with a grid of 60 tiles (picture, number, button),
// and a row of 10 buttons with labels: about 130 pictures and 70 labels.
void BuildScreen(Scene& scene) {
  Entity* root = scene.Root().CreateChild("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  auto* title = Element(*root, "Title", {900, 120})->entity().AddComponent<Text>();
  title->text = "Pack 1: first steps";
  title->fontSize = 64;
  RectTransform* view = Element(*root, "View", {1000, 1400});
  view->entity().AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.1f);
  view->entity().AddComponent<RectMask>();
  RectTransform* content = Element(view->entity(), "Content", {0, 0});
  // Anchored along the view's top edge with a pivot at its own top, so the content takes the
  // view's width and extends downwards as its height grows.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  auto* grid = content->entity().AddComponent<GridLayoutGroup>();
  // Three columns need 3 x 300 + 2 x 20 = 940 units, within the view's 1000. The 60 tiles make 20
  // rows, 20 x 300 + 19 x 20 = 6380 units, far more than the view's 1400, so most tiles lie
  // outside the mask.
  grid->cellSize = {300, 300};
  grid->spacing = {20, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->fitHeight = true;
  auto* scroll = view->entity().AddComponent<ScrollRect>();
  scroll->content = content;
  for (int i = 0; i < 60; ++i) {
    RectTransform* tile = Element(content->entity(), "Tile", {300, 300});
    tile->entity().AddComponent<Image>();
    tile->entity().AddComponent<Button>();
    auto* ring = Element(tile->entity(), "Ring", {200, 200})->entity().AddComponent<Image>();
    // A partial radial fill, so the ring is drawn as a 70% sector and not as a plain rectangle.
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillAmount = 0.7f;
    auto* number = Element(tile->entity(), "Number", {300, 100})->entity().AddComponent<Text>();
    // Numbered from 1, so the 60 tile labels are all different strings, while the ten buttons
    // below share one.
    number->text = "Level " + std::to_string(i + 1);
    number->alignment = Alignment::MiddleCenter;
  }
  for (int i = 0; i < 10; ++i) {
    RectTransform* button = Element(*root, "Button", {100, 100});
    // Positions run from -500 to 400 in steps equal to the button width, so the ten stand edge to
    // edge.
    button->anchoredPosition = {-500.f + 100.f * static_cast<float>(i), -850};
    button->entity().AddComponent<Image>();
    button->entity().AddComponent<Button>();
    Element(button->entity(), "Label", {100, 100})->entity().AddComponent<Text>()->text = "OK";
  }
}

void BM_InterfaceLayoutAndDraw(benchmark::State& state) {
  HeadlessRunner runner;
  runner.engine().RegisterScene(0, BuildScreen);
  runner.engine().LoadScene(0);
  runner.Step();
  auto backend = sdl::SdlRenderBackend::Offscreen(1080, 1920);
  // Commands are recorded here and not painted, so the cost of filling pixels stays out of the
  // figure.
  DrawList recording(*backend);
  const std::vector<Entity*> roots = InterfaceRoots(runner.engine());
  for (auto _ : state) {
    recording.BeginFrame(Color::Black());
    DrawCanvases(roots, recording);
    recording.EndFrame();
    // Reading the command count gives the recording a visible use, so the compiler can't drop it.
    benchmark::DoNotOptimize(recording.Commands().size());
  }
}
BENCHMARK(BM_InterfaceLayoutAndDraw)->Unit(benchmark::kMicrosecond);

void BM_InterfaceHitTest(benchmark::State& state) {
  HeadlessRunner runner;
  runner.engine().RegisterScene(0, BuildScreen);
  runner.engine().LoadScene(0);
  runner.Step();
  const std::vector<Entity*> roots = InterfaceRoots(runner.engine());
  // The point is near the middle of the 1080 x 1920 screen. No step runs between queries, so each
  // one tests the same arrangement.
  for (auto _ : state) benchmark::DoNotOptimize(RaycastInterface(roots, {540, 900}));
}
BENCHMARK(BM_InterfaceHitTest)->Unit(benchmark::kMicrosecond);

// A long popup message fitted into its box with the real fonts, as a language change does for every
// label: the lines broken at each size tried until the text fits (a 780 x 180 box in a 540 x 960 window).
// Every candidate line is new to the backend's text cache (the number in front changes), so each
// measure rasterises it: the cost of a label's first layout.
void BM_FitLongMessage(benchmark::State& state) {
  static const char* const kMessages[] = {
      "気に入っていただけたら、ぜひ評価をお願いします。ありがとうございます！",
      "Посмотрите короткое видео, чтобы получить бесплатную подсказку.",
  };
  auto backend = sdl::SdlRenderBackend::Offscreen(64, 64);
  Text label;
  const std::string message = kMessages[state.range(0)];
  int round = 0;
  for (auto _ : state) {
    label.text = std::to_string(round++) + message;
    const float size = label.FittedPixelSize(*backend, 22, 17, {390, 90});
    benchmark::DoNotOptimize(label.LayoutFor(*backend, size, 390).lines.size());
  }
}
BENCHMARK(BM_FitLongMessage)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace onestroke::ui
