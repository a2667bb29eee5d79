// Named animation states played on an entity.
#include "platform/scene/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/scene/SpriteRenderer.h"

namespace onestroke {

// Runs one animation state at a time and writes its curves onto the entity. Play, a pending
// trigger taken up by Update, or OnEnable's default state lead to Enter, which sets the clock and
// raises the event; Update then advances the clock and Apply turns it into scale, position and
// alpha on top of the rest pose. The rest pose must therefore be captured before a state is
// applied. The current state is a raw pointer into the shared set, so a copied player's pointer
// stays valid because the copy holds that set too.
AnimationPlayer::AnimationPlayer(const AnimationPlayer& other)
    : ComponentOf(other),
      animations(other.animations),
      _state(other._state),
      _current(other._current),
      _seconds(other._seconds),
      _pending(other._pending),
      _restScale(other._restScale),
      _restPosition(other._restPosition) {}

void AnimationPlayer::Awake() { SetRestPose(); }

void AnimationPlayer::SetRestPose() {
  const Vec2 scale = entity().transform.localScale;
  const Vec2 factor = _current ? CurveScale() : Vec2{1, 1};
  // Dividing by the curve's factor recovers the resting size: a scale of 2.8 seen while the curve
  // stands at 1.4 gives a rest scale of 2. A factor near zero can't be divided out, so that axis
  // keeps its former rest scale.
  if (std::abs(factor.x) > 1e-4f) _restScale.x = scale.x / factor.x;
  if (std::abs(factor.y) > 1e-4f) _restScale.y = scale.y / factor.y;
  _restPosition = entity().transform.localPosition.xy();
  if (_current) Apply();
}

Vec2 AnimationPlayer::CurveScale() const {
  const auto value = [&](AnimatedProperty p) {
    const AnimationCurve* curve = _current->Curve(p);
    return curve ? curve->Evaluate(_seconds) : 1.f;
  };
  const float uniform = value(AnimatedProperty::Scale);
  return {uniform * value(AnimatedProperty::ScaleX), uniform * value(AnimatedProperty::ScaleY)};
}

void AnimationPlayer::OnEnable() {
  // Like a freshly enabled animator: back to the default state, no stale request.
  _pending.reset();
  if (HasAnimations())
    if (const AnimationState* start = animations->State(animations->defaultState())) Enter(*start, 0);
}

void AnimationPlayer::Play(const std::string& state, float normalizedTime) {
  if (!HasAnimations()) return;
  const AnimationState* found = animations->State(state);
  if (!found) {
    Log::Warning("Animation state not found: " + state, this);
    return;
  }
  Enter(*found, normalizedTime);
}

void AnimationPlayer::SetTrigger(const std::string& state) { _pending = state; }

void AnimationPlayer::ResetTrigger(const std::string& state) {
  if (_pending == state) _pending.reset();
}

float AnimationPlayer::normalizedTime() const { return _current ? _seconds / _current->duration : 0; }

void AnimationPlayer::Enter(const AnimationState& state, float normalizedTime) {
  _current = &state;
  _state = state.name;
  _seconds = std::clamp(normalizedTime, 0.f, 1.f) * state.duration;
  Apply();
  // The event gets a local copy because a listener that calls Play overwrites _state while the
  // reference is still in use.
  const std::string name = _state;  // listeners may start another state meanwhile
  onStateEntered.Raise(name);
}

void AnimationPlayer::Update(float dt) {
  if (_pending) {
    const std::string requested = *_pending;
    // Cleared before Play so that a trigger set by a listener during the state's entry survives
    // for the next update.
    _pending.reset();
    Play(requested, 0);
    return;
  }
  if (!_current) return;
  _seconds += dt;
  if (_current->loop) {
    // The remainder keeps the loop's phase: with a duration of 0.4, 0.45 seconds becomes 0.05
    // rather than 0.
    _seconds = std::fmod(_seconds, _current->duration);
  } else if (_seconds >= _current->duration) {
    // Pinned to the end, so a state without a successor shows its last pose on later updates as
    // well.
    _seconds = _current->duration;
    if (!_current->next.empty()) {
      Play(_current->next, 0);
      return;
    }
  }
  Apply();
}

void AnimationPlayer::Apply() {
  const auto value = [&](AnimatedProperty p, float fallback) {
    const AnimationCurve* curve = _current->Curve(p);
    return curve ? curve->Evaluate(_seconds) : fallback;
  };
  const Vec2 factor = CurveScale();
  Transform& t = entity().transform;
  t.localScale = {_restScale.x * factor.x, _restScale.y * factor.y};
  t.localPosition = {_restPosition.x + value(AnimatedProperty::OffsetX, 0),
                     _restPosition.y + value(AnimatedProperty::OffsetY, 0), t.localPosition.z};
  if (const AnimationCurve* alpha = _current->Curve(AnimatedProperty::Alpha)) {
    const float a = std::clamp(alpha->Evaluate(_seconds), 0.f, 1.f);
    for (SpriteRenderer* sprite : entity().GetComponents<SpriteRenderer>()) sprite->color.a = a;
  }
}

}  // namespace onestroke
