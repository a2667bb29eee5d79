// Effect area registry, particle views, random start offsets and the level-change effect.
#include "puzzle/effects/ParticleArea.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/scene/AnimationPlayer.h"
#include "platform/scene/ParticleEmitter.h"

namespace onestroke {

// Forwards an effect request to whichever area is currently registered, and lets particle views
// and looping animations react to their own calls and events. An area registers itself in the
// shared holder when enabled and leaves it when disabled.
void ParticleAreaInstance::PlayEffect() {
  if (Instance) Instance->PlayEffect();
}

void ParticleArea::OnEnable() {
  instanceObject->Instance = this;
}

void ParticleArea::OnDisable() {
  // If another area has registered since, its entry must survive this one's shutdown.
  if (instanceObject->Instance == this) instanceObject->Instance = nullptr;
}

void ParticleView::Play() {
  if (ONESTROKE_BOUND(ps)) ps->Play();
  onPlay.Raise();
}

void ParticleView::Play(Vec2 worldPosition) {
  entity().transform.SetWorldPosition({worldPosition, entity().transform.WorldPosition().z});
  Play();
}

void ParticleView::Emit(int count, Vec2 worldPosition) {
  entity().transform.SetWorldPosition({worldPosition, entity().transform.WorldPosition().z});
  if (ONESTROKE_BOUND(ps)) ps->Emit(count, worldPosition);
}

void RandomFrame::OnEnable() {
  _needRandom = true;
  _stateEntered = player->onStateEntered.Connect([this](const std::string& state) {
    if (!_needRandom) return;
    // Cleared before Play, so that if Play raises the state event again the handler returns
    // instead of restarting without end.
    _needRandom = false;
    player->Play(state, std::uniform_real_distribution<float>(0, 1)(_random));
  });
}

void RandomFrame::OnDisable() { _stateEntered.Reset(); }

}  // namespace onestroke
