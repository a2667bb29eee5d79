// Plays named animation states on its entity: scale and offset of the entity, alpha of its pictures.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/AnimationSet.h"

namespace onestroke {

// While a state plays, the player owns its entity's local scale and position: scale = rest scale x
// curve, position = rest position + offset curves (a state without those curves shows the rest pose).
// Alpha curves set the alpha of every picture on the entity; without one, colours are left alone.
// The rest pose is the entity's pose when the player wakes, or when SetRestPose is called: the
// position as the entity has it then, the scale with the running state's scale curve taken out (so
// moving a dot in the middle of a pop does not make the pop's size its resting size).
class AnimationPlayer : public ComponentOf<AnimationPlayer> {
 public:
  AnimationPlayer() = default;
  explicit AnimationPlayer(std::shared_ptr<const AnimationSet> set) : animations(std::move(set)) {}
  // A copy (entity cloning) plays the same state but has no listeners of its own yet.
  AnimationPlayer(const AnimationPlayer& other);

  std::shared_ptr<const AnimationSet> animations;
  Event<const std::string&> onStateEntered;  // raised each time a state starts, restarts included

  bool HasAnimations() const { return animations && !animations->States().empty(); }
  // Starts (or restarts) a state at once, at a normalised time in [0, 1].
  void Play(const std::string& state, float normalizedTime = 0);
  // Requests a state for the next update (a newer request replaces an older one).
  void SetTrigger(const std::string& state);
  // Cancels the pending request if it is for this state.
  void ResetTrigger(const std::string& state);
  const std::optional<std::string>& pendingTrigger() const { return _pending; }

  const std::string& currentState() const { return _state; }
  float stateSeconds() const { return _seconds; }
  float normalizedTime() const;
  void SetRestPose();

  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void Enter(const AnimationState& state, float normalizedTime);
  void Apply();
  Vec2 CurveScale() const;  // the running state's scale factor now

  std::string _state;
  const AnimationState* _current = nullptr;
  float _seconds = 0;
  std::optional<std::string> _pending;
  Vec2 _restScale{1, 1};
  Vec2 _restPosition;
};

}  // namespace onestroke
