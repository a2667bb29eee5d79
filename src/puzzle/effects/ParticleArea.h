// The win celebration's hooks: an effect area any screen can start through its shared holder, particle
// views that play or burst at a point, and random start offsets for looping animations.
#pragma once

#include <functional>
#include <random>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace onestroke {

class ParticleEmitter;
class AnimationPlayer;
class ParticleArea;

// Shared holder of the live effect area.
class ParticleAreaInstance {
 public:
  ParticleArea* Instance = nullptr;
  // Starts the registered area's effects; nothing without one.
  void PlayEffect();
};

class ParticleArea : public ComponentOf<ParticleArea> {
 public:
  Event<> actionPlay;  // wired to the area's particle views
  ParticleAreaInstance* instanceObject = nullptr;

  void RequiredBindings(BindingCheck& check) const override { check(instanceObject, "instanceObject"); }
  void OnEnable() override;
  void OnDisable() override;
  void PlayEffect() { actionPlay.Raise(); }
};

class ParticleView : public ComponentOf<ParticleView> {
 public:
  ParticleEmitter* ps = nullptr;
  Event<> onPlay;

  void Play();
  void Play(Vec2 worldPosition);
  // Emits `count` particles at once at `worldPosition`, without raising onPlay.
  void Emit(int count, Vec2 worldPosition);
  void OnCloned(const CloneMap& map) override { ps = map.Remap(ps); }
};

// Restarts the first state entered after each activation at a random normalised time, so that copies
// of a looping animation do not run in step.
class RandomFrame : public ComponentOf<RandomFrame> {
 public:
  AnimationPlayer* player = nullptr;
  bool _needRandom = false;

  void RequiredBindings(BindingCheck& check) const override { check(player, "player"); }
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override { player = map.Remap(player); }

 private:
  std::mt19937 _random{std::random_device{}()};
  Subscription _stateEntered;
};

}  // namespace onestroke
