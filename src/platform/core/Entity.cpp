// The scene tree: parenting, activation, components, cloning and destruction.
#include "platform/core/Entity.h"

#include <algorithm>

#include "platform/core/Check.h"
#include "platform/core/Engine.h"

namespace onestroke {

// Keeps a scene tree in which a parent owns its children, and carries changes of activation down
// it. Children join through PushChild with rising sibling keys; a move to the front or back only
// changes a key, and the list is sorted when it is next read. RefreshHierarchy recomputes the
// effective active flag and tells components only where it changed. A clone is built detached and
// wakes when its new parent adopts it. Destroy goes through the engine's queue when there is an
// engine.
Entity::Entity(std::string name_, Engine* engine) : name(std::move(name_)), _engine(engine) {
  _activeInHierarchy = true;
}

// Leaves _activeInHierarchy false, so the RefreshHierarchy call in AdoptChild sees a change and
// wakes the entity.
Entity::Entity(std::string name_, Engine* engine, DetachedTag) : name(std::move(name_)), _engine(engine) {
  _detached = true;
}

Entity::~Entity() {
  // Two passes: every component of the subtree hears OnDisable / OnDestroy while all of it still
  // exists, then the memory goes.
  TearDownTree();
  // The engine's queue holds raw pointers: an entity freed early, for example along with its
  // parent, must leave it.
  if (_destroyQueued && _engine) _engine->ForgetDestroy(this);
  _children.clear();
  _components.clear();
}

void Entity::TearDownTree() {
  // Child destructors call this again when _children is cleared; the flag keeps their components
  // from being torn down twice.
  if (_tornDown) return;
  _tornDown = true;
  OrderChildren();
  // Hooks may add components or children: index loops see what they add.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->TearDown();
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->TearDownTree();
}

std::string Entity::LogName() const { return name; }

std::string Entity::Path() const { return _parent ? _parent->Path() + "/" + name : name; }

Entity* Entity::CreateChild(std::string childName) {
  auto child = std::unique_ptr<Entity>(new Entity(std::move(childName), _engine, DetachedTag{}));
  Entity* raw = child.get();
  AdoptChild(std::move(child));
  return raw;
}

void Entity::AdoptChild(std::unique_ptr<Entity> child) {
  child->_parent = this;
  child->_detached = false;
  Entity* raw = child.get();
  PushChild(std::move(child));
  raw->RefreshHierarchy();
}

void Entity::PushChild(std::unique_ptr<Entity> child) {
  child->_siblingKey = ++_lastChildKey;
  _children.push_back(std::move(child));
}

// Three children A, B, C get keys 1, 2, 3. Moving C to the front gives it 0 and moving A to the
// back gives it 4, so the next read sorts them as C, B, A.
void Entity::OrderChildren() const {
  if (!_childrenUnordered) return;
  _childrenUnordered = false;
  std::stable_sort(_children.begin(), _children.end(),
                   [](const auto& a, const auto& b) { return a->_siblingKey < b->_siblingKey; });
}

std::unique_ptr<Entity> Entity::ReleaseFromParent() {
  if (!_parent) return nullptr;
  auto& siblings = _parent->_children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
  ONESTROKE_ASSERT(it != siblings.end());
  // Takes ownership before the erase, which would otherwise delete this entity while its own
  // method runs.
  std::unique_ptr<Entity> self = std::move(*it);
  siblings.erase(it);
  _parent = nullptr;
  return self;
}

void Entity::SetParent(Entity* parent, bool keepWorldPosition) {
  if (!parent || parent == _parent) {
    if (parent) SetAsLastSibling();
    return;
  }
  if (!_parent) {
    Log::Error("A root entity cannot be moved under another", this);
    return;
  }
  // Climbs from the new parent to its root; meeting this entity there would mean a cycle of
  // owners. Passing the entity itself is caught at the first step.
  for (Entity* p = parent; p; p = p->_parent) {
    if (p == this) {
      Log::Error("Cannot parent an entity under its own child", this);
      return;
    }
  }
  const Vec3 worldPosition = transform.WorldPosition();
  const float worldRotation = transform.WorldRotation();
  const Vec2 worldScale = transform.WorldScale();
  auto self = ReleaseFromParent();
  self->_parent = parent;
  parent->PushChild(std::move(self));
  if (keepWorldPosition) {
    transform.SetWorldPosition(worldPosition);
    transform.localRotation = worldRotation - parent->transform.WorldRotation();
    const Vec2 parentScale = parent->transform.WorldScale();
    // A world scale of 2 under a parent scaled 4 becomes a local 0.5. An axis on which the
    // parent's scale is 0 keeps the world value, as there is nothing to divide by.
    transform.localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
  }
  if (_engine != parent->_engine) _engine = parent->_engine;
  RefreshHierarchy();
}

void Entity::SetAsLastSibling() {
  if (!_parent || _siblingKey == _parent->_lastChildKey) return;
  _siblingKey = ++_parent->_lastChildKey;
  _parent->_childrenUnordered = true;
}

void Entity::SetAsFirstSibling() {
  if (!_parent || _siblingKey == _parent->_firstChildKey) return;
  _siblingKey = --_parent->_firstChildKey;
  _parent->_childrenUnordered = true;
}

int Entity::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->Children();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

// For "a/b" the first round looks for "a" and leaves "b". An empty path returns this entity. The
// first sibling with a matching name is taken without backtracking, so a second "a" is not
// searched when the first has no "b".
Entity* Entity::FindChild(std::string_view path) const {
  const Entity* node = this;
  while (!path.empty() && node) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Entity* next = nullptr;
    for (const auto& child : node->Children())
      if (child->name == part) {
        next = child.get();
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Entity*>(node);
}

void Entity::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshHierarchy();
}

void Entity::RefreshHierarchy() {
  const bool now = _activeSelf && !_detached && (_parent ? _parent->_activeInHierarchy : true);
  if (now == _activeInHierarchy) return;
  // Stored before the recursion because the children compute their own flag from it.
  _activeInHierarchy = now;
  // Hooks may add components or children: index loops see what they add.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshState();
  OrderChildren();
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshHierarchy();
}

Component* Entity::Attach(std::unique_ptr<Component> component) {
  component->_entity = this;
  Component* raw = component.get();
  _components.push_back(std::move(component));
  // The component is already in the list here, so code run by RefreshState can find it through
  // GetComponent.
  raw->RefreshState();
  return raw;
}

std::unique_ptr<Entity> Entity::CloneDetached(CloneMap& map, std::vector<Component*>& made) const {
  auto copy = std::unique_ptr<Entity>(new Entity(name, _engine, DetachedTag{}));
  copy->_activeSelf = _activeSelf;
  copy->transform = transform;
  map.Add(this, copy.get());
  map.Add(&transform, &copy->transform);
  for (const auto& c : _components) {
    Component* cloned = c->CloneInto(*copy);
    map.Add(c.get(), cloned);
    made.push_back(cloned);
  }
  for (const auto& child : Children()) {
    auto childCopy = child->CloneDetached(map, made);
    // Linked by hand instead of through AdoptChild, so nothing wakes while the copy is still being
    // built.
    childCopy->_parent = copy.get();
    copy->PushChild(std::move(childCopy));
  }
  return copy;
}

Entity* Entity::Clone(Entity* parent) const {
  if (!parent) parent = _parent;
  ONESTROKE_ASSERT(parent && "a root entity cannot be cloned without a parent");
  CloneMap map;
  std::vector<Component*> made;
  auto copy = CloneDetached(map, made);
  // Waits until the whole subtree is copied, so the map can already translate a reference to any
  // entity, transform or component in it.
  for (Component* c : made) c->OnCloned(map);
  // Children of the copy are attached but wake with it: mark the subtree as in a hierarchy.
  std::vector<Entity*> stack{copy.get()};
  while (!stack.empty()) {
    Entity* e = stack.back();
    stack.pop_back();
    e->_detached = false;
    e->_engine = parent->_engine;
    for (auto& child : e->_children) stack.push_back(child.get());
  }
  copy->_detached = true;  // the root wakes when adopted
  Entity* raw = copy.get();
  parent->AdoptChild(std::move(copy));
  return raw;
}

void Entity::Destroy() {
  if (_destroyQueued) return;
  if (_engine) {
    _destroyQueued = true;
    _engine->QueueDestroy(this);
    return;
  }
  // The returned unique_ptr is a temporary, so this entity is deleted within this statement and no
  // member may be used after it. A root without an engine is left to its owner.
  if (_parent) ReleaseFromParent();  // the returned owner deletes it
}

}  // namespace onestroke
