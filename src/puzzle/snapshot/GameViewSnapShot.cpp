// Laying out the reduced board.
#include "puzzle/snapshot/GameViewSnapShot.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "puzzle/colors/LevelColorStore.h"
#include "widgets/common/InterfaceParts.h"

namespace onestroke {

namespace {

// Build prepares one hidden way, a line with a dot at either end, and OpenLevel takes a pooled
// copy of it for each edge it can place. Positions are scaled so that boards of different sizes
// fit the same area. Every way carries its own two dots, so a dot where three edges meet is drawn
// three times in one spot.
SpriteRenderer* AddDot(Entity& parent, const char* name) {
  auto* dot = parent.CreateChild(name)->AddComponent<SpriteRenderer>();
  dot->sprite = RoundedPicture(96, 96, 48);
  dot->size = {GameViewSnapShot::kDotWorldUnits, GameViewSnapShot::kDotWorldUnits};
  dot->sortingOrder = 1;
  return dot;
}

}  // namespace

// Redirects the copied pointers to the clone's own parts; otherwise placing a clone would move the
// template's dots and line.
void WaySnapShot::OnCloned(const CloneMap& map) {
  startDot = map.Remap(startDot);
  endDot = map.Remap(endDot);
  lineRenderer = map.Remap(lineRenderer);
}

float GameViewSnapShot::pixelToGameCoord(float levelUnits, const LevelGraph& graph) {
  // The tighter side decides the scale: for width 10 and height 8, fit is min(45, 36) = 36, so one
  // level unit becomes 0.8 and the width spans 8. The floor of 1 avoids dividing by zero.
  const float fit = std::min(360.f / static_cast<float>(std::max(graph.height, 1)),
                             360.f / static_cast<float>(std::max(graph.width, 1)));
  return fit * levelUnits / 45.f;
}

GameViewSnapShot* GameViewSnapShot::Build(Entity& root, LevelColorStore* colors) {
  Entity* wayEntity = root.CreateChild("WayTemplate");
  auto* way = wayEntity->AddComponent<WaySnapShot>();
  way->lineRenderer = wayEntity->AddComponent<LineRenderer>();
  way->lineRenderer->width = kLineWorldUnits;
  way->startDot = AddDot(*wayEntity, "StartDot");
  way->endDot = AddDot(*wayEntity, "EndDot");
  // The template only serves for copying and must not show on the board.
  wayEntity->SetActive(false);
  auto* board = root.AddComponent<GameViewSnapShot>();
  board->way = way;
  board->levelColorStore = colors;
  return board;
}

void GameViewSnapShot::OnEnable() {
  if (way) way->entity().SetActive(false);
}

void GameViewSnapShot::OpenLevel(int indexLevel, std::shared_ptr<LevelData> levelData) {
  currentLevelData = std::move(levelData);
  if (!way || !currentLevelData) {
    Log::Warning("GameViewSnapShot has no way template or no level", this);
    return;
  }
  Color dot = Color::White(), line = Color::White();
  if (levelColorStore) {
    // Has to precede the two colour reads, which take their values from the store.
    levelColorStore->GenerateLevelColorByIndex(indexLevel, isDarkMode);
    dot = levelColorStore->colorDot();
    line = levelColorStore->colorWayActive();
  }
  _pooler.InActiveAll();
  const LevelData& level = *currentLevelData;
  auto place = [&level](const LevelVertices& v) {
    // Subtracting the centre puts the middle of the graph on the board's origin.
    return Vec3(pixelToGameCoord(static_cast<float>(v.x) - level.graph.centerX, level.graph),
                pixelToGameCoord(static_cast<float>(v.y) - level.graph.centerY, level.graph), 0);
  };
  for (const LevelEdge& edge : level.edges) {
    const LevelVertices* from = level.FindVertex(edge.start);
    const LevelVertices* to = level.FindVertex(edge.end);
    // An edge naming an unknown dot is skipped before a way is taken from the pool.
    if (!from || !to) continue;
    WaySnapShot* w = _pooler.GetObj(way, &entity());
    const Vec3 a = place(*from), b = place(*to);
    w->startDot->entity().transform.localPosition = a;
    w->endDot->entity().transform.localPosition = b;
    w->startDot->color = w->endDot->color = dot;
    w->lineRenderer->SetPositionCount(2);
    w->lineRenderer->SetPosition(0, a);
    w->lineRenderer->SetPosition(1, b);
    w->lineRenderer->SetColor(line);
    w->Active();
  }
}

}  // namespace onestroke
