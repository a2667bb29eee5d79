// Win celebration: particle views placed from the board camera's view at each play, sparkles with random
// start offsets.
#include "app/WinCelebration.h"

#include <string>

#include "app/GameRun.h"
#include "platform/core/Entity.h"
#include "platform/scene/AnimationPlayer.h"
#include "platform/scene/AnimationSet.h"
#include "platform/scene/ParticleEmitter.h"
#include "widgets/art/ArtCatalog.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/effects/ParticleArea.h"
#include "puzzle/play/GameView.h"

namespace onestroke {

namespace {

// Builds the effect shown on a win and wires it up: one confetti emitter for each picture, a
// handful of sparkles, and a handler that fires them together. Setup itself plays nothing. A win
// calls PlayEffect on the run's particle area, which reaches the handler subscribed to actionPlay;
// that measures the camera's view, rescales and places the confetti, then places the sparkles and
// lets SparkleBurst show and later hide them. The lists of emitters and spots are shared with the
// handler, so they outlive the setup call.
constexpr float kReferenceHalfHeight = 5;  // the effect's sizes and speeds are set for this view
constexpr float kSparkleSeconds = 1.6f;

// Scale and alpha end at the values they start with (0.2 and 0), so the loop joins without a jump
// from any starting phase.
const char* kSparkleAnimation = R"({"default": "twinkle", "states": {"twinkle": {"duration": 0.9, "loop": true,
  "curves": {"scale": [[0, 0.2], [0.3, 1.15], [0.6, 0.5], [0.9, 0.2]], "alpha": [[0, 0], [0.25, 1], [0.9, 0]]}}}})";

// Where an effect sits in the view: fractions of the half width and half height from the centre.
struct ViewSpot {
  float x, y;
};

// Confetti thrown up and inwards from a side of the view.
ParticleView* AddConfetti(Entity& area, const std::string& picture, bool left, Color a, Color b) {
  Entity* e = area.CreateChild("Confetti " + picture);
  auto* emitter = e->AddComponent<ParticleEmitter>();
  emitter->sprite = ArtSprite(picture);
  ParticleSettings& s = emitter->settings;
  s.duration = 0.35f;
  s.burstCount = 14;
  s.rateOverTime = 30;
  s.lifetime = {1.6f, 2.4f};
  s.speed = {6, 10};
  s.directionDegrees = left ? 65.f : 115.f;
  s.spreadDegrees = 40;
  // Speed, gravity and start size are only the values for the reference view: the play handler
  // overwrites them each time, so a change here must be repeated there.
  s.gravity = 7;
  s.drag = 0.6f;
  s.startSize = {0.22f, 0.36f};
  s.endSizeFactor = 0.8f;
  s.startColorA = a;
  s.startColorB = b;
  s.endColor = b.WithAlpha(0);
  s.angularSpeed = {-360, 360};
  auto* view = e->AddComponent<ParticleView>();
  view->ps = emitter;
  return view;
}

// Sparkles that twinkle for a moment after each play, each at its own phase.
class SparkleBurst : public ComponentOf<SparkleBurst> {
 public:
  void Play() {
    for (const auto& child : entity().Children()) child->SetActive(true);
    // Drops the hide still waiting from an earlier play. With a second play 1.0 s after the first,
    // the old routine would hide the sparkles at 1.6 s, only 0.6 s into the new burst; now they
    // stay until 2.6 s.
    StopAllRoutines();
    StartRoutine(IeHide());
  }

 private:
  Routine IeHide() {
    co_await WaitSeconds(kSparkleSeconds);
    // Hides the children and not this entity, which carries the routine and has to be ready for
    // the next play.
    for (const auto& child : entity().Children()) child->SetActive(false);
  }
};

}  // namespace

// The camera pointer is copied and the game view is subscribed to here, so both must be set in
// `main` before the call. The handlers keep plain pointers into `run`, which has to outlive them.
void AddWinCelebration(Entity& root, GameRun& run, MainScene& main) {
  Entity* areaEntity = root.CreateChild("WinEffects");
  auto* area = areaEntity->AddComponent<ParticleArea>();
  area->instanceObject = &run.particleArea;

  const Color warm{1, 0.55f, 0.3f}, pink{0.95f, 0.35f, 0.65f}, blue{0.3f, 0.65f, 1}, green{0.35f, 0.85f, 0.5f},
      yellow{1, 0.85f, 0.25f}, violet{0.6f, 0.45f, 1};
  const Color pairs[][2] = {{warm, yellow}, {pink, violet}, {blue, green}, {yellow, pink}, {green, blue}, {violet, warm}};
  struct Thrown {
    ParticleView* view;
    ViewSpot spot;
  };
  auto thrown = std::make_shared<std::vector<Thrown>>();
  int index = 0;
  for (const char* picture : art_names::kConfetti) {
    const bool left = index % 2 == 0;
    // Sides alternate and colour pairs repeat after six: picture 7 (index 7) comes from the right
    // in the pair of index 1, pink and violet.
    const auto& colours = pairs[index % 6];
    thrown->push_back({AddConfetti(*areaEntity, picture, left, colours[0], colours[1]), {left ? -0.95f : 0.95f, -0.35f}});
    ++index;
  }

  Entity* sparkles = areaEntity->CreateChild("Sparkles");
  auto* burst = sparkles->AddComponent<SparkleBurst>();
  // Parsed once and shared by the sparkles' players; text that fails to parse gives an empty set
  // instead of stopping setup.
  auto twinkle = std::make_shared<const AnimationSet>([] {
    std::string error;
    return AnimationSet::Parse(kSparkleAnimation, error).value_or(AnimationSet{});
  }());
  const ViewSpot sparkleSpots[] = {{-0.6f, 0.45f}, {0.55f, 0.5f}, {-0.2f, 0.62f}, {0.25f, 0.3f}, {0.7f, -0.1f}, {-0.7f, 0.05f}};
  auto placed = std::make_shared<std::vector<std::pair<Entity*, ViewSpot>>>();
  for (const ViewSpot& spot : sparkleSpots) {
    Entity* e = sparkles->CreateChild("Sparkle");
    auto* sprite = e->AddComponent<SpriteRenderer>();
    sprite->sprite = ArtSprite(art_names::kSparkle);
    sprite->sortingOrder = 2000;
    auto* player = e->AddComponent<AnimationPlayer>(twinkle);
    e->AddComponent<RandomFrame>()->player = player;
    e->SetActive(false);
    placed->push_back({e, spot});
  }

  // Yellow at the sparkles' soft edges turns olive over a dark board: there they are a warm white.
  const Color sparkleLight = yellow, sparkleDark{1, 0.96f, 0.86f};
  IValueRef<bool>* dark = &run.stores.values.isDarkMode;
  GameViewCamera* cam = main.camera;
  area->actionPlay.Subscribe([cam, thrown, placed, burst, dark, sparkleLight, sparkleDark] {
    const BoardCamera& view = cam->targetCamera;
    // Read at each play, so a resized window or another board size is followed. With a half height
    // of 5 and an aspect of 0.5 the half width is 2.5, and the left confetti spot lies 2.375 left
    // of and 1.75 below the camera's centre.
    const float halfHeight = view.orthographicSize, halfWidth = halfHeight * view.aspect();
    const float scale = halfHeight / kReferenceHalfHeight;
    auto at = [&](ViewSpot spot) {
      return Vec2(view.position.x + spot.x * halfWidth, view.position.y + spot.y * halfHeight);
    };
    for (const Thrown& t : *thrown) {
      ParticleSettings& s = t.view->ps->settings;
      // Computed from the fixed reference numbers, not from the current settings, so repeated
      // plays don't compound the scale. A half height of 7.5 gives scale 1.5: speed 9 to 15 and
      // gravity 10.5.
      s.speed = {6 * scale, 10 * scale};
      s.gravity = 7 * scale;
      s.startSize = {0.22f * scale, 0.36f * scale};
      t.view->Play(at(t.spot));
    }
    for (const auto& [sparkle, spot] : *placed) {
      sparkle->transform.localPosition = {at(spot), 0};
      sparkle->transform.localScale = {scale, scale};
      // Looked up at each play, so a switch between light and dark mode shows at the next win.
      sparkle->GetComponent<SpriteRenderer>()->color = dark->Value() ? sparkleDark : sparkleLight;
      if (auto* player = sparkle->GetComponent<AnimationPlayer>()) player->SetRestPose();
    }
    burst->Play();
  });
  ParticleAreaInstance* instance = &run.particleArea;
  main.gameView->onWinLevelEvent.Subscribe([instance] { instance->PlayEffect(); });
}

}  // namespace onestroke
