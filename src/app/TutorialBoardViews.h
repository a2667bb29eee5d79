// Puts the tutorial board's display state on screen: each way's line and dot pictures, the live line and
// the tracing hand. The board camera's framing reaches the world camera through BoardCameraView.
#pragma once

#include <memory>

#include "app/BoardViews.h"
#include "platform/core/Component.h"

namespace onestroke {

class WayTutorial;
class GameViewTutorial;
class TutorialHandView;

// On the tutorial's way template (and so on every clone): copies the way's state to its renderers.
class TutorialWayView : public ComponentOf<TutorialWayView> {
 public:
  const ThemeDotStore* themes = nullptr;
  const Camera* backdrop = nullptr;  // the camera whose background shows behind the board
  // Its parts, set by AddTutorialWayViewParts and moved onto each clone's own.
  WayTutorial* way = nullptr;
  LineRenderer* line = nullptr;
  DotPictures start, end;

  void RequiredBindings(BindingCheck& check) const override;
  void LateUpdate(float dt) override;
  void OnCloned(const CloneMap& map) override;
};

// Builds the render children of the tutorial's way template.
void AddTutorialWayViewParts(WayTutorial& way, const ThemeDotStore* themes, const Camera* backdrop, const BoardLook& look,
                             const std::shared_ptr<const AnimationSet>& dotAnimations);

// On the tutorial board: the live line, the hand picture and the stroke end's glow.
class TutorialFieldView : public ComponentOf<TutorialFieldView> {
 public:
  GameViewTutorial* gameView = nullptr;
  TutorialHandView* hand = nullptr;
  LineRenderer* liveLine = nullptr;
  SpriteRenderer* handSprite = nullptr;
  StrokeEndGlow strokeEnd;

  void RequiredBindings(BindingCheck& check) const override;
  void LateUpdate(float dt) override;
};

}  // namespace onestroke
