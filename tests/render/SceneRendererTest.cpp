// Scene drawing: which renderers draw, in which order, through which camera; subtree snapshots.
#include <gtest/gtest.h>

#include "platform/core/HeadlessRunner.h"
#include "platform/render/DrawList.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/SceneRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace onestroke {
namespace {

// Marks its place in the drawing order by drawing one triangle whose first vertex carries its id.
class Marker : public ComponentOf<Marker, Renderer> {
 public:
  explicit Marker(float id = 0) : id(id) {}
  float id;
  void Draw(RenderContext& context) override {
    const Vertex v{{id, 0}, Color::White(), {}};
    const Vertex tri[3] = {v, v, v};
    const int indices[3] = {0, 1, 2};
    context.target.DrawTriangles(0, tri, indices);
  }
};

std::vector<float> DrawnIds(const DrawList& list) {
  std::vector<float> ids;
  for (const auto& c : list.Commands())
    if (c.kind == DrawList::Kind::Triangles) ids.push_back(list.VerticesOf(c)[0].position.x);
  return ids;
}

struct SceneFixture : ::testing::Test {
  HeadlessRunner runner;
  std::unique_ptr<sdl::SdlRenderBackend> backend = sdl::SdlRenderBackend::Offscreen(100, 200);
  DrawList list{*backend};
  SceneRenderer renderer;
  Scene* scene = nullptr;
  void SetUp() override {
    runner.engine().RegisterScene(0, [](Scene&) {});
    runner.engine().LoadScene(0);
    runner.Step();
    scene = runner.engine().CurrentScene();
  }
  Marker* AddMarker(Entity& parent, float id, int order) {
    auto* m = parent.CreateChild("m")->AddComponent<Marker>(id);
    m->sortingOrder = order;
    return m;
  }
  Camera* AddCamera() {
    auto* camera = scene->Root().CreateChild("camera")->AddComponent<Camera>();
    camera->backgroundColor = Color(0.2f, 0.4f, 0.6f);
    return camera;
  }
};

TEST_F(SceneFixture, RenderersDrawBySortingOrderThenTreeOrder) {
  AddCamera();
  Entity& root = scene->Root();
  AddMarker(root, 1, 5);
  Entity* group = root.CreateChild("group");
  AddMarker(*group, 2, 0);
  AddMarker(*group, 3, 5);
  AddMarker(root, 4, -1);
  AddMarker(runner.engine().PersistentRoot(), 5, 0);  // objects kept across scenes draw too
  Marker* hidden = AddMarker(root, 6, 0);
  hidden->entity().SetActive(false);
  Marker* disabled = AddMarker(root, 7, 0);
  disabled->SetEnabled(false);

  renderer.RenderFrame(*scene, list);
  EXPECT_EQ(DrawnIds(list), (std::vector<float>{4, 2, 5, 1, 3}));
  EXPECT_EQ(list.ClearColor(), Color(0.2f, 0.4f, 0.6f));
}

TEST_F(SceneFixture, APictureRepeatedInPlaceWithinOneDrawingOrderIsDrawnOnce) {
  AddCamera();
  const Sprite ring = Sprite::FromImage(Image(8, 8, Color(1, 1, 1, 0.5f)));
  const auto add = [&](Vec2 at, int order, Color color) {
    auto* sprite = scene->Root().CreateChild("ring")->AddComponent<SpriteRenderer>();
    sprite->sprite = ring;
    sprite->entity().transform.localPosition = {at, 0};
    sprite->sortingOrder = order;
    sprite->color = color;
  };
  // Each line ending at a dot shows the dot: three copies, one a hair off through its own transform.
  add({0, 0}, 3, Color::White());
  add({0, 0}, 3, Color::White());
  add({1e-6f, 0}, 3, Color::White());
  add({0, 0}, 4, Color::White());    // another drawing order
  add({0, 0}, 3, Color(1, 0, 0, 1));      // another colour
  add({2, 0}, 3, Color::White());    // another place
  renderer.RenderFrame(*scene, list);
  int pictures = 0;
  for (const auto& c : list.Commands()) pictures += c.kind == DrawList::Kind::Triangles;
  EXPECT_EQ(pictures, 4);
}

TEST_F(SceneFixture, WithoutACameraOnlyTheClearColourIsDrawn) {
  AddMarker(scene->Root(), 1, 0);
  renderer.RenderFrame(*scene, list);
  EXPECT_TRUE(DrawnIds(list).empty());
  EXPECT_EQ(list.ClearColor(), Color::Black());
}

TEST_F(SceneFixture, TheCameraTakesTheTargetSizeAndFramesTheWorld) {
  Camera* camera = AddCamera();
  camera->orthographicSize = 1;  // 2 units over 200 pixels
  auto* line = scene->Root().CreateChild("line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {-0.25f, 0, 0});
  line->SetPosition(1, {0.25f, 0, 0});
  line->width = 0.1f;
  line->entity().transform.localScale = {2, 2};  // local points and width scale with the entity
  renderer.RenderFrame(*scene, list);
  EXPECT_EQ(camera->pixelWidth(), 100);
  EXPECT_EQ(camera->pixelHeight(), 200);
  ASSERT_EQ(list.Commands().size(), 1u);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Vertex& v : list.VerticesOf(list.Commands()[0])) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  }
  // From x = -0.5 to 0.5 world units, 0.2 wide: pixels 0..100 around row 100, plus caps and feather.
  EXPECT_NEAR(minX, 0 - 10.5f, 0.1f);
  EXPECT_NEAR(maxX, 100 + 10.5f, 0.1f);
  EXPECT_NEAR(minY, 100 - 10.5f, 0.1f);
  EXPECT_NEAR(maxY, 100 + 10.5f, 0.1f);
}

// Dashes run from end to end and on round a corner, dash and gap scaled alike to fit (a dash as seen
// includes its round ends, half a width each), at least two even on a short line.
TEST_F(SceneFixture, DashesRunFromEndToEndScaledToFit) {
  auto* line = scene->Root().CreateChild("line")->AddComponent<LineRenderer>();
  line->width = 0.1f;
  const struct Case {
    std::vector<Vec3> points;
    float dash, gap;
    std::vector<LineRenderer::Span> spans;
  } cases[] = {
      {{{0, 0, 0}, {2, 0, 0}}, 0, 0, {{0, 2}}},
      // Four dashes of 0.333 with gaps of 0.222.
      {{{0, 0, 0}, {2, 0, 0}}, 0.3f, 0.2f, {{0.05f, 0.283f}, {0.606f, 0.839f}, {1.161f, 1.394f}, {1.717f, 1.95f}}},
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.3f, 0.2f, {{0.05f, 0.283f}, {0.606f, 0.839f}, {1.161f, 1.394f}, {1.717f, 1.95f}}},
      // Two dashes shrunk to 0.1125, a little longer than the round ends alone.
      {{{0, 0, 0}, {0.3f, 0, 0}}, 0.3f, 0.2f, {{0.05f, 0.0625f}, {0.2375f, 0.25f}}},
  };
  for (const Case& c : cases) {
    line->SetPositionCount(static_cast<int>(c.points.size()));
    for (size_t i = 0; i < c.points.size(); ++i) line->SetPosition(static_cast<int>(i), c.points[i]);
    line->dashLength = c.dash;
    line->gapLength = c.gap;
    const auto spans = line->Spans();
    ASSERT_EQ(spans.size(), c.spans.size()) << "dash " << c.dash;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].from, c.spans[i].from, 1e-3f) << "dash " << c.dash << " span " << i;
      EXPECT_NEAR(spans[i].to, c.spans[i].to, 1e-3f) << "dash " << c.dash << " span " << i;
    }
  }
}

TEST_F(SceneFixture, ADashedLineDrawsNothingInItsGaps) {
  Camera* camera = AddCamera();
  camera->orthographicSize = 1;  // 100 pixels a unit
  auto* line = scene->Root().CreateChild("line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {-0.5f, 0, 0});
  line->SetPosition(1, {0.5f, 0, 0});
  line->width = 0.1f;
  line->dashLength = 0.3f;  // two dashes, over 0..0.375 and 0.625..1 of the line with their round ends
  line->gapLength = 0.2f;
  renderer.RenderFrame(*scene, list);
  ASSERT_EQ(list.Commands().size(), 1u);
  int inGap = 0, inFirst = 0, inLast = 0;
  for (const Vertex& v : list.VerticesOf(list.Commands()[0])) {
    const float x = v.position.x;  // pixels along the line, from its start
    inGap += x > 39 && x < 61;
    inFirst += x > 30 && x < 38;
    inLast += x > 62 && x < 70;
  }
  EXPECT_EQ(inGap, 0);
  EXPECT_GT(inFirst, 0);
  EXPECT_GT(inLast, 0);
}

TEST_F(SceneFixture, SnapshotPosesTheSubtreeWhereverItIs) {
  Entity* object = scene->Root().CreateChild("object");
  object->transform.localPosition = {50, -30, 0};  // far out of any view
  object->transform.localRotation = 45;
  auto* sprite = object->CreateChild("square")->AddComponent<SpriteRenderer>();
  sprite->sprite.image = std::make_shared<const Image>(4, 4, Color::White());
  sprite->size = {1, 1};
  sprite->entity().transform.localPosition = {1, 0, 0};  // one unit right of the object

  renderer.RenderObject(*object, {{0, 0}, 0, {2, 2}}, 5, Color::Clear(), list);  // 10 units over 200 px
  ASSERT_EQ(list.Commands().size(), 1u);
  Vec2 center;
  for (const Vertex& v : list.VerticesOf(list.Commands()[0])) center += v.position / 4;
  EXPECT_NEAR(center.x, 50 + 40, 1e-3f);  // (2, 0) world units from the middle, at 20 px per unit
  EXPECT_NEAR(center.y, 100, 1e-3f);
  EXPECT_EQ(object->transform.localPosition, Vec3(50, -30, 0));  // the scene is not touched
}

}  // namespace
}  // namespace onestroke
