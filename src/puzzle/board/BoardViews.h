// Puts the play field's display state on screen: each way's line, arrow, badge and dot pictures (with
// their animation players), the live line, the hint hand, and the board camera's framing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/camera/IBoardRoom.h"

namespace onestroke {

class Entity;
class Way;
class Dot;
class GameView;
class HintHandView;
class ThemeDotStore;
class LineRenderer;
class SpriteRenderer;
class AnimationPlayer;
class AnimationSet;
class Camera;
namespace ui {
class RectTransform;
}  // namespace ui
struct BoardLine;
struct BoardPicture;
struct LevelVertices;

// Sizes of the board's pictures, in board units.
struct BoardLook {
  float dotRing = 0.58f;
  float dotBacking = 0.5f;  // the disc under the ring reaches into the ring's band, not past it
  float dotCenter = 0.40f;
  float arrow = 0.5f;  // the dart across about 2.4 line widths
  float badge = 0.42f;
  float hand = 0.9f;
  // Colour-blind mode dashes undrawn lines between the dots' rings: each dash as seen and the space
  // between two.
  float undrawnDash = 0.24f;
  float undrawnGap = 0.12f;
};

// The two pictures of one dot view (ring and theme picture, each with an animation player), the opaque
// disc under the ring that keeps the lines from showing through its light inside, and the animation
// requests they have played so far.
struct DotPictures {
  Entity* ring = nullptr;
  Entity* center = nullptr;
  SpriteRenderer* backing = nullptr;
  SpriteRenderer* ringSprite = nullptr;
  SpriteRenderer* centerSprite = nullptr;
  AnimationPlayer* ringPlayer = nullptr;
  AnimationPlayer* centerPlayer = nullptr;
  int bgRequests = -1;
  int centerRequests = -1;
  // The theme picture shown: the theme and the dot's picture index it was looked up for.
  int shownTheme = -1;
  int shownImage = -1;

  bool Complete() const;
  void Remap(const CloneMap& map);  // onto the copy of a cloned way
};

// Builds a dot view's pictures as the child `name` of `parent`.
DotPictures AddDotParts(Entity& parent, const char* name, const BoardLook& look,
                        const std::shared_ptr<const AnimationSet>& animations);
// Copies a dot's state onto its pictures: places, colours, theme picture, new animation requests; the
// backing takes the background colour of the camera `backdrop` (white without one).
void SyncDot(const Dot& dot, DotPictures& parts, const ThemeDotStore* themes, const Camera* backdrop);

// On the way template (and so on every clone): copies the way's state to its renderers each frame.
class WayView : public ComponentOf<WayView> {
 public:
  const ThemeDotStore* themes = nullptr;
  const Camera* backdrop = nullptr;  // the camera whose background shows behind the board
  // Board units: the dashes of an undrawn line in colour-blind mode, and the dot ring's radius they keep clear of.
  float undrawnDash = 0, undrawnGap = 0, dotRingRadius = 0;
  // Its parts, set by AddWayViewParts and moved onto each clone's own.
  Way* way = nullptr;
  LineRenderer* line = nullptr;
  SpriteRenderer* arrow = nullptr;
  Entity* badge = nullptr;
  // The badge's four pictures, bottom to top: background, face, ring, number.
  SpriteRenderer* badgeBackground = nullptr;
  SpriteRenderer* badgeFace = nullptr;
  SpriteRenderer* badgeRing = nullptr;
  SpriteRenderer* badgeNumber = nullptr;
  DotPictures start, end;

  void RequiredBindings(BindingCheck& check) const override;
  void LateUpdate(float dt) override;
  void OnCloned(const CloneMap& map) override;

 private:
  int _shownNumber = -1;  // the number picture on the badge
};

// Builds the render children of the way template (whose Way is `way`); every clone carries its own copy.
void AddWayViewParts(Way& way, const ThemeDotStore* themes, const Camera* backdrop, const BoardLook& look,
                     std::shared_ptr<const AnimationSet> dotAnimations);

// Board units: a stroke mark shows as a band around the dot's ring.
inline constexpr float kStrokeMarkSize = 0.92f;

// A soft glow under the dot the stroke goes on from; it breathes gently while the stroke waits there.
class StrokeEndGlow {
 public:
  // Adds the glow's picture under `field` (the board's own plane).
  void Build(Entity& field);
  // Shows the glow at `end` in `color`, or hides it when `end` is none.
  void Show(const LevelVertices* end, Color color, float dt);

 private:
  SpriteRenderer* _picture = nullptr;
  float _pulse = 0;
};

// On the play field: the live line, the hint hand, the stroke end's glow in the drawn-way colour, and a
// short shaking ring round a dot the rules refused.
class PlayFieldView : public ComponentOf<PlayFieldView> {
 public:
  static constexpr float kRefusalSeconds = 0.45f;

  GameView* gameView = nullptr;
  HintHandView* hand = nullptr;
  LineRenderer* liveLine = nullptr;
  SpriteRenderer* handSprite = nullptr;
  StrokeEndGlow strokeEnd;
  SpriteRenderer* refusal = nullptr;  // the ring

  void RequiredBindings(BindingCheck& check) const override { check(gameView, "gameView"); }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate(float dt) override;

 private:
  void ShowRefusal(float dt);
  float _refusalAge = kRefusalSeconds;  // seconds since the last refused move; done once it reaches the end
  Vec2 _refusedAt;                      // board units: the refused dot
  Subscription _refusedMove;
};

// Adds the glow and the ripple pictures to the play field's view.
void AddStrokeMarks(PlayFieldView& view);

// On the world camera: follows the screen's size (reframing the board when it changes) and takes the
// board camera's framing, moved and widened where needed so that every dot shows inside `boardArea`
// (the interface's room between its bars) and can be touched there.
class BoardCameraView : public ComponentOf<BoardCameraView> {
 public:
  GameViewCamera* boardCamera = nullptr;
  Camera* camera = nullptr;
  ui::RectTransform* boardArea = nullptr;
  IBoardRoom* reservedRoom = nullptr;  // the screen's bottom the dots must stay above (an ad banner); optional
  std::function<std::vector<Vec2>()> dotPositions;  // the board's dots, in board units

  void RequiredBindings(BindingCheck& check) const override { check(boardCamera, "boardCamera"); }
  void Start() override;
  void Update(float dt) override;
  void LateUpdate(float dt) override;

 private:
  void KeepDotsInsideArea();
  BoardCamera _framed;  // the board camera's own framing, before the dots were kept inside the area
  Subscription _cameraChanged;
};

// The positions of the dot views of `ways` (each way's two ends), for BoardCameraView::dotPositions.
template <class WayList>
std::vector<Vec2> DotPositionsOf(const WayList& ways) {
  std::vector<Vec2> points;
  for (const auto* way : ways) {
    points.push_back(way->startDot.position());
    points.push_back(way->endDot.position());
  }
  return points;
}

// The play field's renderers: every way's line, arrow, badge and dot pictures (on the way template, so on
// every clone), the live line `liveLineWidth` board units wide, the stroke marks and the hand's picture.
PlayFieldView* AddPlayFieldViews(GameView& field, HintHandView& hand, const ThemeDotStore* themes, const Camera* camera,
                                 float liveLineWidth);
// On `camera`'s entity: frames the world camera on the board of `field`.
BoardCameraView* AddBoardCameraView(Camera& camera, GameView& field);

// Copies a board line or picture onto a renderer.
void ApplyLine(const BoardLine& state, LineRenderer& line);
void ApplyPicture(const BoardPicture& state, Entity& entity, SpriteRenderer& sprite);

}  // namespace onestroke
