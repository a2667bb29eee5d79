// Puts the play field's display state on screen: each way's line, arrow, badge and dot pictures (with
// their animation players), the live line, the hint hand, and the board camera's framing.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace onestroke {

class Entity;
class Way;
class Dot;
class GameView;
class HintHandView;
class GameViewCamera;
class ThemeDotStore;
class LineRenderer;
class SpriteRenderer;
class AnimationPlayer;
class AnimationSet;
class Camera;
struct BoardLine;
struct BoardPicture;

// Sizes of the board's pictures, in board units.
struct BoardLook {
  float dotRing = 0.58f;
  float dotCenter = 0.40f;
  float arrow = 0.34f;
  float badge = 0.42f;
  float hand = 0.9f;
};

// The two pictures of one dot view (ring and theme picture, each with an animation player) and the
// animation requests they have played so far.
struct DotPictures {
  Entity* ring = nullptr;
  Entity* center = nullptr;
  int bgRequests = -1;
  int centerRequests = -1;
};

// Builds a dot view's pictures as the child `name` of `parent`.
void AddDotParts(Entity& parent, const char* name, const BoardLook& look,
                 const std::shared_ptr<const AnimationSet>& animations);
// The pictures built by AddDotParts under `parent`.
DotPictures FindDotParts(Entity& parent, const char* name);
// Copies a dot's state onto its pictures: places, colours, theme picture, new animation requests.
void SyncDot(const Dot& dot, DotPictures& parts, const ThemeDotStore* themes);

// On the way template (and so on every clone): copies the way's state to its renderers each frame.
class WayView : public ComponentOf<WayView> {
 public:
  const ThemeDotStore* themes = nullptr;

  void Awake() override;
  void LateUpdate(float dt) override;

 private:
  Way* _way = nullptr;
  LineRenderer* _line = nullptr;
  Entity* _arrow = nullptr;
  Entity* _badge = nullptr;
  SpriteRenderer* _badgeFace = nullptr;
  SpriteRenderer* _badgeNumber = nullptr;
  int _shownNumber = -1;  // the number picture on the badge
  DotPictures _start, _end;
};

// Builds the render children of the way template; every clone carries its own copy.
void AddWayViewParts(Entity& wayTemplate, const ThemeDotStore* themes, const BoardLook& look,
                     std::shared_ptr<const AnimationSet> dotAnimations);

// On the play field: the live line and the hint hand.
class PlayFieldView : public ComponentOf<PlayFieldView> {
 public:
  GameView* gameView = nullptr;
  HintHandView* hand = nullptr;
  LineRenderer* liveLine = nullptr;
  SpriteRenderer* handSprite = nullptr;

  void LateUpdate(float dt) override;
};

// On the world camera: follows the screen's size (reframing the board when it changes) and takes the
// board camera's framing.
class BoardCameraView : public ComponentOf<BoardCameraView> {
 public:
  GameViewCamera* boardCamera = nullptr;
  Camera* camera = nullptr;

  void Update(float dt) override;
  void LateUpdate(float dt) override;
};

// Copies a board line or picture onto a renderer.
void ApplyLine(const BoardLine& state, LineRenderer& line);
void ApplyPicture(const BoardPicture& state, Entity& entity, SpriteRenderer& sprite);

}  // namespace onestroke
