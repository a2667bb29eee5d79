// onestroke-tool render-demo OUT.png: a sample board (ways, dots, arrow, badge, sparkles) under an
// interface (labels in three scripts, a button, a filled cup), rendered headless into a PNG.
#include "render/RenderDemo.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

#include "Tool.h"
#include "widgets/art/ArtCatalog.h"
#include "widgets/common/InterfaceParts.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/render/Shapes.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/sdl/SdlSnapshotCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace onestroke::tool {
namespace {

// Used for the camera and for the discs under the dots; the two must match or the discs would
// show.
const Color kBackground = Color::FromHex("#F4F5F9");
const Color kDot = Color::FromHex("#4D7CFE");
const Color kWayUndrawn = Color::FromHex("#C8CDD8");
const Color kWayDrawn = Color::FromHex("#4D7CFE");
const Color kText = Color::FromHex("#2D3142");
const Color kAccent = Color::FromHex("#F0546A");
constexpr float kWayWidth = 0.24f;  // world units

struct DemoDot {
  const char* id;
  Vec2 at;      // world units
  int picture;  // theme picture
};
// The order matters: kWays and BuildBoard refer to these dots by index, so a new dot belongs at
// the end.
const DemoDot kDots[] = {{"a", {-2.6f, 1.6f}, 0}, {"b", {2.6f, 1.6f}, 3},   {"c", {2.6f, -2.8f}, 5},
                         {"d", {-2.6f, -2.8f}, 8}, {"e", {0, 4.4f}, 11},     {"f", {0, -0.6f}, 13}};
// `from` and `to` are indexes into kDots: {4, 1} runs from e to b.
struct DemoWay {
  int from, to;
  bool drawn;
};
// The drawn ways come first and join into one stroke, a - e - b - c.
const DemoWay kWays[] = {{0, 4, true},  {4, 1, true},  {1, 2, true},  {2, 3, false}, {3, 0, false},
                         {0, 1, false}, {0, 5, false}, {5, 2, false}, {1, 5, false}, {3, 5, false}};

// Pixels of a shape drawn by `draw` on a transparent `width` x `height` picture.
template <class DrawFn>
Image ShapeImage(sdl::SdlSnapshotCamera& snapshots, int width, int height, DrawFn draw) {
  // Without a target the result is an empty Image, and the callers carry on with it.
  IRenderBackend* target = snapshots.Target(width, height);
  if (!target) return {};
  // Cleared to transparent so that the area around the shape stays see-through when the picture is
  // used as a sprite.
  target->BeginFrame(Color::Clear());
  Mesh mesh;
  draw(mesh);
  target->DrawTriangles(0, mesh.vertices, mesh.indices);
  target->EndFrame();
  return target->ReadPixels();
}

// Adds a square sprite as a child of `parent`; `size` serves as both width and height. The
// renderer is returned so that the caller can go on adjusting it, as the arrow's rotation does.
SpriteRenderer* AddSprite(Entity& parent, const char* name, Sprite sprite, Vec2 at, float size, Color color,
                          int order) {
  Entity* e = parent.CreateChild(name);
  e->transform.localPosition = {at, 0};
  auto* renderer = e->AddComponent<SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->size = {size, size};
  renderer->color = color;
  renderer->sortingOrder = order;
  return renderer;
}

void BuildBoard(Entity& root, sdl::SdlSnapshotCamera& snapshots) {
  Entity* board = root.CreateChild("board");
  board->transform.localPosition = {0, -0.9f, 0};
  // Everything below is placed in board coordinates, then scaled and shifted: dot e at y 4.4 ends
  // up at 4.4 * 0.92 - 0.9 = 3.148.
  board->transform.localScale = {0.92f, 0.92f};
  int order = 0;
  for (const DemoWay& way : kWays) {
    auto* line = board->CreateChild("way")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {kDots[way.from].at, 0});
    line->SetPosition(1, {kDots[way.to].at, 0});
    line->SetColor(way.drawn ? kWayDrawn : kWayUndrawn);
    line->width = kWayWidth;
    // The counter moves on for undrawn ways only; the seven here take 0 to 6. The modulo keeps
    // them below the arrow's 11 however many are added.
    line->sortingOrder = way.drawn ? 12 : order++ % 10;
  }
  // The live line from the stroke's end to the finger.
  auto* live = board->CreateChild("live")->AddComponent<LineRenderer>();
  live->SetPositionCount(2);
  // Starts at dot c, where the drawn stroke ends.
  live->SetPosition(0, {kDots[2].at, 0});
  live->SetPosition(1, {0.9f, -4.6f, 0});
  live->startColor = kWayDrawn.WithAlpha(0.85f);
  live->endColor = kWayDrawn.WithAlpha(0.35f);
  live->width = kWayWidth * 0.8f;
  live->sortingOrder = 13;

  // The one-way arrow on d -> f and the repeat badge on b - f.
  const Vec2 d = kDots[3].at, f = kDots[5].at, b = kDots[1].at;
  // A little past the middle of the way: (-2.6, -2.8) + (2.6, 2.2) * 0.55 = (-1.17, -1.59).
  auto* arrow = AddSprite(*board, "arrow", ArtSprite(art_names::kArrow), d + (f - d) * 0.55f, 0.8f,
                          Color::FromHex("#7D869B"), 11);
  const Vec2 back = d - f;
  // The angle is that of the direction from f back to d, here atan2(-2.2, -2.6), about -139.8
  // degrees. The picture's right side is thereby turned towards d, and a head drawn pointing left
  // faces f.
  arrow->entity().transform.localRotation = std::atan2(back.y, back.x) * 180 / kPi;
  const Vec2 badgeAt = b + (f - b) * 0.45f;
  // Background, face and number share one position and size, so only their sorting orders keep
  // them apart. The position is (2.6, 1.6) + (-2.6, -2.2) * 0.45 = (1.43, 0.61).
  AddSprite(*board, "badge", ArtSprite(art_names::kBadgeBackground), badgeAt, 0.78f, Color::White(), 14);
  AddSprite(*board, "badgeFace", ArtSprite(art_names::kBadgeFace), badgeAt, 0.78f, kAccent, 15);
  AddSprite(*board, "badgeNumber", ArtSprite(art_names::Number(2)), badgeAt, 0.78f, Color::White(), 16);

  // The ring's middle is see-through: a disc of the background keeps the lines from showing.
  const Sprite disc = Sprite::FromImage(
      ShapeImage(snapshots, 128, 128, [](Mesh& m) { AppendDisc(m, {64, 64}, 62, Color::White()); }));
  for (const DemoDot& dot : kDots) {
    // The dots of the drawn stroke, listed by hand through the first letter of their id. Change
    // this along with the `drawn` flags in kWays, or the larger size lands on the wrong dots.
    const bool onStroke = dot.id[0] == 'a' || dot.id[0] == 'e' || dot.id[0] == 'b' || dot.id[0] == 'c';
    const float size = onStroke ? 1.12f : 0.98f;
    // The disc is white and gets its colour here; at nine tenths of the ring's size it does not
    // stick out past the ring.
    AddSprite(*board, "under", disc, dot.at, size * 0.9f, kBackground, 29);
    AddSprite(*board, "ring", ArtSprite(art_names::kDotRing), dot.at, size, kDot, 30);
    char file[64];
    // The number is padded to two digits: picture 3 gives dot_03.png.
    std::snprintf(file, sizeof file, "themes/faces/dot_%02d.png", dot.picture);
    AddSprite(*board, "face", Sprite::FromFile(file), dot.at, size * 0.72f, Color::White(), 31);
  }

  // Sparkles where the stroke last connected.
  auto* sparkles = board->CreateChild("sparkles")->AddComponent<ParticleEmitter>();
  // A fixed seed, so that repeated runs throw the same sparkles.
  sparkles->Seed(5);
  sparkles->sortingOrder = 40;
  ParticleSettings& s = sparkles->settings;
  s.lifetime = {0.7f, 1.1f};
  s.speed = {2.0f, 4.0f};
  s.gravity = 2.5f;
  s.drag = 0.8f;
  s.startSize = {0.12f, 0.26f};
  s.endSizeFactor = 0.4f;
  s.startColorA = Color::FromHex("#FFC940");
  s.startColorB = kAccent;
  s.endColor = Color::FromHex("#FFC940").WithAlpha(0);
  sparkles->Emit(36, kDots[1].at + Vec2{0, 0.4f});
}

// The position is an offset from the anchor, a fraction of the parent: anchor {0.5, 1} with
// position {0, -150} lies 150 units below the middle of the top edge. The text is centred within
// `size`.
ui::Text* AddLabel(Entity& parent, const char* text, Vec2 anchor, Vec2 position, Vec2 size, float fontSize, bool bold,
                   Color color) {
  auto* label = AddRect(parent, "label", anchor, position, size)->entity().AddComponent<ui::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->bold = bold;
  label->color = color;
  label->alignment = ui::Alignment::MiddleCenter;
  return label;
}

void BuildInterface(Entity& root, sdl::SdlSnapshotCamera& snapshots) {
  Entity* canvasEntity = root.CreateChild("canvas");
  canvasEntity->AddComponent<ui::Canvas>();
  auto* scaler = canvasEntity->AddComponent<ui::CanvasScaler>();
  // The positions, sizes and font sizes below are in units of this resolution; the scaler fits
  // them to the size of the picture asked for.
  scaler->referenceResolution = {1080, 1920};
  Entity& canvas = *canvasEntity;

  AddLabel(canvas, "One Stroke", {0.5f, 1}, {0, -150}, {1000, 120}, 96, true, kText);
  AddLabel(canvas, "Level 12  ·  Cấp độ 12  ·  レベル 12", {0.5f, 1}, {0, -250}, {1000, 60}, 44, false,
           kText.WithAlpha(0.7f));
  AddLabel(canvas, "Vẽ hình bằng một nét — 一筆で描こう", {0.5f, 1}, {0, -330}, {1000, 60}, 40, false,
           kText.WithAlpha(0.55f));

  // The month's cup, filled to two thirds.
  const Image disc = ShapeImage(snapshots, 256, 256, [](Mesh& m) { AppendDisc(m, {128, 128}, 124, Color::White()); });
  auto* cupBack = AddRect(canvas, "cupBack", {1, 1}, {-130, -140}, {150, 150})->entity().AddComponent<ui::Image>();
  cupBack->sprite = Sprite::FromImage(disc);
  cupBack->color = Color::FromHex("#DCE1EC");
  // Same anchor, position and size as cupBack, so the yellow part covers the pale disc exactly and
  // the pale rest shows through as what is still to be filled.
  auto* cup = AddRect(canvas, "cup", {1, 1}, {-130, -140}, {150, 150})->entity().AddComponent<ui::Image>();
  cup->sprite = cupBack->sprite;
  cup->color = Color::FromHex("#FFC940");
  cup->type = ui::ImageType::Filled;
  cup->fillMethod = ui::FillMethod::Radial360;
  cup->fillOrigin = ui::FillOrigin::Top;
  // Sweeps 0.66 * 360 = 237.6 degrees, starting at the top.
  cup->fillAmount = 0.66f;
  // Added to the cup's parent, the canvas, and therefore placed with the cup's own anchor and
  // offset. It comes after both discs so that it lies over them.
  AddLabel(*cup->entity().Parent(), "20/30", {1, 1}, {-130, -140}, {150, 60}, 34, true, kText);

  // The button: a pill with a label in three languages.
  const Image pill = ShapeImage(snapshots, 640, 160, [](Mesh& m) {
    // With a half width of 78 the round ends reach from x 80 - 78 = 2 to 560 + 78 = 638, and the
    // height runs from 2 to 158. That leaves two pixels of the 640 x 160 picture free on each side
    // for a smooth edge.
    AppendLine(m, {80, 80}, {560, 80}, 156, Color::White(), Color::White());
  });
  auto* buttonRect = AddRect(canvas, "button", {0.5f, 0}, {0, 230}, {640, 160});
  auto* face = buttonRect->entity().AddComponent<ui::Image>();
  face->sprite = Sprite::FromImage(pill);
  face->color = kAccent;
  buttonRect->entity().AddComponent<ui::Button>();
  // A child of the button, centred on it; the label's box stays ten units inside the button on
  // each side.
  AddLabel(buttonRect->entity(), "Chơi tiếp · 次へ · Next", {0.5f, 0.5f}, {0, 0}, {620, 140}, 50, true,
           Color::White());

  // A hint counter in the corner.
  auto* hint = AddRect(canvas, "hint", {0, 1}, {130, -140}, {150, 150})->entity().AddComponent<ui::Image>();
  // Reuses the cup's white disc in another colour instead of drawing a new one.
  hint->sprite = cupBack->sprite;
  hint->color = kDot;
  AddLabel(hint->entity(), "3", {0.5f, 0.5f}, {0, 0}, {150, 150}, 64, true, Color::White());
}

// The snapshot camera is passed down because the board and the interface draw some of their
// pictures with it while the scene is being built.
void BuildScene(Scene& scene, sdl::SdlSnapshotCamera& snapshots) {
  Entity& root = scene.Root();
  auto* camera = root.CreateChild("camera")->AddComponent<Camera>();
  // Set back along z, since the board lies at z 0.
  camera->entity().transform.localPosition = {0, 0, -10};
  camera->orthographicSize = 8;
  camera->backgroundColor = kBackground;
  BuildBoard(root, snapshots);
  BuildInterface(root, snapshots);
}

// This group has no subcommands, so the function slot is null; the entry only supplies the usage
// text for --help and usage errors.
const Command kRenderDemo = {
    "render-demo", "render a sample board and interface into a PNG",
    "onestroke-tool render-demo OUT.png [--size WIDTHxHEIGHT]\n"
    "  Draws lines, dots, text in Latin, Vietnamese and Japanese, a button and a filled picture\n"
    "  headless (no display needed) and saves the picture; default size 1080x1920, each side 16 to 8192.",
    nullptr};

}  // namespace

int RunRenderDemo(std::vector<std::string> words) {
  Args args(std::move(words));
  if (args.HelpAsked()) {
    std::printf("%s\n", kRenderDemo.usage);
    return kOk;
  }
  int width = 1080, height = 1920;
  if (auto size = args.Option("size")) {
    // A size that cannot be parsed or is out of range is refused; it is not clamped.
    const std::optional<PictureSize> parsed = ParsePictureSize(*size);
    if (!parsed) return UsageError(kRenderDemo, "--size needs WIDTHxHEIGHT, each side 16 to 8192, e.g. 1080x1920");
    width = parsed->width;
    height = parsed->height;
  }
  if (auto problem = args.OptionProblem()) return UsageError(kRenderDemo, *problem);
  if (args.Positional().size() != 1) return UsageError(kRenderDemo, "give one output file");

  // Declared before the runner because the scene callback holds a reference to it; locals are
  // destroyed in reverse order, so it outlives the runner.
  sdl::SdlSnapshotCamera snapshots;
  HeadlessRunner runner;
  runner.engine().RegisterScene(0, [&](Scene& scene) { BuildScene(scene, snapshots); });
  runner.engine().LoadScene(0);
  runner.Step(20);  // the sparkles fly out a little
  // The requested size matters only here; the scene is built the same way for each size.
  const Image picture = snapshots.TakeSceneSnapshot(*runner.engine().CurrentScene(), width, height);
  const std::string error = snapshots.SavePng(picture, args.Positional()[0]);
  if (!error.empty()) {
    std::fprintf(stderr, "render-demo: %s\n", error.c_str());
    return kFinding;
  }
  // Printed only once the file is saved, so a report on stdout means that the picture exists.
  const nlohmann::json report = {{"file", args.Positional()[0]}, {"width", width}, {"height", height}};
  std::printf("%s\n", report.dump().c_str());
  return kOk;
}

}  // namespace onestroke::tool
