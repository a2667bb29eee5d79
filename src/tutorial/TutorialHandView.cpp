// Tutorial hand: tracing step, restart while nothing is drawn, fades.
#include "tutorial/TutorialHandView.h"

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "tutorial/GameViewTutorial.h"

namespace onestroke {

void TutorialHandView::Hint(const std::vector<Vec2>& positions) {
  if (positions.empty()) return;
  hand.position = positions.front();
  lastPos = positions.front();
  _positionsHint.assign(positions.begin() + 1, positions.end());
  ShowHandHintView();
  if (!hand.shown) FadeHandViewShow(FadeDirection::In);
}

void TutorialHandView::ShowHandHintView() { entity().SetActive(true); }

void TutorialHandView::HideHandHintView() {
  _positionsHint.clear();
  hand.color.a = 1;
  entity().SetActive(false);  // also ends a fade in progress
}

bool TutorialHandView::IsViewShown() const { return entity().activeSelf(); }

void TutorialHandView::Update(float dt) {
  if (_positionsHint.empty()) return;
  const Vec2 toTarget = lastPos - hand.position;
  const float distance = toTarget.Length();
  if (distance > kArrival) {
    const float step = handMoveSpeed * dt;
    hand.position = step >= distance ? lastPos : hand.position + toTarget * (step / distance);
    return;
  }
  if (Vec2::Distance(hand.position, _positionsHint.front()) <= kArrival) _positionsHint.erase(_positionsHint.begin());
  if (_positionsHint.empty()) {
    if (gameView && gameView->AnyWayDrawn())
      FadeHandViewShow(FadeDirection::Out);
    else if (gameView)
      gameView->HintAllStepCurrentLevel();  // back to the first dot, trace again
    return;
  }
  lastPos = _positionsHint.front();
}

void TutorialHandView::FadeHandViewShow(FadeDirection fadeDirection) {
  if (_fade) StopRoutine(_fade);  // one fade at a time: the newer one wins
  _fade = StartRoutine(IeFade(fadeDirection));
}

Routine TutorialHandView::IeFade(FadeDirection fadeDirection) {
  // A fade speed of 0 or less fades in one step.
  auto change = [this] { return fadeSpeed > 0 ? engine()->time().deltaTime / fadeSpeed : 2.f; };
  if (fadeDirection == FadeDirection::In) {
    hand.shown = true;
    for (float alpha = 0; alpha <= 1; alpha += change()) {
      hand.color.a = alpha;
      co_await NextFrame();
    }
    hand.color.a = 1;  // the last step stops short of the end value
  } else {
    for (float alpha = 1; alpha >= 0; alpha -= change()) {
      hand.color.a = alpha;
      co_await NextFrame();
    }
    hand.shown = false;
  }
  _fade = {};
}

}  // namespace onestroke
