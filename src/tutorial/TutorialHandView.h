// The tutorial's tracing hand: moves at constant speed along the solution, one straight segment per
// edge, and starts again from the first dot until the player has drawn a way; then it fades out.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "puzzle/board/BoardGraphics.h"

namespace onestroke {

class GameViewTutorial;

class TutorialHandView : public ComponentOf<TutorialHandView> {
 public:
  enum class FadeDirection { In = 0, Out = 1 };

  static constexpr float kArrival = 0.01f;  // board units

  GameViewTutorial* gameView = nullptr;
  // The hand's element (position, shown) and picture (its colour's alpha fades); hidden until the first
  // fade-in.
  BoardPicture hand;
  float handMoveSpeed = 2.5f;        // board units per second
  float fadeSpeed = 0.35f;           // seconds of a full fade
  Vec2 lastPos;                      // the point the hand is moving to
  std::vector<Vec2> _positionsHint;  // the points still to visit after lastPos

  TutorialHandView() { hand.shown = false; }

  // Puts the hand on the first position and sets it tracing the rest; fades it in when hidden.
  void Hint(const std::vector<Vec2>& positions);
  void ShowHandHintView();
  // Stops the tracing and any fade, restores full alpha and hides the view.
  void HideHandHintView();
  void FadeHandViewShow(FadeDirection fadeDirection);
  bool IsViewShown() const;

  void Update(float dt) override;

 private:
  Routine IeFade(FadeDirection fadeDirection);
  RoutineHandle _fade;
};

}  // namespace onestroke
