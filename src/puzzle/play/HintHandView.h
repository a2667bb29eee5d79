// The hint hand: travels along a hint segment's dots, fading in at the start and out at the end.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "puzzle/board/BoardGraphics.h"

namespace onestroke {

enum class FadeDirection { In = 0, Out = 1 };

class HintHandView : public ComponentOf<HintHandView> {
 public:
  static constexpr float kArrival = 0.01f;  // board units

  BoardPicture hand;               // the hand's element (position, shown) and picture (alpha)
  float handMoveSpeed = 3.5f;      // board units per second
  float fadeSpeed = 0.3f;          // seconds of a fade
  Vec2 lastPos;                    // the point the hand is heading for
  std::vector<Vec2> _positionsHint;  // the points still to visit, the next one first
  // Asked at the end of each pass: true when it set the hand going again (the tutorial traces until a
  // line is drawn); otherwise the hand fades out.
  std::function<bool()> goRoundAgain;

  void Hint(const std::vector<Vec2>& positions);
  void ShowHandHintView();
  void HideHandHintView();
  bool IsShown() const;

  void Update(float dt) override;

 private:
  void StartFade(FadeDirection direction);
  Routine IeFade(FadeDirection direction);
  RoutineHandle _fade;
};

}  // namespace onestroke
