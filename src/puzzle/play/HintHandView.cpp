// Hint hand motion along its path and its fades.
#include "puzzle/play/HintHandView.h"

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"

namespace onestroke {

// Moves the hint hand through a list of points and fades it at the ends. Hint puts the hand on the
// first point and queues the rest; Update walks it towards lastPos frame by frame and takes each
// next target from the queue. When the queue runs out, goRoundAgain decides between another pass
// and a fade out.
void HintHandView::Hint(const std::vector<Vec2>& positions) {
  if (positions.empty()) {
    HideHandHintView();
    return;
  }
  hand.position = positions.front();
  _positionsHint.assign(positions.begin() + 1, positions.end());
  lastPos = positions.front();
  const bool wasHidden = !hand.shown || !entity().activeSelf();
  ShowHandHintView();
  if (wasHidden) StartFade(FadeDirection::In);
}

void HintHandView::ShowHandHintView() { entity().SetActive(true); }

void HintHandView::HideHandHintView() {
  _positionsHint.clear();
  hand.color.a = 1;
  hand.shown = false;
  entity().SetActive(false);
}

bool HintHandView::IsShown() const { return entity().activeSelf() && hand.shown; }

void HintHandView::Update(float dt) {
  if (_positionsHint.empty()) return;
  const Vec2 toTarget = lastPos - hand.position;
  if (toTarget.Length() > kArrival) {
    const float step = handMoveSpeed * dt;
    // Landing on the target once the step reaches it prevents overshoot: at 3.5 units per second a
    // 0.1 s frame steps 0.35, so with 0.2 left the hand stops on the point.
    hand.position = step >= toTarget.Length() ? lastPos : hand.position + toTarget.Normalized() * step;
    return;
  }
  if (Vec2::Distance(_positionsHint.front(), hand.position) <= kArrival) _positionsHint.erase(_positionsHint.begin());
  if (!_positionsHint.empty())
    lastPos = _positionsHint.front();
  else if (!goRoundAgain || !goRoundAgain())
    StartFade(FadeDirection::Out);
}

void HintHandView::StartFade(FadeDirection direction) {
  // Two fades at once would both write the alpha.
  if (_fade) StopRoutine(_fade);
  _fade = StartRoutine(IeFade(direction));
}

Routine HintHandView::IeFade(FadeDirection direction) {
  const float seconds = fadeSpeed > 0 ? fadeSpeed : 1e-3f;
  if (direction == FadeDirection::In) {
    hand.shown = true;
    for (float alpha = 0; alpha <= 1; alpha += engine()->time().deltaTime / seconds) {
      hand.color.a = alpha;
      co_await NextFrame();
    }
    hand.color.a = 1;  // a long frame (after the screen rested) can step past the end value
  } else {
    for (float alpha = 1; alpha >= 0; alpha -= engine()->time().deltaTime / seconds) {
      hand.color.a = alpha;
      co_await NextFrame();
    }
    // Cleared only after the last frame, so the next Hint finds the hand hidden and fades it in.
    hand.shown = false;
  }
  _fade = {};
}

}  // namespace onestroke
