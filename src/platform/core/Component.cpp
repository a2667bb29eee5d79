// Component lifecycle and routines.
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/Check.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"

namespace onestroke {
namespace {
// Drives a component through waking, enabling, disabling and destruction, and ties its routines to
// the engine. RefreshState compares the state the component should have with the one it has and
// runs the hooks for the difference; TearDown ends the cycle for good. Hooks can re-enter this
// code, so flags are set before most hooks run and the state is read again afterwards.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}
}  // namespace

Component::~Component() = default;

Engine* Component::engine() const { return _entity ? _entity->engine() : nullptr; }

std::string Component::LogName() const {
  return (_entity ? _entity->LogName() : std::string("(detached)")) + " (" + TypeName(typeid(*this)) + ")";
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshState();
}

void BindingCheck::Report(bool present, std::string_view name) {
  // Accumulates instead of stopping at the first failure, so one pass logs each missing binding.
  _allPresent &= CheckBinding(present, name, &_owner);
}

bool Component::HasRequiredBindings() const {
  BindingCheck check(*this);
  RequiredBindings(check);
  return check.AllPresent();
}

void Component::RefreshState() {
  if (_tornDown || !_entity) return;
  const bool entityActive = _entity->activeInHierarchy();
  bool checked = false;
  if (entityActive && !_awoken) {
    // Leaving _awoken false lets a later activation try again.
    if (!HasRequiredBindings()) return;
    checked = true;
    _awoken = true;
    Awake();
  }
  // Awake may have disabled the component or deactivated its entity, so the state is read afresh.
  const bool shouldRun = _enabled && _entity->activeInHierarchy() && !_tornDown;
  if (shouldRun == _activeAndEnabled) return;
  // The checked flag avoids testing the bindings twice when waking and enabling happen in one
  // call.
  if (shouldRun && !checked && !HasRequiredBindings()) return;
  // Set before OnEnable or OnDisable, so a nested refresh that finds no change returns at once.
  _activeAndEnabled = shouldRun;
  Engine* e = engine();
  if (shouldRun) {
    if (e) e->Register(this);
    OnEnable();
    // OnEnable may have switched the component off again; then Start is not queued.
    if (!_started && e && _activeAndEnabled) e->QueueStart(this);
  } else {
    if (e) e->Unregister(this);
    // Disabling just the component leaves its routines running; they stop here when the entity
    // itself is inactive.
    if (!_entity->activeInHierarchy()) StopAllRoutines();
    OnDisable();
  }
}

void Component::TearDown() {
  if (_tornDown) return;
  if (_activeAndEnabled) {
    _activeAndEnabled = false;
    if (Engine* e = engine()) e->Unregister(this);
    OnDisable();
  }
  StopAllRoutines();
  // Set before OnDestroy, so that hook can neither start routines nor reactivate the component.
  _tornDown = true;
  if (_awoken) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Engine* e = engine();
  if (!e || !_entity->activeInHierarchy() || _tornDown) {
    Log::Warning("Routine not started: the component is inactive", this);
    return {};
  }
  return e->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Engine* e = engine(); e && handle) e->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Engine* e = engine()) e->Routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  Engine* e = engine();
  return e && handle && e->Routines().IsRunning(handle);
}

}  // namespace onestroke
