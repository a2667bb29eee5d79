// A node of the scene tree: name, parent, ordered children, active flags, transform, components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace onestroke {

class Engine;
class Scene;

class Entity : public ILogContext {
 public:
  // A free-standing root (tests, templates made in code); scenes make their own roots.
  explicit Entity(std::string name, Engine* engine = nullptr);
  ~Entity() override;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  std::string name;
  Transform transform{this};

  std::string LogName() const override;
  std::string Path() const;  // names from the root, "/"-separated

  Entity* Parent() const { return _parent; }
  // In sibling order.
  const std::vector<std::unique_ptr<Entity>>& Children() const {
    OrderChildren();
    return _children;
  }
  Entity* CreateChild(std::string childName);
  // Moves this entity under `parent` as its last child.
  void SetParent(Entity* parent, bool keepWorldPosition = true);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  int SiblingIndex() const;
  Entity* FindChild(std::string_view path) const;  // "a/b/c" below this entity

  void SetActive(bool active);
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy && _parent) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : Children())
      if (includeInactive || child->_activeSelf)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Deep copy of this subtree with its components, made the last child of `parent` (this entity's
  // parent when none is given). The copy wakes like any new entity once attached.
  Entity* Clone(Entity* parent = nullptr) const;
  // Queued: the entity and its subtree go at the end of the frame (at once outside an engine).
  void Destroy();
  bool IsDestroyQueued() const { return _destroyQueued; }

  Engine* engine() const { return _engine; }

  // Adopts a component made elsewhere (ComponentOf::CloneInto uses it).
  Component* Attach(std::unique_ptr<Component> component);

 private:
  friend class Engine;
  friend class Scene;
  struct DetachedTag {};
  Entity(std::string name, Engine* engine, DetachedTag);
  std::unique_ptr<Entity> CloneDetached(CloneMap& map, std::vector<Component*>& made) const;
  void AdoptChild(std::unique_ptr<Entity> child);
  // Appends `child` as the last sibling (the caller sets its parent).
  void PushChild(std::unique_ptr<Entity> child);
  // Sorts the children by sibling key after moves to the front or the back.
  void OrderChildren() const;
  std::unique_ptr<Entity> ReleaseFromParent();
  void RefreshHierarchy();
  // First pass of a teardown: OnDisable / OnDestroy for every component of the subtree, no memory freed.
  void TearDownTree();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeSelf) return;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : Children()) child->CollectInChildren<T>(out, includeInactive);
  }

  Entity* _parent = nullptr;
  Engine* _engine = nullptr;
  // Moving a child to the back or the front only gives it a new key; the order is restored on the next
  // read, so handing out many pooled children one after another stays linear.
  mutable std::vector<std::unique_ptr<Entity>> _children;
  mutable bool _childrenUnordered = false;
  int64_t _siblingKey = 0;      // place among its siblings: smaller first
  int64_t _lastChildKey = 0;    // the largest key given to a child
  int64_t _firstChildKey = 1;   // the smallest key given to a child
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _detached = false;  // being built by Clone: not in any hierarchy yet
  bool _destroyQueued = false;
  bool _tornDown = false;  // its subtree has heard OnDestroy: only the memory is left to free
};

template <class Self, class Base>
Component* ComponentOf<Self, Base>::CloneInto(Entity& target) const {
  return target.Attach(std::make_unique<Self>(static_cast<const Self&>(*this)));
}

}  // namespace onestroke
