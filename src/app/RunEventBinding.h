// A scene's handler on an event of a run-long object, held only while its entity is active: the
// subscription ends when the scene goes, so the run-long event never calls into a dead scene.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"

namespace onestroke {

template <class... Args>
class RunEventBindingOf : public ComponentOf<RunEventBindingOf<Args...>> {
 public:
  Event<Args...>* event = nullptr;
  std::function<void(Args...)> action;
  void OnEnable() override {
    if (event) _heard = event->Connect(action);
  }
  void OnDisable() override { _heard.Reset(); }

 private:
  Subscription _heard;
};

using RunEventBinding = RunEventBindingOf<>;

// Adds the binding to `entity` (inactive entities wake it later).
template <class... Args>
RunEventBindingOf<Args...>* BindRunEvent(Entity& entity, Event<Args...>& event,
                                         std::type_identity_t<std::function<void(Args...)>> action) {
  auto* binding = entity.AddComponent<RunEventBindingOf<Args...>>();
  binding->event = &event;
  binding->action = std::move(action);
  return binding;
}

}  // namespace onestroke
