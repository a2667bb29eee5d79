// Base of all behaviour attached to entities, with the engine's lifecycle hooks.
//
// Lifecycle: Awake once, when the entity is first active in the hierarchy (even if the component is
// disabled); OnEnable each time it becomes active and enabled; Start once, before its first Update;
// Update / FixedUpdate / LateUpdate / OnEndOfFrame while active and enabled; OnApplicationPause on the
// pause notification; OnDisable when it stops being active and enabled; OnDestroy when destroyed (if
// it ever woke). Hooks may change the tree; entity destruction is queued to the end of the frame.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Routine.h"

namespace onestroke {

class Entity;
class Engine;
class Component;

// Old-to-new pointers of a cloned subtree, for components that point inside their own subtree.
class CloneMap {
 public:
  void Add(const void* original, void* copy) { _map[original] = copy; }
  // The copy of `original` if it was inside the cloned subtree, else `original` itself.
  template <class T>
  T* Remap(T* original) const {
    auto it = _map.find(original);
    return it == _map.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> _map;
};

// Says which required bindings of a component are missing (Component::RequiredBindings): each one
// logs an error naming the component and its entity.
class BindingCheck {
 public:
  explicit BindingCheck(const Component& owner) : _owner(owner) {}
  template <class T>
  void operator()(const T& binding, std::string_view name) {
    Report(static_cast<bool>(binding), name);
  }
  bool AllPresent() const { return _allPresent; }

 private:
  void Report(bool present, std::string_view name);
  const Component& _owner;
  bool _allPresent = true;
};

class Component : public ILogContext {
 public:
  Component() = default;
  Component(const Component&) : ILogContext() {}  // a copy belongs to no entity yet
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Entity& entity() const { return *_entity; }
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return _activeAndEnabled; }
  std::string LogName() const override;

  // Routines of this component; they stop when its entity is deactivated or it is destroyed.
  // Starting one on an inactive component logs a warning and starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // The bindings it cannot work without, as `check(binding, "name")` calls. They are checked when the
  // component is about to wake and each time it is about to become active: with one missing, an error
  // names the component, its entity and the binding, and the component stays asleep or inactive (no
  // Awake, OnEnable, Start, updates or routines) until it is activated again with its bindings set.
  virtual void RequiredBindings(BindingCheck& /*check*/) const {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void FixedUpdate(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnEndOfFrame() {}
  virtual void OnApplicationPause(bool /*pauseStatus*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Cloning support: ComponentOf<T> implements CloneInto by copy construction.
  virtual Component* CloneInto(Entity& target) const = 0;
  // Called on each copy once the whole subtree is cloned.
  virtual void OnCloned(const CloneMap& /*map*/) {}

 protected:
  Engine* engine() const;
  // True when every required binding is set; logs each missing one. For public operations that may be
  // called on a component that never woke.
  bool HasRequiredBindings() const;

 private:
  friend class Entity;
  friend class Engine;
  void RefreshState();  // applies activation changes of the entity or the enabled flag
  void TearDown();      // OnDisable / OnDestroy at destruction

  Entity* _entity = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _activeAndEnabled = false;
  bool _tornDown = false;
  size_t _liveIndex = static_cast<size_t>(-1);   // slot in the engine's live list
  size_t _startIndex = static_cast<size_t>(-1);  // slot in the engine's list of components waiting for Start
};

// Derive components from ComponentOf<Self> so entities can clone them.
template <class Self, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  Component* CloneInto(Entity& target) const override;
};

}  // namespace onestroke
